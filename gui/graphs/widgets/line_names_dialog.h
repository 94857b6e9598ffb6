#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace veska::graphs {

// The legend names dialog: the names of all curves of a graph, one of
// which at a time is edited. A name may not be empty.
class TfrmLineNames : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmLineNames(const QStringList& names, QWidget* parent = nullptr);

    // The names as the list holds them (read after the dialog closed).
    QStringList names() const;

    QLabel* label1;
    QListWidget* lbLines;
    QLabel* label2;
    QLineEdit* edLine;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void done(int result) override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showSelected();
    // The edit's text replaces the selected name; an empty text is refused.
    void takeEdit();
    void arrange();
};

} // namespace veska::graphs
