#pragma once

#include "views/side_view_model.h"

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>

class QFont;

// The elevation view leaves the screen as one landscape page (on a printer
// or in a PDF file) or as a PNG picture, always in fixed light colours.
namespace veska::views {

// The page is drawn in printer pixels at this resolution, whatever the
// printer's own.
inline constexpr int printResolution = 600;
inline const QString printJobTitle = QStringLiteral("Soil-Pile Profile");

// A landscape page of the locale's usual paper size (Letter where inches
// are used, A4 elsewhere), without margins.
QPageLayout printPageLayout();

// The printed page as a PDF document of one page.
QByteArray sideViewPdf(const SideViewModel& model, const QFont& font);
// The window's drawing at the size of the model's last resize.
QImage sideViewImage(const SideViewModel& model, const QFont& font);

// Write them to `path` without ever destroying a file that is there; a
// failure raises project::EInOutError with the platform's text.
void writeSideViewPdf(const SideViewModel& model, const QFont& font, const QString& path);
void writeSideViewPng(const SideViewModel& model, const QFont& font, const QString& path);

} // namespace veska::views
