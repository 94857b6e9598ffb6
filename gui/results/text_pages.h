#pragma once

#include <QByteArray>
#include <QFont>
#include <QPageSize>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPaintDevice;

// A text file (a report, the run notes) on paper or in a PDF file: in a
// monospaced font whose size lets the widest line fit the page's width, so
// the report's columns stay aligned and nothing is cut; the page turns to
// landscape when that lets the text be printed larger than it could be
// upright at a readable size.
namespace veska::results {

// How the lines go onto pages of one size and orientation.
struct TextPageLayout {
    qreal pointSize = 10;
    int linesPerPage = 1;
    int pages = 1;
};

// The largest size up to 10 pt (and at least 4 pt) at which the widest of
// `lines` in `font` fits `width` device pixels of `device`, and the lines
// that fit `height` below the page heading.
TextPageLayout textPageLayout(const QStringList& lines, const QFont& font, QPaintDevice& device,
                              qreal width, qreal height);

// Turns the device's page to landscape when the lines would be printed
// below 8 pt upright and larger across; else upright.
void chooseTextOrientation(QPagedPaintDevice& device, const QStringList& lines, const QFont& font);

// Paints the lines page after page onto `device`, each page headed by
// `title` and its number. False when the device cannot be painted on.
bool paintTextPages(QPagedPaintDevice& device, const QStringList& lines, const QString& title,
                    const QFont& font);

// The lines as a PDF document on `paper`; empty when it could not be made.
QByteArray textPdf(const QStringList& lines, const QString& title, const QFont& font,
                   const QPageSize& paper);

} // namespace veska::results
