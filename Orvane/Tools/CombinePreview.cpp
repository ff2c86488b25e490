/*
 * Holds at most one image and paints from it: setImage stores it, toggles the spinner and
 * schedules a repaint. The scale is worked out at paint time, so a resize needs no new image.
 */
#include "Orvane/Tools/CombinePreview.h"

#include "Orvane/Tools/BusySpinner.h"

#include <QPainter>
#include <QPainterPath>

namespace orvane {

CombinePreview::CombinePreview(QWidget* parent) : QWidget(parent), spinner_(new BusySpinner(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CombinePreview::setImage(std::optional<QImage> image) {
    image_ = std::move(image);
    spinner_->setVisible(!image_);
    update();
}

void CombinePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QColor plate = palette().color(QPalette::WindowText);
    plate.setAlphaF(0.05);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(rounded, plate);
    if (!image_ || image_->isNull()) return;
    // The smaller ratio keeps the whole picture inside, and small pictures are enlarged too:
    // 200x100 in a 600x400 area gives min(3, 4) = 3, drawn 600x300 at (0, 50).
    const double scale = std::min(width() / double(image_->width()), height() / double(image_->height()));
    const QSizeF shown(image_->width() * scale, image_->height() * scale);
    painter.drawImage(QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown), *image_);
}

void CombinePreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    spinner_->move((width() - spinner_->width()) / 2, (height() - spinner_->height()) / 2);
}

} // namespace orvane
