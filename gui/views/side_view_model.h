#pragma once

#include <QMargins>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QString>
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

// Pixels kept free around the drawing, so that the head of the shaft and the
// bottom of the profile stand clear of the edges of the picture.
inline constexpr QMargins defaultInsets{8, 8, 8, 8};

// One row of the layer table: its soil type as stored (1 to 9 for the known
// types) and its depths below the ground as entered.
struct Layer {
    int soilType = 1;
    long double top = 0;
    long double bottom = 0;
};

class SideViewModel {
  public:
    // Reads the shaft from `project` and the profile from the layer table `D`
    // and builds the shapes and the base box. The project is only read: in
    // design-load mode (no shaft length) the stem reaches the bottom of the
    // last layer. Without layers nothing is drawn. Raises units::EMathError
    // when the geometry is not a finite number, leaving the model as it was.
    void Build(const project::TProgramData& project, const tables::TGridTable& D);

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

  private:
    std::vector<Quad> shapes_;
    std::vector<Layer> layers_;
    double groundOffset_ = 0;
    WorldBox baseBox_;
    WorldBox currentBox_;
    QSize size_;
    bool unusable_ = false;
};

// The caption of the mouse read-out: "  Depth: " and the world Y with one
// decimal (six significant digits at most).
QString depthCaption(double worldY);

// Window pixels of a world position, kept within a range that integer
// drawing coordinates hold whatever the geometry.
int toPixel(double value);

} // namespace veska::views
