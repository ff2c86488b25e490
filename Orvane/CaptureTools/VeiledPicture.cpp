/*
 * Lays one picture over another and fades the upper one out while the pointer rests on the view.
 * Entering starts the single-shot wait_, whose timeout goes through revealNow to fadeTo; leaving
 * stops the wait and fades back only if a reveal had begun. The running fade writes topOpacity_,
 * from which paintEvent takes the top picture's opacity.
 */
#include "Orvane/CaptureTools/VeiledPicture.h"

#include "Orvane/Layers/ImageFilling.h"
#include "LayerKit/Geometry/RoundedRect.h"

#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>


namespace orvane {

VeiledPicture::VeiledPicture(QWidget* parent)
    : QWidget(parent), wait_(new QTimer(this)), fade_(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_Hover);
    wait_->setSingleShot(true);
    wait_->setInterval(revealDelayMs);
    connect(wait_, &QTimer::timeout, this, &VeiledPicture::revealNow);
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        topOpacity_ = value.toDouble();
        update();
    });
}

void VeiledPicture::setPictures(std::optional<QImage> image, std::optional<QImage> reveal) {
    image_ = std::move(image);
    reveal_ = std::move(reveal);
    wait_->stop();
    // Stopped before the opacity is reset: a fade still running would overwrite it at its next
    // step.
    fade_->stop();
    revealed_ = false;
    topOpacity_ = 1;
    // The pointer may already rest here: the new clear picture waits its own 0.15 s.
    if (hovering_ && reveal_) wait_->start();
    update();
}

void VeiledPicture::setPlaceholder(Placeholder placeholder) {
    placeholder_ = std::move(placeholder);
    update();
}

void VeiledPicture::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    update();
}

void VeiledPicture::enterEvent(QEnterEvent* event) {
    hovering_ = true;
    // Passing over quickly reveals nothing: the pointer has to rest.
    if (reveal_) wait_->start();
    QWidget::enterEvent(event);
}

void VeiledPicture::leaveEvent(QEvent* event) {
    hovering_ = false;
    wait_->stop();
    if (revealed_) {
        revealed_ = false;
        fadeTo(1, veilFadeMs);
    }
    QWidget::leaveEvent(event);
}

void VeiledPicture::revealNow() {
    if (!hovering_ || !reveal_) return;
    // Set as the fade begins, not when it ends, so a pointer that leaves halfway still brings the
    // veil back.
    revealed_ = true;
    fadeTo(0, revealFadeMs);
}

void VeiledPicture::fadeTo(double opacity, int milliseconds) {
    fade_->stop();
    // Starting from the present opacity keeps a reversed fade from jumping: if the pointer leaves
    // at 0.4, the veil goes from 0.4 to 1, still over the full duration.
    fade_->setStartValue(topOpacity_);
    fade_->setEndValue(opacity);
    fade_->setDuration(milliseconds);
    fade_->start();
}

void VeiledPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = rect();
    if (cornerRadius_ > 0) painter.setClipPath(layerkit::roundedRectPath(box, cornerRadius_));
    if (reveal_) drawImageFilling(painter, *reveal_, box);
    // The top picture fades only when there is something beneath it.
    painter.setOpacity(reveal_ ? topOpacity_ : 1);
    if (image_) drawImageFilling(painter, *image_, box);
    else if (placeholder_) placeholder_(painter, box);
}

} // namespace orvane
