#include "graphs/layer_patterns.h"

#include "graphs/graph_layers.h"

#include <QPainter>
#include <cmath>

namespace veska::graphs {

namespace {

// A tile of `size` pixels at 96 pixels per inch, white, with a painter
// whose units are those pixels and whose pen and brush are black.
class TileCanvas {
  public:
    TileCanvas(QSize size, int dpi) : scale_(dpi / 96.0) {
        image_ =
            QImage(std::max(1, int(std::lround(size.width() * scale_))),
                   std::max(1, int(std::lround(size.height() * scale_))), QImage::Format_RGB32);
        image_.fill(Qt::white);
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, scale_ > 1.5);
        painter_.scale(double(image_.width()) / size.width(),
                       double(image_.height()) / size.height());
        painter_.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
        painter_.setBrush(Qt::NoBrush);
    }

    QPainter& painter() { return painter_; }
    // A square dot of one pixel at 96 pixels per inch, never below one
    // pixel of the tile.
    void dot(double x, double y) {
        const double size = std::max(1.0, 1 / scale_);
        painter_.fillRect(QRectF(x, y, size, size), Qt::black);
    }
    QImage finished() {
        painter_.end();
        return image_;
    }

  private:
    double scale_;
    QImage image_;
    QPainter painter_;
};

// Lines of dots rising to the right every 10 pixels (clay).
QImage dottedDiagonals(int dpi) {
    TileCanvas tile({80, 80}, dpi);
    for (int c = 0; c < 80; c += 10)
        for (int x = 0; x < 80; x += 3)
            tile.dot(x, (c - x + 160) % 80);
    return tile.finished();
}

// A square grid of dots, every other row shifted by half a step (sand).
QImage regularDots(int dpi) {
    TileCanvas tile({80, 80}, dpi);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            tile.dot(column * 8 + (row % 2) * 4 + 1, row * 8 + 2);
    return tile.finished();
}

// Short horizontal dashes in staggered rows (shale).
QImage staggeredDashes(int dpi) {
    TileCanvas tile({30, 42}, dpi);
    for (int row = 0; row < 6; ++row) {
        const double y = row * 7 + 3.5;
        const int shift = (row % 2) * 8;
        for (int x = shift; x < 30 + shift; x += 15) {
            tile.painter().drawLine(QPointF(x, y), QPointF(std::min(x + 9, 30), y));
            if (x + 9 > 30)
                tile.painter().drawLine(QPointF(0, y), QPointF(x + 9 - 30, y));
        }
    }
    return tile.finished();
}

// Courses of bricks 15 by 7 pixels; slanted joints lean to the right.
QImage brickCourses(int dpi, bool slanted) {
    TileCanvas tile({30, 42}, dpi);
    QPainter& p = tile.painter();
    const int lean = slanted ? 3 : 0;
    for (int row = 0; row < 6; ++row) {
        const double top = row * 7 + 0.5;
        p.drawLine(QPointF(0, top), QPointF(30, top));
        for (int x = (row % 2) * 7 + 4; x < 30; x += 15)
            p.drawLine(QPointF(x + 0.5, top), QPointF(x + 0.5 + lean, top + 7));
    }
    return tile.finished();
}

// Pebbles: small rounded outlines at fixed, irregular places.
void drawPebbles(QPainter& p, bool many) {
    struct Pebble {
        double x, y, w, h, angle;
    };
    static constexpr Pebble pebbles[] = {
        {8, 6, 9, 6, 20},    {38, 12, 12, 8, -15}, {62, 4, 8, 6, 40},   {22, 30, 10, 7, -30},
        {55, 33, 13, 9, 10}, {5, 52, 8, 6, 60},    {34, 58, 11, 7, 25}, {66, 60, 9, 7, -40},
        {16, 72, 7, 5, 0},   {48, 74, 8, 5, -20},  {72, 22, 6, 5, 15},  {28, 46, 6, 4, 45},
    };
    const int count = many ? 12 : 7;
    for (int i = 0; i < count; ++i) {
        const Pebble& pebble = pebbles[i];
        p.save();
        p.translate(pebble.x + pebble.w / 2, pebble.y + pebble.h / 2);
        p.rotate(pebble.angle);
        p.drawEllipse(QRectF(-pebble.w / 2, -pebble.h / 2, pebble.w, pebble.h));
        p.restore();
    }
}

// Sand dots with pebbles among them (gravelly sand).
QImage dotsAndPebbles(int dpi) {
    TileCanvas tile({80, 80}, dpi);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            if ((row * 10 + column) % 3 != 0)
                tile.dot(column * 8 + (row % 2) * 4 + 1, row * 8 + 2);
    tile.painter().setBrush(Qt::white);
    drawPebbles(tile.painter(), false);
    return tile.finished();
}

// Pebbles alone (gravel).
QImage scatteredPebbles(int dpi) {
    TileCanvas tile({80, 80}, dpi);
    drawPebbles(tile.painter(), true);
    return tile.finished();
}

// A hatch tile of 8 by 8 pixels.
QImage hatch(int dpi, bool forward, bool backward, bool horizontal, bool vertical) {
    TileCanvas tile({8, 8}, dpi);
    QPainter& p = tile.painter();
    if (forward) { // top left to bottom right
        p.drawLine(QPointF(-1, -1), QPointF(9, 9));
    }
    if (backward) {
        p.drawLine(QPointF(-1, 9), QPointF(9, -1));
    }
    if (horizontal)
        p.drawLine(QPointF(0, 3.5), QPointF(8, 3.5));
    if (vertical)
        p.drawLine(QPointF(3.5, 0), QPointF(3.5, 8));
    return tile.finished();
}

} // namespace

QImage layerPatternTile(int code, int dpi) {
    namespace lp = layer_pattern;
    dpi = std::max(dpi, 1);
    switch (code) {
    case lp::dottedDiagonals:
        return dottedDiagonals(dpi);
    case lp::forwardDiagonal:
        return hatch(dpi, true, false, false, false);
    case lp::cross:
        return hatch(dpi, false, false, true, true);
    case lp::diagonalCross:
        return hatch(dpi, true, true, false, false);
    case lp::horizontal:
        return hatch(dpi, false, false, true, false);
    case lp::vertical:
        return hatch(dpi, false, false, false, true);
    case lp::dots:
        return regularDots(dpi);
    case lp::dashes:
        return staggeredDashes(dpi);
    case lp::bricks:
        return brickCourses(dpi, false);
    case lp::slantedBricks:
        return brickCourses(dpi, true);
    case lp::dotsAndPebbles:
        return dotsAndPebbles(dpi);
    case lp::pebbles:
        return scatteredPebbles(dpi);
    default:
        return {};
    }
}

QBrush layerBrush(int code, int dpi) {
    const QImage tile = layerPatternTile(code, dpi);
    return tile.isNull() ? QBrush() : QBrush(tile);
}

} // namespace veska::graphs
