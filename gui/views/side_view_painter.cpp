#include "views/side_view_painter.h"

#include "views/side_view_labels.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <functional>

namespace veska::views {

namespace {

// The slanted strokes that mark the ground surface, in pixels.
struct GroundStrokes {
    int count;
    int firstX;  // x of stroke 0, which is not drawn
    int spacing; // between strokes
    int slantX;  // the stroke's horizontal run
    int slantY;  // its drop
};

constexpr GroundStrokes screenStrokes{20, 100, 20, 15, 5};
// On paper the strokes begin at 35 % of the page height and run 1.5 %
// of it across.
constexpr int pageStrokeCount = 10;
constexpr int pageStrokeSpacing = 50;
constexpr int pageStrokeDrop = 70;
constexpr int pagePenWidth = 12;
// Screen labels keep a few pixels from the window's left edge.
constexpr int labelInset = 4;

void drawGroundStrokes(QPainter& painter, const GroundStrokes& strokes, int y) {
    for (int j = 1; j <= strokes.count; ++j) {
        const int x = strokes.firstX + strokes.spacing * j;
        painter.drawLine(x, y, x + strokes.slantX, y + strokes.slantY);
    }
}

// Draws `text` with its top at `top`.
void drawTextFromTop(QPainter& painter, int x, int top, const QString& text) {
    painter.drawText(QPoint(x, top + painter.fontMetrics().ascent()), text);
}

QPolygon mapped(const Quad& shape, const std::function<QPoint(QPointF)>& toPixels) {
    QPolygon polygon;
    for (const QPointF& corner : shape.outline())
        polygon << toPixels(corner);
    return polygon;
}

void drawShapes(QPainter& painter, const SideViewModel& model, const QColor& fill,
                const std::function<QPoint(QPointF)>& toPixels) {
    painter.setBrush(fill);
    for (const Quad& shape : model.Shapes())
        painter.drawPolygon(mapped(shape, toPixels));
    painter.setBrush(Qt::NoBrush);
}

} // namespace

SideViewColours SideViewColours::fromPalette(const QPalette& palette) {
    return {palette.color(QPalette::Window), palette.color(QPalette::WindowText),
            palette.color(QPalette::Dark)};
}

SideViewColours SideViewColours::light() {
    return {Qt::white, Qt::black, QColor(160, 160, 160)};
}

void paintSideView(QPainter& painter, const SideViewModel& model, const SideViewColours& colours,
                   const QFont& font) {
    if (model.Unusable())
        return;
    const QSize size = model.ClientSize();
    painter.fillRect(QRect(QPoint(0, 0), size), colours.background);
    painter.setPen(QPen(colours.foreground, 0));
    painter.setFont(font);
    const int textHeight = painter.fontMetrics().height();
    const double g = model.GroundOffset();
    const auto& layers = model.Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        if (i == 0) {
            const int yg = model.WindowY(g);
            painter.drawLine(0, yg, size.width(), yg);
            drawGroundStrokes(painter, screenStrokes, yg);
        }
        const int yb = model.WindowY(static_cast<double>(layer.bottom) + g);
        painter.drawLine(0, yb, size.width(), yb);
        if (const auto label = screenLabel(layer)) {
            const int top = model.WindowY(static_cast<double>(layer.top) + g);
            drawTextFromTop(painter, labelInset,
                            top + (label->place == LabelPlace::BelowTop ? textHeight : 0),
                            label->text);
        }
    }
    drawShapes(painter, model, colours.fill, [&model](QPointF corner) {
        return QPoint(model.WindowX(corner.x()), model.WindowY(corner.y()));
    });
}

void paintSideViewPage(QPainter& painter, const SideViewModel& model, QSize page,
                       const QFont& font) {
    const SideViewColours colours = SideViewColours::light();
    const int W = page.width();
    const int H = page.height();
    const int left = toPixel(0.1 * W);
    const int right = toPixel(0.9 * W);
    painter.fillRect(QRect(QPoint(left, toPixel(0.1 * H)), QPoint(right, toPixel(0.9 * H))),
                     colours.background);
    painter.setPen(QPen(colours.foreground, pagePenWidth, Qt::SolidLine));
    painter.setFont(font);
    const int textHeight = painter.fontMetrics().height();

    // World Y 0 (the head of the shaft) to the bottom of the profile fills
    // 80 % of the page height from 10 % down.
    const double g = model.GroundOffset();
    double depth = static_cast<double>(model.LastLayerBottom()) + g;
    if (!(depth > 0))
        depth = model.BaseBox().ymax;
    const double scale = H * 0.8 / depth;
    const int top = toPixel(H * 0.1);
    const auto pageY = [&](double y) { return toPixel(y / depth * H * 0.8) + top; };
    // Across at the same scale, the middle of the window's box in the middle
    // of the page.
    const WorldBox& box = model.CurrentBox();
    const double middle = (box.xmin + box.xmax) / 2;
    const auto pageX = [&](double x) { return toPixel(W / 2.0 + (x - middle) * scale); };

    const GroundStrokes strokes{pageStrokeCount, toPixel(0.35 * H), pageStrokeSpacing,
                                toPixel(0.365 * H) - toPixel(0.35 * H), pageStrokeDrop};
    const int labelX = toPixel(0.15 * H);
    const auto& layers = model.Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        if (i == 0) {
            const int yg = pageY(g);
            painter.drawLine(left, yg, right, yg);
            drawGroundStrokes(painter, strokes, yg);
        }
        const int yb = pageY(static_cast<double>(layer.bottom) + g);
        painter.drawLine(left, yb, right, yb);
        const QString label = printLabel(layer);
        if (!label.isEmpty())
            drawTextFromTop(painter, labelX, pageY(static_cast<double>(layer.top) + g) + textHeight,
                            label);
    }
    drawShapes(painter, model, colours.fill,
               [&](QPointF corner) { return QPoint(pageX(corner.x()), pageY(corner.y())); });
}

} // namespace veska::views
