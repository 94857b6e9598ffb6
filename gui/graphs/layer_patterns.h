#pragma once

#include <QBrush>
#include <QImage>

// The fills of the soil layer strip: black hatches and black-on-white
// pictures, chosen by the pattern code of a layer (graph_layers.h).
namespace veska::graphs {

// The picture or hatch tile of pattern `code` for a target of `dpi` pixels
// per inch; a null image for a code without a fill. The tiles are drawn at
// 96 pixels per inch and scaled, so a printed strip looks like the one on
// the screen.
QImage layerPatternTile(int code, int dpi);

// A brush tiling that picture, or no brush.
QBrush layerBrush(int code, int dpi);

} // namespace veska::graphs
