/*
 * Lays a text file out on pages and paints it to a printer or into a PDF. textPageLayout picks one
 * font size for the whole text from the width of its longest line, then works out how many lines
 * fit on a page. chooseTextOrientation sets the page orientation by comparing those sizes upright
 * and across. It must run before paintTextPages, which recomputes the layout from the device's
 * current page. textPdf chains these steps onto an in-memory PDF writer.
 */
#include "results/text_pages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace veska::results {

namespace {

constexpr qreal largestSize = 10;
constexpr qreal smallestSize = 4;
// Landscape is considered only when the upright size falls below this.
constexpr qreal readableSize = 8;

// The longest line by characters: in a monospaced font also the widest.
QString longestLine(const QStringList& lines) {
    // Only a strictly longer line replaces the kept one, so among lines of equal length the first
    // wins.
    QString longest;
    for (const QString& line : lines)
        if (line.size() > longest.size())
            longest = line;
    return longest;
}

QFont sized(QFont font, qreal points) {
    font.setPointSizeF(points);
    return font;
}

// The heading of a page takes two lines of the text's size.
constexpr int headingLines = 2;

// Callers use only the width and height of this rectangle, in the device's own pixels.
QRectF paintRect(QPagedPaintDevice& device) {
    return device.pageLayout().paintRectPixels(device.logicalDpiX()).toRectF();
}

} // namespace

TextPageLayout textPageLayout(const QStringList& lines, const QFont& font, QPaintDevice& device,
                              qreal width, qreal height) {
    TextPageLayout layout;
    const QString longest = longestLine(lines);
    const auto widthAt = [&](qreal points) {
        return QFontMetricsF(sized(font, points), &device).horizontalAdvance(longest);
    };
    qreal points = largestSize;
    const qreal widest = widthAt(points);
    // The first guess scales 10 pt by the ratio of widths, rounded down to a quarter point and not
    // below 4 pt: a widest line of 1200 pixels on a 900-pixel page gives 7.5 pt. The widest > 0
    // check keeps an empty text from dividing by zero.
    if (widest > width && widest > 0)
        points = std::max(smallestSize, std::floor(points * width / widest * 4) / 4);
    // Text width does not scale exactly with size, so quarter-point steps confirm the fit. At 4 pt
    // the loop stops even if the line is still too wide.
    while (points > smallestSize && widthAt(points) > width)
        points -= 0.25;
    layout.pointSize = points;
    const qreal spacing = QFontMetricsF(sized(font, points), &device).lineSpacing();
    // Two lines of each page go to the heading, and at least one text line per page is kept.
    layout.linesPerPage = std::max(1, int(height / spacing) - headingLines);
    // Ceiling division: 130 lines at 60 per page give 3 pages. An empty text still gives one page.
    layout.pages =
        std::max<int>(1, int((lines.size() + layout.linesPerPage - 1) / layout.linesPerPage));
    return layout;
}

void chooseTextOrientation(QPagedPaintDevice& device, const QStringList& lines, const QFont& font) {
    const auto sizeIn = [&](QPageLayout::Orientation orientation) {
        device.setPageOrientation(orientation);
        const QRectF rect = paintRect(device);
        return textPageLayout(lines, font, device, rect.width(), rect.height()).pointSize;
    };
    const qreal upright = sizeIn(QPageLayout::Portrait);
    // The landscape size is measured only when upright falls below 8 pt. The page is left in
    // landscape only when that size is larger.
    if (upright < readableSize && sizeIn(QPageLayout::Landscape) > upright)
        return; // left in landscape
    // Restores portrait, which sizeIn may have left as landscape.
    device.setPageOrientation(QPageLayout::Portrait);
}

bool paintTextPages(QPagedPaintDevice& device, const QStringList& lines, const QString& title,
                    const QFont& font) {
    const QRectF rect = paintRect(device);
    // Uses the orientation the device has now, so chooseTextOrientation must come first.
    const TextPageLayout layout = textPageLayout(lines, font, device, rect.width(), rect.height());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QFont text = sized(font, layout.pointSize);
    const QFontMetricsF metrics(text, &device);
    const qreal spacing = metrics.lineSpacing();
    for (int page = 0; page < layout.pages; ++page) {
        if (page > 0 && !device.newPage())
            return false;
        painter.setFont(text);
        painter.setPen(Qt::black);
        const QString number = QStringLiteral("Page %1 of %2").arg(page + 1).arg(layout.pages);
        const qreal numberWidth = metrics.horizontalAdvance(number);
        // The page number sits right-aligned at the top, its baseline one ascent down.
        painter.drawText(QPointF(rect.width() - numberWidth, metrics.ascent()), number);
        painter.drawText(
            QRectF(0, 0, rect.width() - numberWidth - metrics.averageCharWidth(), spacing),
            Qt::AlignLeft | Qt::AlignTop,
            metrics.elidedText(title, Qt::ElideMiddle, rect.width() * 0.7));
        // The rule falls within the two heading lines, 1.4 line spacings down.
        const qreal rule = spacing * 1.4;
        painter.drawLine(QPointF(0, rule), QPointF(rect.width(), rule));
        // Text lines start below the two heading lines, each baseline one ascent below the top of
        // its line.
        const int first = page * layout.linesPerPage;
        const int last = std::min<int>(int(lines.size()), first + layout.linesPerPage);
        for (int i = first; i < last; ++i)
            painter.drawText(QPointF(0, spacing * (headingLines + i - first) + metrics.ascent()),
                             lines[i]);
    }
    return painter.end();
}

QByteArray textPdf(const QStringList& lines, const QString& title, const QFont& font,
                   const QPageSize& paper) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("VESKA"));
        // Sets 15 mm margins on each side. The page starts upright until chooseTextOrientation
        // decides.
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        chooseTextOrientation(writer, lines, font);
        // A paint failure gives an empty array instead of a partial document.
        if (!paintTextPages(writer, lines, title, font))
            return {};
    }
    return buffer.data();
}

} // namespace veska::results
