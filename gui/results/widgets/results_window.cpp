/*
 * Shows the results of the project's last run: a heading sentence, a read-only table with one row
 * per diameter, three buttons that open that diameter's graphs, and an HTML list of outcome
 * sentences and run notes. showRun rereads the results into results_, and fill rebuilds every
 * widget from them. The table's row selection drives two things: updateButtons, which enables each
 * button through offer, and openGraph, which points the combined graphs at the selected row before
 * handing the plot to the opener callback. Graph definitions come from the document's Graphs() and
 * are looked up on each use rather than kept.
 */
#include "results/widgets/results_window.h"

#include "document/graph_availability.h"
#include "document/project_document.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace veska::results {

namespace {

// The names of the graphs, in the order of the document's graphs (the
// Graphics menu's).
const char* const graphNames[] = {
    "Ultimate Skin Friction vs Depth",        "Ultimate Tip Resistance vs Depth",
    "Ultimate Total Capacity vs Depth",       "ASD/LRFD Skin Friction vs Depth",
    "ASD/LRFD Tip Resistance vs Depth",       "ASD/LRFD Total Capacity vs Depth",
    "Combined Plots vs Depth (ultimate)",     "Combined Plots vs Depth (ASD/LRFD)",
    "Axial Load vs Settlement (averaged)",    "Axial Load vs Settlement (upper bound)",
    "Axial Load vs Settlement (lower bound)", "Combined Plots of Load vs Settlement"};

// Escapes the text so characters such as < or & show literally in the rich text.
QString paragraph(const QString& text) {
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

ResultsWindow::ResultsWindow(document::ProjectDocument& document, GraphOpener opener,
                             QWidget* parent)
    : QWidget(parent), document_(&document), openGraph_(std::move(opener)), heading_(new QLabel),
      table_(new QTableWidget), capacity_(new QPushButton(QStringLiteral("C&apacity vs Depth"))),
      design_(new QPushButton), settlement_(new QPushButton(QStringLiteral("&Load vs Settlement"))),
      messages_(new QTextBrowser) {
    setObjectName(QStringLiteral("ResultsWindow"));
    setWindowTitle(QStringLiteral("Results"));

    heading_->setWordWrap(true);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    table_->setObjectName(QStringLiteral("ResultsTable"));
    // The table is read-only and selects one whole row at a time, so a selection always names
    // exactly one diameter.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->setWordWrap(false);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->setToolTip(QStringLiteral("Select a diameter for its graphs (right click: every "
                                      "graph); Ctrl+C copies the table"));
    // Every selection change re-checks which graph buttons can open.
    connect(table_, &QTableWidget::itemSelectionChanged, this, &ResultsWindow::updateButtons);
    // The menu pops up at the click point, mapped from viewport coordinates to screen coordinates.
    connect(table_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QMenu* menu = graphMenu())
            menu->popup(table_->viewport()->mapToGlobal(at));
    });
    // The shortcut is scoped to the table widget, so Ctrl+C copies the table only while the table
    // has focus.
    auto* copyKey = new QShortcut(QKeySequence::Copy, table_);
    copyKey->setContext(Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, &ResultsWindow::copyTable);

    // Each button looks its graph definition up at click time. The settlement button also chooses
    // between two definitions then, since bound availability can change between runs.
    connect(capacity_, &QPushButton::clicked, this,
            [this] { openGraph(document_->Graphs().pltCombine); });
    connect(design_, &QPushButton::clicked, this,
            [this] { openGraph(document_->Graphs().pltCombineD); });
    connect(settlement_, &QPushButton::clicked, this, [this] { openGraph(settlementGraph()); });
    auto* copyButton = new QPushButton(QStringLiteral("C&opy Table"));
    copyButton->setToolTip(QStringLiteral("Copies the table as tab-separated text, for a "
                                          "spreadsheet"));
    connect(copyButton, &QPushButton::clicked, this, &ResultsWindow::copyTable);

    messages_->setObjectName(QStringLiteral("ResultsMessages"));
    // Links in the messages are not followed.
    messages_->setOpenLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Graphs of the selected diameter:")));
    buttons->addWidget(capacity_);
    buttons->addWidget(design_);
    buttons->addWidget(settlement_);
    buttons->addStretch(1);
    buttons->addWidget(copyButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    layout->addWidget(messages_, 1);

    // The first fill runs with no run status.
    showRun(std::nullopt);
}

