/*
 * Paints the elevation scene onto any QPainter by mapping world coordinates to pixels through a
 * Scene, which holds one scale for both axes and the pixel of the world origin. paintSideView fits
 * the scene to the model's current box and client size in the given colours. paintSideViewPage
 * draws a framed page with a title block and fits the model's base box into the space above it, in
 * light colours, with pens scaled to the device's resolution. Both hand their scene to paintScene,
 * which paints in a fixed order (ground and layers, water table, shaft, dimensions), so later
 * parts lie over earlier ones. Sizes of marks and gaps are given in inches and turned into pixels
 * through the scene's dpi.
 */
#include "views/side_view_painter.h"

#include "views/side_view_labels.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace veska::views {

namespace {

// World to target pixels at one scale both ways, and the measures of the
// target.
struct Scene {
    double scale = 1; // pixels per world unit
    double x0 = 0;    // the pixel of world (0, 0)
    double y0 = 0;
    QRect area;      // lines run across it; labels start at its left
    int dpi = 96;    // of the target: sizes of marks and gaps
    int linePen = 1; // ground, boundaries, the shaft's outline
    int thinPen = 1; // dimensions and the water table
    SideViewColours colours;

    // World y grows with depth, as pixel rows do, so both axes share one scale with no flip:
    // deeper points land lower on the target.
    double px(double x) const { return x0 + x * scale; }
    double py(double y) const { return y0 + y * scale; }
    int ix(double x) const { return toPixel(px(x)); }
    int iy(double y) const { return toPixel(py(y)); }
    // Rounds to whole pixels and never yields less than 1, so the smallest mark stays visible; at
    // 96 dpi, 0.2 inch gives lround(19.2) = 19.
    int inches(double value) const { return std::max(1, int(std::lround(value * dpi))); }
};

// Widths below 1 are raised to 1. Flat caps and mitre joins end each line exactly at the points
// given, with nothing drawn past them.
QPen pen(const QColor& colour, int width) {
    return QPen(colour, std::max(width, 1), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Draws `text` with its top at `top`.
void drawTextFromTop(QPainter& painter, int x, int top, const QString& text) {
    // drawText places its point on the baseline, so adding the ascent puts the top of the text at
    // `top`.
    painter.drawText(QPoint(x, top + painter.fontMetrics().ascent()), text);
}

// Text reading upward, its cell from x = `left` to the right, centred on
// y = `middle`.
void drawUpward(QPainter& painter, int left, int middle, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    painter.save();
    // After the translation to the cell's lower end and the -90 degree turn, local x points up the
    // screen and local y points right. Drawing at local y = ascent therefore shifts the baseline
    // right by the ascent, so the text's top lies on x = `left`.
    painter.translate(left, middle + metrics.horizontalAdvance(text) / 2);
    painter.rotate(-90);
    painter.drawText(0, metrics.ascent(), text);
    painter.restore();
}

// Lines of text from x = `left`, the first centred on y = `middle`.
void drawNote(QPainter& painter, int left, int middle, const QStringList& lines) {
    const QFontMetrics metrics = painter.fontMetrics();
    // Offsetting the baseline by half of (ascent - descent) centres the glyphs' visible height on
    // `middle`; each further line drops by one line spacing.
    int baseline = middle + (metrics.ascent() - metrics.descent()) / 2;
    for (const QString& line : lines) {
        painter.drawText(left, baseline, line);
        baseline += metrics.lineSpacing();
    }
}

// A filled arrowhead with its tip at `tip`, pointing along (dx, dy).
void drawArrow(QPainter& painter, QPointF tip, double dx, double dy, double length) {
    // `back` is the centre of the base, `length` behind the tip; `side` is perpendicular to the
    // direction, so the base is two thirds of `length` wide. Every call here passes a unit
    // direction, so the head is exactly `length` long.
    const QPointF back = tip - QPointF(dx, dy) * length;
    const QPointF side(-dy * length / 3, dx * length / 3);
    painter.save();
    // Antialiasing is enabled only for the slanted sides of the head and restored afterwards,
    // because paintScene turns it off for the straight lines.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPolygon(QPolygonF({tip, back + side, back - side}));
    painter.restore();
}

// The ground line lies at world y = GroundOffset across the whole area, with hatching strokes
// hanging from it.
void paintGround(QPainter& painter, const SideViewModel& model, const Scene& scene) {
    const int yg = scene.iy(model.GroundOffset());
    painter.setPen(pen(scene.colours.foreground, scene.linePen));
    painter.drawLine(scene.area.left(), yg, scene.area.right(), yg);
    // Short slanted strokes mark the ground, but not across the shaft.
    const double half = model.Facts().stemDiameter / 2;
    // Strokes are left out from a quarter inch left of the stem to 0.05 inch right of it. A stroke
    // runs rightwards from its x, so it is skipped if any part of it falls inside that band.
    const int shaftLeft = scene.ix(-half) - scene.inches(0.25);
    const int shaftRight = scene.ix(half) + scene.inches(0.05);
    const int step = scene.inches(0.2);
    const int run = scene.inches(15 / 96.0);
    const int drop = scene.inches(5 / 96.0);
    painter.setPen(pen(scene.colours.foreground, scene.thinPen));
    // Strokes start one inch in from the left edge and repeat every 0.2 inch. At 96 dpi each runs
    // 15 pixels right and drops 5 pixels, 19 pixels apart. The loop stops before a stroke would
    // reach the right edge.
    for (int x = scene.area.left() + scene.inches(1); x + run < scene.area.right(); x += step)
        if (x + run < shaftLeft || x > shaftRight)
            painter.drawLine(x, yg, x + run, yg + drop);
}

// For each layer, its bottom boundary is drawn at its bottom plus the ground offset, and its label
// is hung just below its top.
void paintLayers(QPainter& painter, const SideViewModel& model, const Scene& scene) {
    const double g = model.GroundOffset();
    const int unitSystem = model.Facts().unitSystem;
    const QFontMetrics metrics = painter.fontMetrics();
    // Clear of the line and of the strokes under the ground line.
    const int gap = std::max(metrics.height() / 5, scene.inches(5 / 96.0) + 2) + scene.linePen;
    const int labelX = scene.area.left() + std::max(4, scene.inches(0.1));
    for (const Layer& layer : model.Layers()) {
        const int yb = scene.iy(static_cast<double>(layer.bottom) + g);
        painter.setPen(pen(scene.colours.foreground, scene.linePen));
        painter.drawLine(scene.area.left(), yb, scene.area.right(), yb);
        const QString label = layerLabel(layer, unitSystem);
        // A layer with an empty label still gets its boundary; only the text is skipped.
        if (label.isEmpty())
            continue;
        painter.setPen(scene.colours.foreground);
        drawTextFromTop(painter, labelX, scene.iy(static_cast<double>(layer.top) + g) + gap, label);
    }
}

// The widest half of the shaft, in world units.
double shaftHalfWidth(const ShaftFacts& facts) {
    // The stem or the base, whichever is wider, so annotations placed from it clear the shaft at
    // every depth.
    return std::max(facts.stemDiameter, facts.baseDiameter) / 2;
}

void paintWaterTable(QPainter& painter, const SideViewModel& model, const Scene& scene) {
    const ShaftFacts& facts = model.Facts();
    // Read before the checks below. The check is written as !(waterDepth >= 0), so it also turns
    // away NaN and negative depths, and nothing is drawn when there are no layers.
    const double bottom = static_cast<double>(model.LastLayerBottom());
    // A water table beyond any number a drawing holds is not drawn.
    if (!(facts.waterDepth >= 0) || !std::isfinite(facts.waterDepth) || model.Layers().empty())
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    // Starts right of the length dimension: the same quarter inch past the shaft, plus one text
    // height for the upward L label, plus 0.15 inch.
    const int left = scene.ix(shaftHalfWidth(facts)) + scene.inches(0.25) + metrics.height() +
                     scene.inches(0.15);
    painter.setPen(scene.colours.water);
    // A depth below the last boundary gets only a sentence, whose baseline is raised by the
    // descent and the pen width so it sits on that boundary.
    if (facts.waterDepth > bottom) {
        // Below the profile: said at its bottom.
        const int yb = scene.iy(bottom + model.GroundOffset());
        painter.drawText(left, yb - metrics.descent() - scene.linePen,
                         QStringLiteral("Water table at %1, below the profile")
                             .arg(lengthText(facts.waterDepth, facts.unitSystem)));
        return;
    }
    // The symbol is a 0.6 inch line with two shorter lines under it, at half and at a quarter of
    // its width, a third and two thirds of the 0.1 inch height below it.
    const int y = scene.iy(facts.waterDepth + model.GroundOffset());
    const int width = scene.inches(0.6);
    const double height = scene.inches(0.1);
    const double middle = left + width / 2.0;
    painter.setPen(pen(scene.colours.water, scene.thinPen));
    painter.drawLine(left, y, left + width, y);
    painter.drawLine(QPointF(middle - width / 4.0, y + height / 3),
                     QPointF(middle + width / 4.0, y + height / 3));
    painter.drawLine(QPointF(middle - width / 8.0, y + 2 * height / 3),
                     QPointF(middle + width / 8.0, y + 2 * height / 3));
    // The open triangle standing on the line.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF({QPointF(middle, y), QPointF(middle - height * 0.6, y - height),
                                   QPointF(middle + height * 0.6, y - height)}));
    painter.setPen(scene.colours.water);
    // The label sits right of the symbol, with its glyphs centred on the middle of the triangle's
    // height.
    painter.drawText(left + width + scene.inches(0.08),
                     int(y - height / 2 + (metrics.ascent() - metrics.descent()) / 2.0),
                     QStringLiteral("W.T. ") + lengthText(facts.waterDepth, facts.unitSystem));
}

