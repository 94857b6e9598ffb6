#pragma once

#include "graphs/graph_picture.h"

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <optional>
#include <string>

namespace veska::views {
class SideViewModel;
}

// The pictures `veska plot` writes, drawn by the painters of the windows:
// a PNG or SVG picture of a given size in pixels, or a PDF page as the
// windows print it.
namespace veska::cli {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension (any case).
std::optional<PictureFormat> pictureFormatOf(const std::string& path);

// What a PDF file holds: the picture (as PNG and SVG hold it, on a page of
// its size) or the page the program prints.
enum class PdfContent { Picture, PrintedPage };

// A graph as its window shows it (`shown`, for a window of `size` pixels
// at `dpi` pixels per inch) and saves it: a picture of that size (in a
// vector picture or a PDF page, size / dpi inches), or one page of the
// locale's paper with the legend in the same place, landscape for a
// picture wider than high. Empty when it could not be made.
QByteArray graphPicture(const TGraphPlot& graph, const graphs::WindowGraph& shown,
                        PictureFormat format, QSize size, int dpi,
                        PdfContent pdf = PdfContent::Picture);

// The elevation view as its window draws it at the model's size (a vector
// picture and a PDF page of it record `dpi` pixels per inch), or its
// printed landscape page. Empty when it could not be made.
QByteArray elevationPicture(const views::SideViewModel& model, const QFont& font,
                            PictureFormat format, int dpi, PdfContent pdf = PdfContent::Picture);

} // namespace veska::cli
