#pragma once

#include <QMargins>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace veska::project {
class TProgramData;
}
namespace veska::tables {
class TGridTable;
}

// The shaft elevation as world geometry: the stem and bell of the shaft, the
// layers of the soil profile and the world box a window shows. World X is
// horizontal with 0 on the shaft axis, world Y grows downward; the shaft head
// stands at Y = 0 and the ground line at Y = g, the ground offset. The model
// owns no window: the painter draws it onto any device.
namespace veska::views {

// A quadrilateral of the drawing, stored by its corners.
struct Quad {
    QPointF topLeft;
    QPointF topRight;
    QPointF bottomLeft;
    QPointF bottomRight;

    // The outline in drawing order: top-left, top-right, bottom-right,
    // bottom-left.
    QPolygonF outline() const;
    bool operator==(const Quad&) const = default;
};

// The world rectangle shown by a window.
struct WorldBox {
    double xmin = -10;
    double xmax = 10;
    double ymin = 0;
    double ymax = 10;

    double width() const { return xmax - xmin; }
    double height() const { return ymax - ymin; }
    bool operator==(const WorldBox&) const = default;
};

// Pixels kept free around the drawing, so that the head of the shaft with
// its diameter above it and the bottom of the profile with the bell's
// diameter below stand clear of the edges of the picture.
inline constexpr QMargins defaultInsets{8, 48, 8, 40};

// One row of the layer table: its soil type as stored (1 to 9 for the known
// types) and its depths below the ground as entered.
struct Layer {
    int soilType = 1;
    long double top = 0;
    long double bottom = 0;
};

// The length a run found for the shaft of the design load, and the stem
// diameter it found it for.
struct RunLength {
    double length = 0;
    double diameter = 0;
};

// What the drawing tells of the shaft besides its outline.
struct ShaftFacts {
    double stemDiameter = 0;
    double baseDiameter = 0; // 0: a straight shaft
    // The length drawn: given, or found by the run for the design load.
    double length = 0;
    // No length to draw: the design load is given and no run found one, or
    // no length is given; the stem is drawn down to `length` and left open
    // at its foot.
    bool tipOpen = false;
    bool designLoadGiven = false;
    double designLoad = 0;
    std::optional<RunLength> found;
    double waterDepth = 0;
    int unitSystem = 1;
    QString projectTitle;
    QString fileName;
};

class SideViewModel {
  public:
    // Reads the shaft from `project` and the profile from the layer table `D`
    // and builds the shapes and the base box. The project is only read. With
    // the design load given the stem reaches the length `found` by the last
    // run; without one it is drawn open-ended half-way down the profile.
    // Without layers nothing is drawn. Raises units::EMathError when the
    // geometry is not a finite number, leaving the model as it was.
    void Build(const project::TProgramData& project, const tables::TGridTable& D,
               std::optional<RunLength> found = std::nullopt);

    // The equal-scale rule: the base box fills the client area of `size`
    // within `insets` (a window keeps its controls clear of the drawing),
    // widened in X or deepened in Y to its proportions; the current box is
    // that box grown by the insets at the same scale, so that it maps onto
    // the whole client area. A zero width or height leaves the size unusable
    // until a later resize; insets that leave no room are not kept.
    void Resize(QSize size, QMargins insets = defaultInsets);

    const std::vector<Quad>& Shapes() const { return shapes_; }
    const std::vector<Layer>& Layers() const { return layers_; }
    // The depth at the bottom of the last layer, 0 without layers.
    long double LastLayerBottom() const;
    // g: twice the minimum shaft diameter.
    double GroundOffset() const { return groundOffset_; }
    const ShaftFacts& Facts() const { return facts_; }
    const WorldBox& BaseBox() const { return baseBox_; }
    const WorldBox& CurrentBox() const { return currentBox_; }
    // The client size of the last resize.
    QSize ClientSize() const { return size_; }
    // The scale is undefined: nothing is drawn and the mouse read-out is off.
    bool Unusable() const { return unusable_; }

    // World to window pixels with the current box.
    int WindowX(double x) const;
    int WindowY(double y) const;
    // The world Y under window row `py`.
    double WorldY(int py) const;
    // The depth below the ground line under window row `py`.
    double DepthAt(int py) const { return WorldY(py) - groundOffset_; }

  private:
    std::vector<Quad> shapes_;
    ShaftFacts facts_;
    std::vector<Layer> layers_;
    double groundOffset_ = 0;
    WorldBox baseBox_;
    WorldBox currentBox_;
    QSize size_;
    bool unusable_ = false;
};

// Window pixels of a world position, kept within a range that integer
// drawing coordinates hold whatever the geometry.
int toPixel(double value);

} // namespace veska::views