// The stem with a break line where its foot would be: its length is not
// known.
QPolygonF openStem(const Quad& stem, const Scene& scene) {
    // Only the top corners and the bottom row of `stem` are used; the outline closes from the last
    // zig-zag point back to the top left.
    const QPointF topLeft(scene.px(stem.topLeft.x()), scene.py(stem.topLeft.y()));
    const QPointF topRight(scene.px(stem.topRight.x()), scene.py(stem.topRight.y()));
    const double left = topLeft.x();
    const double right = topRight.x();
    const double bottom = scene.py(stem.bottomLeft.y());
    // The zig-zag swings 1/16 inch, but by no more than a quarter of the stem's width plus one
    // pixel, so it stays visible on a narrow stem.
    const double amplitude = std::min(scene.inches(1 / 16.0) * 1.0, (right - left) / 4 + 1);
    QPolygonF outline({topLeft, topRight});
    constexpr int teeth = 4;
    // Nine points go from right to left. Even steps lie on the bottom row, steps 1 and 5 below it
    // and steps 3 and 7 above it, which gives two full waves.
    for (int i = 0; i <= 2 * teeth; ++i)
        outline << QPointF(right - (right - left) * i / (2 * teeth),
                           bottom + (i % 2 == 0 ? 0 : (i % 4 == 1 ? amplitude : -amplitude)));
    return outline;
}

