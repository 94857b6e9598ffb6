#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace veska::graphs {

// The active curves dialog: every curve of a graph with a flag telling
// whether it is listed (shown in the legend and the window's menu).
class TfrmActiveLines : public QDialog {
    Q_OBJECT

  public:
    // The flag texts: " yes : " for a listed curve, " no  : " otherwise.
    static const QString yesFlag;
    static const QString noFlag;

    TfrmActiveLines(const QStringList& names, const QStringList& flags, QWidget* parent = nullptr);

    // The flags as the list holds them.
    QStringList flags() const;

    QLabel* label1;
    QLabel* lblActive;
    QLabel* lblCurve;
    QListWidget* lbLines;
    QPushButton* btnToggleSelected;
    QPushButton* btnActivateAll;
    QPushButton* btnDesactivateAll;
    QPushButton* btnOK;
    QPushButton* btnCancel;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void toggle(int row);
    void toggleSelected();
    void setAll(const QString& flag);
    void rewrite(int row);
    void arrange();

    QStringList names_;
    QStringList flags_;
};

} // namespace veska::graphs
