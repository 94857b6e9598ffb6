/*
 * Renders a side-view model for output. A PDF is built in memory as one landscape page through
 * QPdfWriter and paintSideViewPage. A raster picture takes the model's client size and is painted
 * in the light colours. The write functions produce all the bytes first and then hand them to
 * writeFileSafely.
 */
#include "views/side_view_output.h"

#include "project/in_out_error.h"
#include "project/safe_file_write.h"
#include "views/side_view_painter.h"

#include <QBuffer>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace veska::views {

QPageLayout printPageLayout() {
    // Letter paper is used where the system locale uses US imperial measurement, A4 elsewhere;
    // zero margins give the page painter the whole sheet.
    const QPageSize paper(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                              ? QPageSize::Letter
                              : QPageSize::A4);
    return QPageLayout(paper, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

QByteArray sideViewPdf(const SideViewModel& model, const QFont& font) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(printResolution);
        writer.setPageLayout(printPageLayout());
        writer.setTitle(printJobTitle);
        writer.setCreator(QStringLiteral("VESKA"));
        QPainter painter(&writer);
        paintSideViewPage(painter, model, QSize(writer.width(), writer.height()), font);
    }
    return bytes;
}

QImage sideViewImage(const SideViewModel& model, const QFont& font) {
    // Expanding to at least 1×1 keeps the image non-empty when the model has not been resized yet.
    QImage image(model.ClientSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(SideViewColours::light().background);
    QPainter painter(&image);
    paintSideView(painter, model, SideViewColours::light(), font);
    return image;
}

void writeSideViewPdf(const SideViewModel& model, const QFont& font, const QString& path) {
    project::writeFileSafely(path, sideViewPdf(model, font));
}

void writeSideViewPng(const SideViewModel& model, const QFont& font, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed PNG encoding raises an EInOutError, and no file is written.
    if (!sideViewImage(model, font).save(&buffer, "PNG"))
        throw project::EInOutError(QStringLiteral("The picture could not be made."));
    project::writeFileSafely(path, bytes);
}

} // namespace veska::views