// Every shape is filled and outlined. With an open tip, each shape is drawn as a stem with a break
// line instead of its own outline.
void paintShaft(QPainter& painter, const SideViewModel& model, const Scene& scene) {
    painter.setPen(pen(scene.colours.foreground, scene.linePen));
    painter.setBrush(scene.colours.fill);
    for (const Quad& shape : model.Shapes()) {
        if (model.Facts().tipOpen) {
            painter.drawPolygon(openStem(shape, scene));
            continue;
        }
        QPolygonF outline;
        for (const QPointF& corner : shape.outline())
            outline << QPointF(scene.px(corner.x()), scene.py(corner.y()));
        painter.drawPolygon(outline);
    }
    // The brush is cleared so later polygons, such as the water table's triangle, are not filled.
    painter.setBrush(Qt::NoBrush);
}

// A horizontal dimension of the span from world x = -half to +half at
// pixel row `y`, with its text above (`above`) or below the line.
void paintWidth(QPainter& painter, const Scene& scene, double half, int from, int y, bool above,
                const QString& text) {
    // The extension lines run from row `from` to `overshoot` past the dimension row, on the side
    // where the text goes.
    const int left = scene.ix(-half);
    const int right = scene.ix(half);
    const int overshoot = scene.inches(1 / 16.0);
    const double arrow = scene.inches(1 / 12.0);
    painter.setPen(pen(scene.colours.foreground, scene.thinPen));
    painter.setBrush(scene.colours.foreground);
    const int reach = above ? y - overshoot : y + overshoot;
    painter.drawLine(left, from, left, reach);
    painter.drawLine(right, from, right, reach);
    // Arrows from outside pointing at the extension lines: they stay
    // readable on a slender shaft.
    painter.drawLine(QPointF(left - arrow * 2, y), QPointF(right + arrow * 2, y));
    drawArrow(painter, QPointF(left, y), 1, 0, arrow);
    drawArrow(painter, QPointF(right, y), -1, 0, arrow);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(scene.colours.foreground);
    const QFontMetrics metrics = painter.fontMetrics();
    // The text is centred on the shaft's axis, world x = 0, which is the middle of the symmetric
    // span.
    const int x = scene.ix(0) - metrics.horizontalAdvance(text) / 2;
    const int gap = scene.inches(0.03);
    if (above)
        painter.drawText(x, y - gap - metrics.descent(), text);
    else
        drawTextFromTop(painter, x, y + gap, text);
}

