#include "results/text_pages.h"
#include "test_application.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <gtest/gtest.h>

// A report on pages: its widest line fits the page's width, in a size as
// large as that allows (10 pt at most), upright unless the text would be
// too small that way.
namespace {

using veska::results::chooseTextOrientation;
using veska::results::textPageLayout;
using veska::results::textPdf;

QFont monospaced() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFixedPitch(true);
    return font;
}

QStringList report(int columns, int lines) {
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text.append(QString(columns, u'8'));
    return text;
}

class TextPagesTest : public ::testing::Test {
  protected:
    veska::test::ApplicationReady ready;
};

TEST_F(TextPagesTest, TheWidestLineFitsThePageWidth) {
    QPdfWriter writer(QStringLiteral("/dev/null"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    const QRectF page = writer.pageLayout().paintRectPixels(writer.logicalDpiX()).toRectF();
    for (const int columns : {20, 78, 132, 200}) {
        const QStringList lines = report(columns, 130);
        const auto layout =
            textPageLayout(lines, monospaced(), writer, page.width(), page.height());
        QFont font = monospaced();
        font.setPointSizeF(layout.pointSize);
        const qreal width = QFontMetricsF(font, &writer).horizontalAdvance(lines.first());
        EXPECT_LE(width, page.width()) << columns;
        EXPECT_LE(layout.pointSize, 10) << columns;
        if (columns <= 78) // a report's lines: its normal size
            EXPECT_EQ(layout.pointSize, 10) << columns;
        else // as large as fits: a quarter point more would not
            EXPECT_GT(width, page.width() * layout.pointSize / (layout.pointSize + 0.5));
        EXPECT_EQ(layout.pages, (130 + layout.linesPerPage - 1) / layout.linesPerPage);
    }
    // Below 4 pt nothing is readable: a wider line is cut at the margin.
    EXPECT_EQ(
        textPageLayout(report(400, 1), monospaced(), writer, page.width(), page.height()).pointSize,
        4);
}

TEST_F(TextPagesTest, LongLinesTurnThePageToLandscape) {
    QPdfWriter writer(QStringLiteral("/dev/null"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    chooseTextOrientation(writer, report(78, 10), monospaced());
    EXPECT_EQ(writer.pageLayout().orientation(), QPageLayout::Portrait);
    chooseTextOrientation(writer, report(150, 10), monospaced());
    EXPECT_EQ(writer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(TextPagesTest, APdfHoldsEveryPage) {
    const QByteArray pdf = textPdf(report(78, 250), QStringLiteral("Report - pier.vko"),
                                   monospaced(), QPageSize(QPageSize::A4));
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const auto pages =
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
    EXPECT_GE(pages, 4); // 250 lines at 10 pt: about 60 a page
}

} // namespace
