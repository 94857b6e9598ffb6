#pragma once

#include "views/side_view_model.h"

#include <QString>

// The texts of the elevation view: the name of each material with its
// depths, the lengths and diameters of the shaft, the depth under the
// mouse. One text for the screen and the page; numbers as the report
// prints them (lengths and depths with one decimal, diameters with three)
// and with their unit.
namespace veska::views {

// "ft" or "m" for the unit system 1 (English) or 2 (SI).
QString lengthUnit(int unitSystem);
// "tons" or "kN".
QString forceUnit(int unitSystem);

// A depth or length: one decimal and the unit ("45.0 ft", "6.1 m").
QString lengthText(double value, int unitSystem);
// A diameter: three decimals and the unit ("3.000 ft", "0.914 m").
QString diameterText(double value, int unitSystem);

// The label of `layer`: its depth range and its material ("depth= 45.0 -
// 80.0 ft; Weak Rock"); empty for a soil type outside 1 to 9.
QString layerLabel(const Layer& layer, int unitSystem);

// The mouse read-out: the depth below the ground line with one decimal
// ("Depth: 12.3 ft"; six significant digits at most, larger numbers in the
// exponent form).
QString depthReadOut(double depth, int unitSystem);

} // namespace veska::views