// Nothing is dimensioned without shapes or with a stem diameter that is not positive, NaN
// included.
void paintDimensions(QPainter& painter, const SideViewModel& model, const Scene& scene) {
    const ShaftFacts& facts = model.Facts();
    if (model.Shapes().empty() || !(facts.stemDiameter > 0))
        return;
    const double g = model.GroundOffset();
    const int units = facts.unitSystem;
    const QFontMetrics metrics = painter.fontMetrics();
    const int gap = scene.inches(0.03);

    // The stem's diameter above its head.
    const int head = scene.iy(0);
    // The stem's extension lines start a small gap above the head, and its dimension line lies
    // 0.15 inch above the head.
    paintWidth(painter, scene, facts.stemDiameter / 2, head - gap, head - scene.inches(0.15), true,
               QStringLiteral("D = ") + diameterText(facts.stemDiameter, units));
    const int tip = scene.iy(facts.length + g);
    // The base is dimensioned below the tip, and only when a positive base diameter is given.
    if (facts.baseDiameter > 0)
        paintWidth(painter, scene, facts.baseDiameter / 2, tip + gap, tip + scene.inches(0.15),
                   false, QStringLiteral("Db = ") + diameterText(facts.baseDiameter, units));

    // The length from the ground line to the tip, right of the shaft.
    const int x = scene.ix(shaftHalfWidth(facts)) + scene.inches(0.25);
    // The design load is shown with one decimal, followed by the force unit of the unit system.
    const QString load = QString::number(facts.designLoad, 'f', 1) + u' ' + forceUnit(units);
    // With an open tip there is no length to dimension: a note at the tip's row says whether the
    // run finds it from a design load.
    if (facts.tipOpen) {
        painter.setPen(scene.colours.foreground);
        drawNote(painter, x, tip,
                 facts.designLoadGiven
                     ? QStringList{QStringLiteral("Length: found by the run"),
                                   QStringLiteral("for the design load of ") + load}
                     : QStringList{QStringLiteral("Length: not given")});
        return;
    }
    const int ground = scene.iy(g);
    const double arrow = scene.inches(1 / 12.0);
    painter.setPen(pen(scene.colours.foreground, scene.thinPen));
    painter.setBrush(scene.colours.foreground);
    const int reach = x + scene.inches(1 / 16.0);
    // Extension lines go from the stem's edge at the ground and from the widest half at the tip,
    // each reaching 1/16 inch past the dimension line.
    painter.drawLine(scene.ix(facts.stemDiameter / 2) + gap, ground, reach, ground);
    painter.drawLine(scene.ix(shaftHalfWidth(facts)) + gap, tip, reach, tip);
    painter.drawLine(x, ground, x, tip);
    // Arrowheads are drawn only when the span is longer than two arrow lengths, so on a short
    // shaft the two heads never overlap.
    if (tip - ground > 2 * arrow) {
        drawArrow(painter, QPointF(x, ground), 0, -1, arrow);
        drawArrow(painter, QPointF(x, tip), 0, 1, arrow);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(scene.colours.foreground);
    // The upward label is centred between the ground row and the tip row, just right of the
    // dimension line.
    drawUpward(painter, x + gap, (ground + tip) / 2,
               QStringLiteral("L = ") + lengthText(facts.length, units));
    // The note about the run's length goes right of the upward label: one text height plus two
    // gaps.
    if (facts.found)
        drawNote(painter, x + metrics.height() + 2 * gap, tip,
                 {QStringLiteral("Length found by the run"),
                  QStringLiteral("for D = ") + diameterText(facts.found->diameter, units) + u',',
                  QStringLiteral("design load ") + load});
}

// Lines are drawn without antialiasing, so they stay crisp on whole pixels, while text is
// antialiased. The save and restore give the painter back its previous state.
void paintScene(QPainter& painter, const SideViewModel& model, const Scene& scene,
                const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    if (!model.Layers().empty()) {
        paintGround(painter, model, scene);
        paintLayers(painter, model, scene);
    }
    paintWaterTable(painter, model, scene);
    paintShaft(painter, model, scene);
    paintDimensions(painter, model, scene);
    painter.restore();
}

// Falls back when the painter has no device or the device reports a non-positive logical dpi.
int deviceDpi(const QPainter& painter, int fallback) {
    const QPaintDevice* device = painter.device();
    return device && device->logicalDpiX() > 0 ? device->logicalDpiX() : fallback;
}

QString unitsName(int unitSystem) {
    // Only unit system 2 is named SI; every other value is named English.
    return unitSystem == 2 ? QStringLiteral("SI (m, kN)") : QStringLiteral("English (ft, tons)");
}

// The title block at the bottom-right corner of `frame`; its height.
int paintTitleBlock(QPainter& painter, const SideViewModel& model, const QRect& frame,
                    const QFont& font, const QDate& date, int dpi) {
    const ShaftFacts& facts = model.Facts();
    QFont bold = font;
    bold.setBold(true);
    const QStringList lines{facts.projectTitle.trimmed().isEmpty() ? QStringLiteral("(no title)")
                                                                   : facts.projectTitle.trimmed(),
                            QStringLiteral("Drilled shaft elevation"),
                            QStringLiteral("File: ") + QFileInfo(facts.fileName).fileName(),
                            QStringLiteral("Units: ") + unitsName(facts.unitSystem),
                            QStringLiteral("Date: ") + date.toString(Qt::ISODate)};
    // pad is a twelfth of an inch, 50 pixels at 600 dpi.
    const int pad = dpi / 12;
    painter.setFont(bold);
    // The title line is measured in bold and the rest in the plain font, so the block is as wide
    // as its widest line.
    int width = painter.fontMetrics().horizontalAdvance(lines[0]);
    const int lineHeight = painter.fontMetrics().lineSpacing() + pad;
    painter.setFont(font);
    for (qsizetype i = 1; i < lines.size(); ++i)
        width = std::max(width, painter.fontMetrics().horizontalAdvance(lines[i]));
    // The block is padded on both sides, kept at least 3.5 inches wide and no wider than the
    // frame.
    width = std::clamp(width + 2 * pad, int(3.5 * dpi), frame.width());
    const int height = int(lines.size()) * lineHeight + pad;
    // QRect's right and bottom are inclusive, so the +1 makes the block's edges fall exactly on
    // the frame's.
    const QRect block(frame.right() - width + 1, frame.bottom() - height + 1, width, height);
    painter.setPen(pen(Qt::black, std::max(1, dpi / 100)));
    painter.setBrush(Qt::white);
    painter.drawRect(block);
    painter.setBrush(Qt::NoBrush);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int top = block.top() + int(i) * lineHeight;
        if (i > 0)
            painter.drawLine(block.left(), top, block.right(), top);
        painter.setFont(i == 0 ? bold : font);
        // The text top sits three quarters of a pad below each row's separator: 25 + 12 = 37
        // pixels at 600 dpi.
        drawTextFromTop(painter, block.left() + pad, top + pad / 2 + pad / 4, lines[i]);
    }
    painter.setFont(font);
    return height;
}

} // namespace

