#include "views/side_view_model.h"

#include "project/program_data.h"
#include "tables/grid_table.h"
#include "tables/program_tables.h"
#include "units/expression.h"

#include <algorithm>
#include <cmath>

namespace veska::views {

namespace {

// Below this the project has no shaft length: the design load is given.
constexpr long double noShaftLength = 0.0001L;
// The bell angle turns into radians with this value of pi.
constexpr double pi = 3.1416;
// Window coordinates stay well inside the integer range, so that a far
// outlying line cannot overflow a drawing coordinate.
constexpr double pixelLimit = 1.0e6;

void requireFinite(std::initializer_list<double> values) {
    for (const double value : values)
        if (!std::isfinite(value))
            throw units::EMathError(QStringLiteral("Invalid floating point operation"));
}

// An axis of the base box without extent keeps the extent of the box the
// view starts with, so that the scale stays defined (a new project has no
// diameter and no depth yet).
void widenEmptyAxes(WorldBox& box) {
    const WorldBox start;
    if (!(box.width() > 0)) {
        box.xmin = start.xmin;
        box.xmax = start.xmax;
    }
    if (!(box.height() > 0)) {
        box.ymin = start.ymin;
        box.ymax = start.ymax;
    }
}

} // namespace

QPolygonF Quad::outline() const {
    return QPolygonF({topLeft, topRight, bottomRight, bottomLeft});
}

long double SideViewModel::LastLayerBottom() const {
    return layers_.empty() ? 0 : layers_.back().bottom;
}

void SideViewModel::Build(const project::TProgramData& project, const tables::TGridTable& D,
                          std::optional<RunLength> found) {
    // Built aside: a failure leaves the drawing as it was.
    std::vector<Layer> layers;
    long double top = 0;
    for (int row = 0; row < D.RowCount(); ++row) {
        Layer layer;
        layer.soilType = D.Cell(tables::layer_column::soilType, row).GetInt();
        layer.top = top;
        layer.bottom = D.Cell(tables::layer_column::depth, row).GetFloat();
        top = layer.bottom;
        layers.push_back(layer);
    }
    ShaftFacts facts;
    facts.unitSystem = project.UnitSystem;
    facts.projectTitle = project.Title;
    facts.fileName = project.FileName;
    facts.waterDepth = static_cast<double>(project.WaterDepth);
    facts.designLoadGiven = project.DesignControl == project::design_control::designLoadGiven;
    facts.designLoad = static_cast<double>(project.DesignLoad);
    if (layers.empty()) {
        shapes_.clear();
        layers_.clear();
        groundOffset_ = 0;
        baseBox_ = WorldBox{};
        facts_ = facts;
        return;
    }

    const long double lastBottom = layers.back().bottom;
    if (facts.designLoadGiven && found && std::isfinite(found->length) && found->length > 0) {
        facts.found = found;
        facts.length = found->length;
    } else if (!facts.designLoadGiven && project.ShaftLength >= noShaftLength) {
        facts.length = static_cast<double>(project.ShaftLength);
    }
    // Nothing to draw the shaft to: its head and upper half, open below.
    facts.tipOpen = !(facts.length > 0);
    if (facts.tipOpen)
        facts.length = static_cast<double>(lastBottom) / 2;
    const double L = facts.length;
    const double B = static_cast<double>(project.MinDiameter);
    const double g = 2 * B;
    facts.stemDiameter = B;
    std::vector<Quad> shapes;
    shapes.push_back({{-B / 2, 0}, {B / 2, 0}, {-B / 2, L + g}, {B / 2, L + g}});
    if (project.BellAngle > 0 && !facts.tipOpen) {
        const double Bb = B * static_cast<double>(project.BaseRatio);
        const double alpha = static_cast<double>(project.BellAngle) * pi / 180;
        const double h = (Bb - B) / 2 * std::cos(alpha) / std::sin(alpha);
        // The bell widens from where the stem really starts to widen, h
        // above the tip, which stands at L + g in the drawing.
        shapes.push_back(
            {{-B / 2, L - h + g}, {B / 2, L - h + g}, {-Bb / 2, L + g}, {Bb / 2, L + g}});
        facts.baseDiameter = Bb;
    }

    WorldBox box{0, 0, 0, 0};
    for (const Quad& shape : shapes) {
        for (const QPointF& corner : shape.outline())
            requireFinite({corner.x(), corner.y()});
        box.xmin = std::min({box.xmin, shape.topLeft.x(), shape.bottomLeft.x()});
        box.xmax = std::max({box.xmax, shape.topRight.x(), shape.bottomRight.x()});
        box.ymin = std::min(box.ymin, shape.topLeft.y());
        box.ymax = std::max(box.ymax, shape.bottomLeft.y());
    }
    // The profile is drawn g below its depths: its last boundary at
    // (bottom of the last layer + g) belongs in the picture.
    box.ymax = std::max(box.ymax, static_cast<double>(lastBottom) + g);
    requireFinite({box.xmin, box.xmax, box.ymin, box.ymax});
    widenEmptyAxes(box);

    requireFinite({facts.length});
    shapes_ = std::move(shapes);
    layers_ = std::move(layers);
    groundOffset_ = g;
    baseBox_ = box;
    facts_ = facts;
}

void SideViewModel::Resize(QSize size, QMargins insets) {
    size_ = size;
    currentBox_ = baseBox_;
    unusable_ = size.width() <= 0 || size.height() <= 0;
    if (unusable_)
        return;
    QSize inner = size.shrunkBy(insets);
    if (inner.width() <= 0 || inner.height() <= 0) {
        insets = {};
        inner = size;
    }
    const double a =
        (double(inner.width()) / inner.height()) / (baseBox_.width() / baseBox_.height());
    if (!std::isfinite(a) || !(a > 0)) {
        unusable_ = true;
        return;
    }
    WorldBox box = baseBox_;
    if (a >= 1) {
        box.xmin = baseBox_.xmin * a;
        box.xmax = baseBox_.xmax * a;
    } else {
        box.ymin = baseBox_.ymin / a;
        box.ymax = baseBox_.ymax / a;
    }
    const double perPixel = box.width() / inner.width();
    currentBox_ = {box.xmin - insets.left() * perPixel, box.xmax + insets.right() * perPixel,
                   box.ymin - insets.top() * perPixel, box.ymax + insets.bottom() * perPixel};
}

int toPixel(double value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, -pixelLimit, pixelLimit)));
}

int SideViewModel::WindowX(double x) const {
    return toPixel(size_.width() * (x - currentBox_.xmin) / currentBox_.width());
}

int SideViewModel::WindowY(double y) const {
    return toPixel(size_.height() * (y - currentBox_.ymin) / currentBox_.height());
}

double SideViewModel::WorldY(int py) const {
    return currentBox_.ymin + py * currentBox_.height() / size_.height();
}

} // namespace veska::views
