#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace veska::graphs {

// The graph title dialog: the title's text and whether it stands above
// or below the plot.
class TfrmGraphCaption : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmGraphCaption(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    bool onTop() const;
    void setOnTop(bool top);

    QLineEdit* edtCaption;
    QRadioButton* rbTop;
    QRadioButton* rbBottom;
    QPushButton* btnOK;
};

} // namespace veska::graphs
