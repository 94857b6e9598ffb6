#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace veska::document {
class ProjectDocument;
}

namespace veska::results {

// The program's read-only viewer of a run's text files (the report, the
// run notes, the project file), for users without a text editor of their
// own: monospaced so the report's columns stay aligned, never wrapped, with
// find (Ctrl+F, F3, Shift+F3), a list of the report's sections to jump to,
// copy, print and save as PDF. It reads the file again after every run.
class ReportViewer : public QWidget {
    Q_OBJECT

  public:
    ReportViewer(document::ProjectDocument& document, const QString& path,
                 QWidget* parent = nullptr);

    const QString& path() const { return path_; }
    const QStringList& lines() const { return lines_; }
    // Reads the file again, keeping the place shown.
    void reload();

    // Finds the text of the find field after the cursor (before it when
    // `backward`), from the other end when the end is reached; false when
    // the text is nowhere.
    bool findNext(bool backward = false);
    // Shows the section `index` of the list at the top of the text.
    void goToSection(int index);
    // The selected text, or the whole file when nothing is selected, onto
    // the clipboard.
    void copy();
    void print();
    void saveAsPdf();

    // Room for the sections and a report line of 84 characters.
    QSize sizeHint() const override;

    QPlainTextEdit& text() { return *text_; }
    QLineEdit& findField() { return *find_; }
    QTreeWidget& sectionList() { return *sections_; }
    // The first line shown at the top of the text.
    int firstShownLine() const;

  private:
    void showSection(QTreeWidgetItem* item);
    void startFind();
    int sectionsWidth() const;
    // A title for the window, the print job and the PDF: "Report - pier.vko".
    QString title() const;
    void writePdf(const QString& dialogTitle);

    QString path_;
    QStringList lines_;
    QPlainTextEdit* text_;
    QLineEdit* find_;
    QLabel* findStatus_;
    QTreeWidget* sections_;
};

} // namespace veska::results
