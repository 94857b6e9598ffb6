#pragma once

#include <QDialog>
#include <QImage>

class QPushButton;
class QRadioButton;

namespace veska {
class TDataEdit;
}

namespace veska::graphs {

// The save attributes dialog: the size of a graph's picture in inches and
// its pixels per inch. OK makes the picture of that size; when it cannot
// be made the dialog ends with Aborted.
class TdlgFormat : public QDialog {
    Q_OBJECT

  public:
    static constexpr int Aborted = 3;

    explicit TdlgFormat(QWidget* parent = nullptr);

    // The picture made by OK: white, sized, with its pixels per inch.
    const QImage& bitmap() const { return bitmap_; }
    int pixelsPerInch() const;

    TDataEdit* deHeight;
    TDataEdit* deWidth;
    TDataEdit* dePPI;
    QRadioButton* rbBlackWhite;
    QRadioButton* rb16Colors;
    QRadioButton* rb256Colors;
    QRadioButton* rbHighColor;
    QRadioButton* rbTrueColor;
    QPushButton* btnOK;
    QPushButton* btnCancel;

  private:
    void takeSize();

    QImage bitmap_;
};

// The pixels of a picture `inches` long at `pixelsPerInch`; -1 when that
// is more than any picture can have.
int picturePixels(double inches, double pixelsPerInch);

} // namespace veska::graphs