QSize ResultsWindow::sizeHint() const {
    // The table's width is the sum of its columns plus both frames and a vertical scroll bar.
    int width = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < table_->columnCount(); ++c)
        width += table_->columnWidth(c);
    const QMargins margins = layout()->contentsMargins();
    // itemAt(2) is the button row, so the hint is never narrower than the buttons.
    width =
        std::max(width, layout()->itemAt(2)->sizeHint().width()) + margins.left() + margins.right();
    const int height = QWidget::sizeHint().height() + fontMetrics().lineSpacing() * 8;
    return {width, height};
}

void ResultsWindow::showRun(std::optional<int> status) {
    // The row index is remembered before the reread so the same diameter stays selected. Row 3
    // stays if the new table has at least 4 rows; otherwise row 0 is selected, and an empty table
    // clears the selection.
    const int selected = selectedDiameter();
    results_ = readRunResults(document_->Project().FileName, status);
    fill();
    selectDiameter(selected >= 0 && selected < table_->rowCount() ? selected : 0);
    // Called directly because selectRow emits no selection change when the same row is selected
    // again, yet the units, the LRFD wording and graph availability may have changed.
    updateButtons();
}

void ResultsWindow::fill() {
    heading_->setText(controlSentence(results_));
    // When there is no control sentence, the heading is hidden.
    heading_->setHidden(heading_->text().isEmpty());
    design_->setText(results_.lrfd() ? QStringLiteral("LRFD Capacity vs &Depth")
                                     : QStringLiteral("Allowable Capacity vs &Depth"));

    const QStringList headings = resultHeadings(results_);
    const QList<QStringList> rows = resultRows(results_);
    // clear drops all items and header labels; the column and row counts are then set from the new
    // results.
    table_->clear();
    table_->setColumnCount(int(headings.size()));
    table_->setHorizontalHeaderLabels(headings);
    table_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[r].size()); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // The table as high as its rows (a dozen at most), the messages below it.
    int height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    // The height covers the header, the frames and the first 12 rows. A 24-pixel header, 1-pixel
    // frames and 3 rows of 20 give 24+2+60 = 86. Above 12 rows the table scrolls and a scroll
    // bar's height is added; an empty table gets two text lines. The fixed height leaves the
    // window's spare room to the messages.
    for (int r = 0; r < table_->rowCount() && r < 12; ++r)
        height += table_->rowHeight(r);
    if (table_->rowCount() > 12 || table_->rowCount() == 0)
        height += table_->rowCount() == 0 ? fontMetrics().lineSpacing() * 2
                                          : table_->horizontalScrollBar()->sizeHint().height();
    table_->setFixedHeight(height);

    QString html;
    for (const QString& sentence : outcomeSentences(results_))
        html += QStringLiteral("<p><b>") + sentence.toHtmlEscaped() + QStringLiteral("</b></p>");
    if (!results_.notes.isEmpty()) {
        html += QStringLiteral("<p>The run notes say:</p><ul>");
        // Each note shows its kind name in bold, then the escaped sentence, then its count when
        // seen more than once, e.g. " (3 times)".
        for (const RunNote& note : results_.notes) {
            html += QStringLiteral("<li><b>") + kindName(note.kind) + QStringLiteral(":</b> ") +
                    note.sentence.toHtmlEscaped();
            if (note.count > 1)
                html += QStringLiteral(" (%1 times)").arg(note.count);
            html += QStringLiteral("</li>");
        }
        html += QStringLiteral("</ul>");
    } else if (results_.reportFound) {
        html += paragraph(QStringLiteral("The run notes hold no warning and no error."));
    }
    messages_->setHtml(html);
}

int ResultsWindow::selectedDiameter() const {
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    // With single selection, the top row of the first range is the selected row.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void ResultsWindow::selectDiameter(int index) {
    if (index >= 0 && index < table_->rowCount())
        table_->selectRow(index);
    else
        table_->clearSelection();
}

