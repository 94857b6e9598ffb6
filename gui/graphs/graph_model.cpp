/*
 * Implements TGraphPlot's storage and text helpers. Curves and layers are both vectors of owned
 * TLine objects, resized by the same shared helpers, and each line holds its own point vector.
 * Unit codes in axis captions become unit names for the English or SI system, while the generic
 * system shows the codes unchanged.
 */
#include "graphs/graph_model.h"

#include "units/number_text.h"
#include "units/units.h"

#include <algorithm>

namespace veska {

namespace {

// The graph placeholders are plainer than the unit codes of the entry fields:
// one kind of force code and one kind of length code are named.
struct Placeholder {
    const char* code;
    const char* english;
    const char* si;
};

// Replaces every occurrence of the first code found, then stops; the callers list longer codes
// first, so "F2" is not taken as "F" followed by 2.
void replaceFirstKind(QString& text, std::initializer_list<Placeholder> kinds, bool english) {
    for (const Placeholder& kind : kinds) {
        const QLatin1String code(kind.code);
        if (text.contains(code)) {
            text.replace(code, QLatin1String(english ? kind.english : kind.si));
            return;
        }
    }
}

} // namespace

void TGraphPlot::setUnits(int value) {
    units_ = units::clampUnitSystem(value);
}

void TGraphPlot::resizeLines(Lines& lines, int count) {
    const std::size_t wanted = std::size_t(std::max(count, 0));
    if (lines.size() > wanted)
        lines.resize(wanted);
    while (lines.size() < wanted)
        lines.push_back(std::make_unique<TLine>(*this, double(lines.size() + 1)));
}

void TGraphPlot::resizePoints(Lines& lines, int count) {
    const std::size_t wanted = std::size_t(std::max(count, 0));
    for (auto& line : lines)
        line->points.resize(wanted);
}

TFloatPoint& TGraphPlot::pointOf(Lines& lines, int lineIndex, int pointIndex) {
    return lines.at(std::size_t(lineIndex))->points.at(std::size_t(pointIndex));
}

void TGraphPlot::setCurveCount(int count) {
    resizeLines(curves_, count);
}

void TGraphPlot::setPointCount(int count) {
    resizePoints(curves_, count);
}

int TGraphPlot::pointsPerCurve() const {
    // Reads only the first curve, since resizePoints gives all curves the same point count.
    return curves_.empty() ? 0 : int(curves_.front()->points.size());
}

TFloatPoint& TGraphPlot::point(int curveIndex, int pointIndex) {
    return pointOf(curves_, curveIndex, pointIndex);
}

void TGraphPlot::setLayerCount(int count) {
    resizeLines(layers_, count);
}

void TGraphPlot::setLayerPointCount(int count) {
    resizePoints(layers_, count);
}

int TGraphPlot::pointsPerLayer() const {
    return layers_.empty() ? 0 : int(layers_.front()->points.size());
}

TFloatPoint& TGraphPlot::layerPoint(int layerIndex, int pointIndex) {
    return pointOf(layers_, layerIndex, pointIndex);
}

QString TGraphPlot::displayName(int curveIndex) const {
    const TLine& line = curve(curveIndex);
    if (!line.name.isEmpty())
        return line.name;
    // defaultNames covers the first curves by index; past its end, the name is CurveName followed
    // by the line number in general format.
    if (curveIndex < defaultNames.size())
        return defaultNames.at(curveIndex);
    return CurveName + units::formatGeneral(line.number(), 15);
}

QString TGraphPlot::unitText(const QString& unitCode) const {
    if (units_ == units::Generic)
        return unitCode;
    const bool english = units_ == units::English;
    QString text = unitCode;
    // Only one force code and one length code are replaced per text; for example, in English
    // "F1/L2" becomes "kips/ft".
    replaceFirstKind(text, {{"F2", "tons", "kN"}, {"F1", "kips", "kN"}, {"F", "lbs", "kN"}},
                     english);
    replaceFirstKind(text, {{"L2", "ft", "m"}, {"L1", "in", "mm"}, {"L", "in", "m"}}, english);
    return text;
}

QString TGraphPlot::axisText(const QString& caption, const QString& unitCode) const {
    if (unitCode.isEmpty())
        return caption;
    return caption + QStringLiteral(" (") + unitText(unitCode) + QStringLiteral(")");
}

} // namespace veska
