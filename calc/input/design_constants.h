// Constants that the formulas of several stages share.
#pragma once

namespace veska {

// Unit weight of water, lb/ft3: pore pressures and submerged unit weights.
constexpr float kWaterUnitWeight = 62.4f;

// Atmospheric pressure of the rock and intermediate-geomaterial rules, lb/ft2
// (the default alpha of clay takes its own, 2116.8).
constexpr float kRockAtmosphericPressure = 2115.7f;

// Pi of the rock formulas and of the load-transfer solution; the shaft
// geometry takes the input's PI, 3.142.
constexpr float kRockPi = 3.1416f;

// 1000 lb/in2 in lb/ft2: strong rock of type 4 stronger than this carries no
// side resistance in compression, and no base resistance up to it.
constexpr float kStrongRockLimit = 144000.0f;

} // namespace veska
