#pragma once

#include <QImage>
#include <QWidget>

namespace veska {

// The sketch of a belled and a straight shaft in soil with the dimensions
// B, Bb, Ang, Lue and Lle, on a light card that keeps it readable in a dark
// theme. The picture is a JPEG kept in the program's resources.
class ShaftSketch : public QWidget {
    Q_OBJECT

  public:
    explicit ShaftSketch(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
};

} // namespace veska
