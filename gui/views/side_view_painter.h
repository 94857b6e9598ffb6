#pragma once

#include "views/side_view_model.h"

#include <QColor>
#include <QSize>

class QFont;
class QPainter;
class QPalette;

// Draws the elevation view: the ground line, the layer boundaries with their
// labels and the shaft. One routine draws the window (and pictures of it),
// another the printed page; both draw onto any painter.
namespace veska::views {

struct SideViewColours {
    QColor background; // the window's background
    QColor foreground; // lines and texts
    QColor fill;       // the shaft, in the shade of a button's shadow

    // The colours of the desktop theme, for the screen.
    static SideViewColours fromPalette(const QPalette& palette);
    // Fixed light colours for paper and pictures, whatever the theme.
    static SideViewColours light();
};

// The window's client area of the model's last resize, drawn with its
// current box: background, ground line, boundaries and labels, then the
// shapes. With an unusable size nothing is drawn.
void paintSideView(QPainter& painter, const SideViewModel& model, const SideViewColours& colours,
                   const QFont& font);

// A printed page of `page` pixels in light colours: the drawing frame from
// 10 % to 90 % of the page, the profile from the head of the shaft down to
// the bottom of the last layer on 80 % of the page height, the shaft at the
// same scale across, centred, and a label with the depth range of every
// layer.
void paintSideViewPage(QPainter& painter, const SideViewModel& model, QSize page,
                       const QFont& font);

} // namespace veska::views
