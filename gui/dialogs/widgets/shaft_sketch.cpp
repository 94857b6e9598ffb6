#include "dialogs/widgets/shaft_sketch.h"

#include "dialogs/jpeg_image.h"

#include <QFile>
#include <QPainter>

// The picture is compiled into the widgets library, a static library, so it
// is registered by hand (outside any namespace, as the resource compiler's
// function lives in the global one).
static void registerDialogPictures() {
    Q_INIT_RESOURCE(dialog_pictures);
}

namespace veska {

namespace {

// The picture is drawn at twice the size it is shown at, so it stays sharp
// on screens of high resolution.
constexpr qreal pictureScale = 2;
constexpr int cardPadding = 6;
// Shown when the picture cannot be read.
constexpr QSize missingPictureSize(260, 300);

QImage readSketch() {
    registerDialogPictures();
    QFile file(QStringLiteral(":/dialogs/shaft_sketch.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImage image = dialogs::decodeJpeg(file.readAll());
    image.setDevicePixelRatio(pictureScale);
    return image;
}

} // namespace

ShaftSketch::ShaftSketch(QWidget* parent) : QWidget(parent), image_(readSketch()) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ShaftSketch::sizeHint() const {
    const QSize picture =
        image_.isNull() ? missingPictureSize : (image_.deviceIndependentSize().toSize());
    return picture + QSize(2 * cardPadding, 2 * cardPadding);
}

void ShaftSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // A light card whatever the theme, as the picture itself is light.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QColor(190, 190, 190));
    painter.setBrush(QColor(252, 252, 250));
    painter.drawRoundedRect(card, 4, 4);
    const QRect inside = rect().adjusted(cardPadding, cardPadding, -cardPadding, -cardPadding);
    if (image_.isNull()) {
        painter.setPen(QColor(90, 90, 90));
        painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("(The sketch of the shaft could not be read.)"));
        return;
    }
    painter.drawImage(inside, image_);
}

} // namespace veska
