#pragma once

#include "graphs/graph_model.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <vector>

class QPainter;

// The legend box of a graph, laid out for one target and drawn the same way
// on the screen, on paper and in pictures: an optional heading, then one
// line per entry with a sample of its curve (a short stretch of line in the
// curve's colour and width with the curve's marker) and its text in the
// curve's colour. The box takes as many columns as it needs to fit the
// room it is given, and smaller text only when columns are not enough.
namespace veska::graphs {

// The measures of a legend on one target.
struct LegendStyle {
    int dx = 96; // pixels per inch of the target
    int dy = 96;
    int textPixels = 14;      // the text height the target asks for
    int leastTextPixels = 10; // the box may shrink its text to this to fit
    int lineHeight = 0;       // 0: the text's line spacing plus 1/32 inch
    int penWidth = 1;         // of the samples, as the curves are drawn
    bool markers = true;      // the samples show the curve's marker
};

// A legend drawn into a printed page or a saved picture: text of the
// graph's size factor, never below 7 points, lines 1/32 inch apart.
LegendStyle pictureLegendStyle(const TGraphPlot& graph, int dx, int dy);
// The legend box of a window: text of `points` points and lines one and a
// half times as high, never shrunk.
LegendStyle windowLegendStyle(const TGraphPlot& graph, int points, int dx, int dy);

// How a legend is laid out: sizes in target pixels, relative to the box's
// top-left corner.
struct LegendLayout {
    int textPixels = 0;
    int columns = 0;
    int rows = 0;
    QSize size; // of the whole box, its frame included
    QString heading;
    QStringList texts; // as drawn: shortened only when nothing else fits
    int padX = 0;
    int padY = 0;
    int headingHeight = 0;
    int lineHeight = 0;
    int columnWidth = 0;
    int columnGap = 0;
    int sampleWidth = 0;
    int textGap = 0;

    int count() const { return int(texts.size()); }
    // Line `i` (entries run down the first column, then the next).
    QRect lineRect(int i) const;
    // The part of line `i` its text takes.
    QRect textRect(int i) const;
    // The line under a point of the box, or -1.
    int lineAt(QPoint point) const;
};

// Lays out `texts` under `heading` to fit `room` (the box's size at most):
// the fewest columns at the style's text size; failing that smaller text
// down to the style's least size; failing that, texts shortened with an
// ellipsis.
LegendLayout layoutLegend(const QStringList& texts, const QString& heading, QSize room,
                          const LegendStyle& style);

// What line i shows of its curve: its colour slot, the curve (its marker
// kind) and whether the curve is drawn (only then a sample).
struct LegendLineLook {
    int colour = 0;
    int curve = 0;
    bool drawn = true;
};

// Draws the laid-out box with its top-left corner at `topLeft`: white with a
// frame of `frame` colour, one pixel wide.
void paintLegendBox(QPainter& painter, const LegendLayout& layout, QPoint topLeft,
                    const std::vector<LegendLineLook>& lines, const LegendStyle& style,
                    const QColor& frame = Qt::black);

} // namespace veska::graphs
