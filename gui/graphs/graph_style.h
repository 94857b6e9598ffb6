#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPolygon>
#include <QString>

// The look shared by everything that draws a graph: curve colours, marker
// shapes, the graph's typeface and its number texts.
namespace veska::graphs {

// The colour of listed curve k (and of legend entry k): 17 colours used in
// turn.
inline constexpr int curveColorCount = 17;
QColor curveColor(int k);

// The marker kind (1 to 10) of the curve at `curveIndex` (0-based).
int markerKind(int curveIndex);

// The points between markers on a curve of `points` points when markers go
// every `markers` points (0: none). A curve of more than about forty points
// (a long profile, foot by foot) gets about twenty markers at a regular
// spacing instead, so that they do not smear into a thick line.
inline constexpr int denseCurvePoints = 40;
inline constexpr int denseCurveMarkers = 20;
int markerStep(int markers, int points);

// The outline of a marker of `kind` around `centre`, 1/32 inch in radius
// on a target of `dx`, `dy` pixels per inch, closed (the last point is the
// first): 1 a triangle pointing down, 2 a square, 3 to 10 a regular polygon
// of that many corners with one straight up.
QPolygon markerPolygon(int kind, QPoint centre, int dx, int dy);

// The pen width of curves of width factor `widthLine` on a target of `dx`
// pixels per inch.
int curvePenWidth(int widthLine, int dx);

// The graph's typeface (Times New Roman, or the closest serif face) at
// `pixels` height, bold when asked.
QFont graphFont(int pixels, bool bold = false);

// A number in the general format with `digits` significant digits and an
// exponent of at least two digits ("1.5E-07", "1E20").
QString graphNumber(double value, int digits);

} // namespace veska::graphs