SideViewColours SideViewColours::fromPalette(const QPalette& palette) {
    // Lines, text and fill follow the theme, while the water colour is fixed.
    return {palette.color(QPalette::Window), palette.color(QPalette::WindowText),
            palette.color(QPalette::Dark), QColor(30, 110, 220)};
}

SideViewColours SideViewColours::light() {
    return {Qt::white, Qt::black, QColor(160, 160, 160), QColor(0, 80, 200)};
}

// An unusable model returns before anything, the background included, is painted.
void paintSideView(QPainter& painter, const SideViewModel& model, const SideViewColours& colours,
                   const QFont& font) {
    if (model.Unusable())
        return;
    const QSize size = model.ClientSize();
    const WorldBox& box = model.CurrentBox();
    Scene scene;
    // The scale comes from the width alone, and the height follows at the same scale. For example,
    // a box from x = -5 that is 20 wide, on a 400 pixel client, gives a scale of 20 and x0 = 100,
    // so world xmin lands on pixel 0.
    scene.scale = size.width() / box.width();
    scene.x0 = -box.xmin * scene.scale;
    scene.y0 = -box.ymin * scene.scale;
    scene.area = QRect(QPoint(0, 0), size);
    scene.dpi = deviceDpi(painter, 96);
    scene.colours = colours;
    // The background is filled before the scene because the widget's paint is marked opaque.
    painter.fillRect(scene.area, colours.background);
    paintScene(painter, model, scene, font);
}