TGraphPlot& ResultsWindow::settlementGraph() {
    document::ResultGraphs& graphs = document_->Graphs();
    // The three curves of one diameter where the results have the bounds;
    // else the trend curves of every diameter.
    return document_->SettlementBoundsAvailable() ? graphs.pltCombinedSettle : graphs.pltAxial;
}

void ResultsWindow::offer(QPushButton* button, TGraphPlot& plot, const QString& what) {
    // The graph's own unavailability comes first; a missing selection is reported only when the
    // graph could otherwise open.
    QString reason = document::graphUnavailableReason(*document_, plot);
    if (reason.isEmpty() && selectedDiameter() < 0)
        reason = QStringLiteral("Select a diameter in the table first.");
    button->setEnabled(reason.isEmpty());
    // A disabled button explains why in its tooltip and status tip. An enabled button describes
    // its graph and has an empty status tip.
    button->setToolTip(reason.isEmpty() ? what : reason);
    button->setStatusTip(reason);
}

void ResultsWindow::updateButtons() {
    const int selected = selectedDiameter();
    // Column 0 holds the diameter: "1.5" with SI results gives "1.5 m". With nothing selected the
    // text is empty, but offer then disables every button and shows the selection reason instead.
    const QString diameter =
        selected >= 0 ? table_->item(selected, 0)->text() +
                            (results_.si() ? QStringLiteral(" m") : QStringLiteral(" ft"))
                      : QString();
    document::ResultGraphs& graphs = document_->Graphs();
    offer(capacity_, graphs.pltCombine,
          QStringLiteral("Side, tip and total ultimate capacity of the %1 shaft against depth")
              .arg(diameter));
    offer(design_, graphs.pltCombineD,
          QStringLiteral("Side, tip and total %1 of the %2 shaft against depth")
              .arg(results_.lrfd() ? QStringLiteral("LRFD resistance")
                                   : QStringLiteral("allowable capacity"),
                   diameter));
    offer(settlement_, settlementGraph(),
          document_->SettlementBoundsAvailable()
              ? QStringLiteral("Load against settlement of the %1 shaft: trend, upper and lower "
                               "bound")
                    .arg(diameter)
              : QStringLiteral("Load against settlement of every diameter (the %1 shaft among "
                               "them)")
                    .arg(diameter));
}

QMenu* ResultsWindow::graphMenu() {
    // Each call builds a fresh menu and deletes the previous one, so only one exists and it
    // reflects current availability; the window owns it as its parent.
    delete menu_;
    menu_ = new QMenu(this);
    menu_->setToolTipsVisible(true);
    const auto plots = document_->Graphs().all();
    const int selected = selectedDiameter();
    for (std::size_t i = 0; i < plots.size(); ++i) {
        TGraphPlot* plot = plots[i];
        // graphNames is read by position, one name for each entry of all().
        QAction* item = menu_->addAction(QString::fromLatin1(graphNames[i]));
        const QString reason = document::graphUnavailableReason(*document_, *plot);
        item->setEnabled(reason.isEmpty());
        item->setToolTip(reason.isEmpty() ? item->text() : reason);
        item->setStatusTip(reason);
        // The plot pointer is captured, so the action opens the same definition the menu was built
        // with.
        connect(item, &QAction::triggered, this, [this, plot] { openGraph(*plot); });
        // Separators after the third, sixth and eighth entries group the ultimate graphs, the
        // ASD/LRFD graphs, the two combined graphs and the settlement graphs.
        if (i == 2 || i == 5 || i == 7)
            menu_->addSeparator();
    }
    if (selected >= 0)
        menu_->setTitle(table_->item(selected, 0)->text());
    return menu_;
}

void ResultsWindow::openGraph(TGraphPlot& plot) {
    document::ResultGraphs& graphs = document_->Graphs();
    const int selected = selectedDiameter();
    // Only combined graphs take a diameter; with no selection, they keep the one set before.
    if (graphs.isCombined(plot) && selected >= 0)
        graphs.setCombinedDiameter(selected);
    // With an empty opener, the diameter change is the only effect.
    if (openGraph_)
        openGraph_(plot);
}

void ResultsWindow::copyTable() {
    // Built from results_, not from the table cells.
    QApplication::clipboard()->setText(resultsTabSeparated(results_));
}

} // namespace veska::results
