#pragma once

#include "views/side_view_model.h"

#include <QColor>
#include <QDate>
#include <QSize>

class QFont;
class QPainter;
class QPalette;

// Draws the elevation view: the ground line, the layer boundaries with the
// name and depths of each material, the water table, the shaft with its
// length and diameters as dimensions, and on paper a title block. One scene
// is drawn on the screen (and in pictures of it) and on the printed page,
// onto any painter.
namespace veska::views {

struct SideViewColours {
    QColor background; // the window's background
    QColor foreground; // lines and texts
    QColor fill;       // the shaft, in the shade of a button's shadow
    QColor water;      // the water table

    // The colours of the desktop theme, for the screen.
    static SideViewColours fromPalette(const QPalette& palette);
    // Fixed light colours for paper and pictures, whatever the theme.
    static SideViewColours light();
};

// The window's client area of the model's last resize, drawn with its
// current box. With an unusable size nothing is drawn.
void paintSideView(QPainter& painter, const SideViewModel& model, const SideViewColours& colours,
                   const QFont& font);

// A printed page of `page` pixels in light colours: inside half-inch
// margins the profile from the head of the shaft down to the bottom of the
// last layer, the shaft at the same scale across, and a title block with
// the project's title, its file, its units and `date`.
void paintSideViewPage(QPainter& painter, const SideViewModel& model, QSize page, const QFont& font,
                       const QDate& date = QDate::currentDate());

} // namespace veska::views
