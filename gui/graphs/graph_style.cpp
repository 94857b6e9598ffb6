/*
 * Supplies the look every graph drawing shares: colours cycled from a fixed table, marker shapes
 * and spacing, curve pen widths, the serif font and number texts.
 */
#include "graphs/graph_style.h"

#include "units/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace veska::graphs {

QColor curveColor(int k) {
    static constexpr std::array<QRgb, curveColorCount> colors = {
        0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x800080, 0x800000, 0x000080, 0xFF00FF, 0x808000,
        0x008080, 0x808080, 0x00FF00, 0x808080, 0xC0C0C0, 0xC0C0C0, 0xFFFF00, 0x00FFFF};
    // The double modulo keeps negative k in range: k = -1 gives index 16.
    const int index = ((k % curveColorCount) + curveColorCount) % curveColorCount;
    return QColor::fromRgb(colors[std::size_t(index)]);
}

int markerKind(int curveIndex) {
    // Curve 12 gives kind 3; negative indices wrap the same way.
    return ((curveIndex % 10) + 10) % 10 + 1;
}

int curvePenWidth(int widthLine, int dx) {
    // dx 600 and widthLine 2 give (2 + 1) × 2 = 6; widths below 1 count as 1.
    return (int(std::lround(dx / 300.0)) + 1) * std::max(widthLine, 1);
}

int markerStep(int markers, int points) {
    if (markers <= 0)
        return 0;
    if (points <= denseCurvePoints)
        return markers;
    // Above 40 points the step is points/20 rounded up, never below markers: 100 points with
    // markers 3 gives 5.
    return std::max(markers, (points + denseCurveMarkers - 1) / denseCurveMarkers);
}

QPolygon markerPolygon(int kind, QPoint centre, int dx, int dy) {
    const int rx = dx / 32;
    const int ry = dy / 32;
    QList<double> angles;
    if (kind == 1) {
        // Angles run clockwise from straight up (sine for x, minus cosine for y), so 180 is the
        // downward corner.
        angles = {180, 300, 60};
    } else if (kind == 2) {
        angles = {45, 135, 225, 315};
    } else {
        for (int i = 0; i < kind; ++i)
            angles.append(360.0 * i / kind);
    }
    QPolygon polygon;
    for (const double degrees : angles) {
        const double theta = degrees * std::numbers::pi / 180;
        polygon << centre + QPoint(int(std::lround(std::sin(theta) * rx)),
                                   -int(std::lround(std::cos(theta) * ry)));
    }
    polygon << polygon.first();
    return polygon;
}

QFont graphFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(std::max(pixels, 1));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QString graphNumber(double value, int digits) {
    QString text = units::formatGeneral(value, digits);
    const qsizetype e = text.indexOf(u'E');
    if (e < 0)
        return text;
    // A minus after E is skipped, and a one-digit exponent gets a leading zero: "1E5" becomes
    // "1E05".
    const qsizetype firstDigit = e + 1 + (text.size() > e + 1 && text[e + 1] == u'-' ? 1 : 0);
    if (text.size() - firstDigit < 2)
        text.insert(firstDigit, u'0');
    return text;
}

} // namespace veska::graphs
