#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// A graph definition: everything one result graph needs, without the window
// that draws it. The definition knows no window; the main window keeps the
// graph window of each definition.
namespace veska {

class TGraphPlot;

// One point of a curve; the values come from text files with a few digits.
struct TFloatPoint {
    double X = 0;
    double Y = 0;

    bool operator==(const TFloatPoint&) const = default;
};

// One curve, or one soil layer (a single point: X the pattern code, Y the
// depth of the layer's bottom; its name the layer label).
class TLine {
  public:
    TLine(TGraphPlot& owner, double number) : owner_(&owner), number_(number) {}

    std::vector<TFloatPoint> points;
    // Empty: the display name falls back on the definition's names.
    QString name;
    // Only drawn curves are painted.
    bool drawn = true;
    // Only listed curves appear in the legend and the window's menu.
    bool listed = true;

    // The 1-based position the line got when it was appended.
    double number() const { return number_; }
    TGraphPlot& owner() const { return *owner_; }

  private:
    TGraphPlot* owner_;
    double number_;
};

class TGraphPlot {
  public:
    // Called for every listed curve while a legend is built; may change the text.
    using TGetCaptionEvent = std::function<void(int index, QString& value)>;

    TGraphPlot() = default;
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    QString CurveName = QStringLiteral("Curve #");
    QString Caption;
    bool ShowLegend = true;
    bool ShowLayers = false;
    bool ShowWall = false;
    bool ShowThree = false;
    bool ShowFontWidth = true;
    int WallLineCount = 0;
    int Markers = 1;   // 0 none; n: the first point and every n-th
    int SizeFont = 10; // tenths of the base font height
    int LegendFont = 11;
    int WidthLine = 1;
    QString XCaption;
    QString XUnits;
    bool XOnTop = true;
    QString YCaption;
    QString YUnits;
    QString XCaption2, XUnits2, YCaption2, YUnits2;
    QString XCaption3, XUnits3, YCaption3, YUnits3;
    TGetCaptionEvent onGetCaption;

    // Unit system of the axis texts: 1 English, 2 SI, 3 codes unchanged.
    int Units() const { return units_; }
    void setUnits(int value);

    QString graphTitle;
    bool titleOnTop = false;
    // A line above the legend's entries, such as the diameter whose curves a
    // combined graph shows; empty for none.
    QString legendHeading;
    // A window opening lists at most the first 20 curves.
    bool listLimit = true;
    QStringList defaultNames;

    // Curves.
    int curveCount() const { return int(curves_.size()); }
    void setCurveCount(int count);
    void setPointCount(int count);
    int pointsPerCurve() const;
    TLine& curve(int i) { return *curves_.at(std::size_t(i)); }
    const TLine& curve(int i) const { return *curves_.at(std::size_t(i)); }
    TFloatPoint& point(int curveIndex, int pointIndex);

    // Soil layers.
    int layerCount() const { return int(layers_.size()); }
    void setLayerCount(int count);
    void setLayerPointCount(int count);
    int pointsPerLayer() const;
    TLine& layer(int i) { return *layers_.at(std::size_t(i)); }
    const TLine& layer(int i) const { return *layers_.at(std::size_t(i)); }
    TFloatPoint& layerPoint(int layerIndex, int pointIndex);

    // The name a curve shows: its own name, else the default name at its
    // index, else CurveName followed by its number.
    QString displayName(int curveIndex) const;

    // The unit code with its placeholders replaced by the names of Units().
    QString unitText(const QString& unitCode) const;
    // An axis caption followed by " (" + unit text + ")" when it has a unit code.
    QString axisText(const QString& caption, const QString& unitCode) const;

  private:
    using Lines = std::vector<std::unique_ptr<TLine>>;
    void resizeLines(Lines& lines, int count);
    static void resizePoints(Lines& lines, int count);
    static TFloatPoint& pointOf(Lines& lines, int lineIndex, int pointIndex);

    int units_ = 1;
    Lines curves_;
    Lines layers_;
};

} // namespace veska