void paintSideViewPage(QPainter& painter, const SideViewModel& model, QSize page, const QFont& font,
                       const QDate& date) {
    // The page falls back to 600 dpi when the device reports none; the margin is half an inch and
    // the frame pen a hundredth of an inch.
    const int dpi = deviceDpi(painter, 600);
    const SideViewColours colours = SideViewColours::light();
    const int margin = dpi / 2;
    const QRect frame(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);
    painter.save();
    painter.setFont(font);
    painter.fillRect(frame, colours.background);
    painter.setPen(pen(colours.foreground, std::max(1, dpi / 100)));
    painter.drawRect(frame);
    const int titleHeight = paintTitleBlock(painter, model, frame, font, date, dpi);
    painter.restore();

    // The profile from the head of the shaft (with its diameter above it)
    // to the bottom of the last layer fills the height above the title
    // block; the shaft stands a little right of the middle, its annotations
    // to its right and the layer names to its left.
    const int pad = dpi / 4;
    const QRect drawing(frame.left() + pad, frame.top() + pad, frame.width() - 2 * pad,
                        frame.height() - titleHeight - 2 * pad);
    // The text height is measured on the painter's device, so it is in page pixels.
    const int text = QFontMetrics(font, painter.device()).height();
    const int above = 3 * text;
    const int below = 2 * text;
    const WorldBox& base = model.BaseBox();
    // The depth spans from min(ymin, 0) to ymax, so the head at world y = 0 always fits, even in a
    // box that starts below it.
    const double depth = base.ymax - std::min(base.ymin, 0.0);
    Scene scene;
    scene.dpi = dpi;
    scene.colours = colours;
    scene.area = drawing;
    scene.linePen = std::max(1, dpi / 50);
    scene.thinPen = std::max(1, dpi / 200);
    // The depth fills the drawing's height less three text lines above and two below, using at
    // least one pixel and a depth of 1 when it is not positive.
    scene.scale = std::max(drawing.height() - above - below, 1) / (depth > 0 ? depth : 1.0);
    const double half = std::max(shaftHalfWidth(model.Facts()), 1e-9);
    // The scale is capped so the widest half of the shaft takes at most 12% of the drawing's
    // width. For example, 2500 pixels over a depth of 50 gives 50, and 5000 * 0.12 / 1.5 gives
    // 400, so 50 stands.
    scene.scale = std::min(scene.scale, drawing.width() * 0.12 / half);
    scene.x0 = drawing.left() + drawing.width() * 0.55;
    // y0 puts world min(ymin, 0) exactly `above` pixels below the drawing's top.
    scene.y0 = drawing.top() + above - std::min(base.ymin, 0.0) * scene.scale;
    painter.save();
    // The scene is clipped to the frame, so lines and labels that overrun stay inside the border.
    painter.setClipRect(frame);
    paintScene(painter, model, scene, font);
    painter.restore();
}

} // namespace veska::views
