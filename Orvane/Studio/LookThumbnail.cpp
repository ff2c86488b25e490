/*
 * Asks for a picture when the widget is shown or its look changes on screen, and paints the newest
 * finished one over a faint backdrop. Every request passes through start(), and paintEvent only
 * draws what has already arrived.
 */
#include "Orvane/Studio/LookThumbnail.h"

#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Studio/LookPreviews.h"

#include <QPainter>

namespace orvane {

LookThumbnail::LookThumbnail(EditorDocument* document, std::optional<BrandPreset> look, QWidget* parent)
    : QWidget(parent), document_(document), look_(std::move(look)) {}

void LookThumbnail::setLook(std::optional<BrandPreset> look) {
    if (look == look_) return;
    look_ = std::move(look);
    if (isVisible()) start();
}

void LookThumbnail::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // started_ is needed beside startedFor_: for a bare look both optionals are empty and would
    // compare equal before the first drawing.
    if (!started_ || startedFor_ != look_) start();
}

void LookThumbnail::start() {
    if (!document_) return;
    started_ = true;
    startedFor_ = look_;
    const std::uint64_t request = ++request_;
    renderLookPreview(look_, *document_, previewSize, this, [this, request](std::optional<QImage> picture) {
        if (request != request_) return;
        image_ = std::move(picture);
        update();
        emit imageChanged();
    });
}

void LookThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor backdrop = palette().color(QPalette::WindowText);
    backdrop.setAlphaF(0.06f);
    painter.fillRect(rect(), backdrop);
    if (!image_ || image_->isNull()) return;
    // A 360 by 180 picture in a 180 by 120 widget becomes 180 by 90, with 15 left above and below.
    QSizeF fitted = QSizeF(image_->size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), fitted);
    target.moveCenter(QRectF(rect()).center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *image_);
}

} // namespace orvane
