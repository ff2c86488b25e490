/*
 * Shows two images in one shared frame, as a split view, an overlay or a ready-made difference
 * image. The frame comes from the first image and the widget size, and painting, partial updates
 * and mouse handling all compute it afresh, so they agree after a resize. Dragging does not move
 * the divider itself: mouseMoveEvent emits splitDragged, and split_ changes only when setSplit is
 * called with the new value.
 */
#include "Orvane/Tools/CompareCanvas.h"

#include "Orvane/Tools/BusySpinner.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// How far a press may start beside the 2-point divider and still take it.
constexpr double grabReach = 8;
// The movement after which a press on the divider becomes a drag.
constexpr double dragStart = 10;

} // namespace

CompareCanvas::CompareCanvas(QImage before, QImage after, QWidget* parent)
    : QWidget(parent), before_(std::move(before)), after_(std::move(after)), spinner_(new BusySpinner(this)) {
    spinner_->hide();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CompareCanvas::setMode(CompareMode mode) {
    mode_ = mode;
    // The spinner depends on both the mode and the difference image, so setDifference calls this
    // method again with the current mode to refresh it.
    spinner_->setVisible(mode_ == CompareMode::difference && !difference_);
    update();
}

void CompareCanvas::setSplit(double split) {
    if (split_ == split) return;
    split_ = split;
    // Repaints only the frame, widened by 4: at split 0 or 1 the line and its shadow reach 3
    // points past the edge.
    if (mode_ == CompareMode::slider) update(frame().toAlignedRect().adjusted(-4, -4, 4, 4));
}

void CompareCanvas::setOpacity(double opacity) {
    if (opacity_ == opacity) return;
    opacity_ = opacity;
    if (mode_ == CompareMode::onion) update(frame().toAlignedRect());
}

void CompareCanvas::setDifference(std::optional<QImage> difference) {
    difference_ = std::move(difference);
    setMode(mode_);
}

QRectF CompareCanvas::frame() const {
    // The minimum of 1 keeps the divisions defined for a null image. A 400x200 image in a 1000x800
    // widget gets scale 2.5 and a frame of 1000x500 at (0, 150).
    const double bw = std::max(1, before_.width()), bh = std::max(1, before_.height());
    const double scale = std::min(width() / bw, height() / bh);
    const QSizeF shown(bw * scale, bh * scale);
    return {QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown};
}

QRectF CompareCanvas::fitted(const QImage& image, const QRectF& frame) const {
    if (image.isNull()) return frame;
    // Keeps the image's own shape inside the frame: 100x100 in a 1000x500 frame is scaled by 5 and
    // centred, leaving 250 free on each side.
    const double scale = std::min(frame.width() / image.width(), frame.height() / image.height());
    const QSizeF shown(image.width() * scale, image.height() * scale);
    return {frame.center() - QPointF(shown.width() / 2, shown.height() / 2), shown};
}

void CompareCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shown = frame();
    switch (mode_) {
    case CompareMode::slider: {
        painter.drawImage(fitted(before_, shown), before_);
        const double divider = shown.left() + split_ * shown.width();
        painter.save();
        // The clip limits the second image to the right of the divider; save and restore keep it
        // from cutting off the line drawn next.
        painter.setClipRect(QRectF(QPointF(divider, shown.top()), shown.bottomRight()));
        painter.drawImage(fitted(after_, shown), after_);
        painter.restore();
        // A soft shadow, then the white line, so it shows on light and dark pictures alike.
        const QRectF line(divider - 1, shown.top(), 2, shown.height());
        // The wider, fainter rectangle goes first with alpha 28, then the narrower one with alpha
        // 42 on top, so the shadow darkens towards the line.
        for (int spread = 2; spread >= 1; --spread) {
            painter.fillRect(line.adjusted(-spread, -spread, spread, spread), QColor(0, 0, 0, int(255 * 0.33 / (spread + 1))));
        }
        painter.fillRect(line, Qt::white);
        break;
    }
    case CompareMode::onion:
        painter.drawImage(fitted(before_, shown), before_);
        painter.setOpacity(opacity_);
        painter.drawImage(fitted(after_, shown), after_);
        break;
    case CompareMode::difference:
        if (difference_) painter.drawImage(fitted(*difference_, shown), *difference_);
        break;
    }
}

void CompareCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSpinner();
}

void CompareCanvas::placeSpinner() {
    spinner_->move((width() - spinner_->width()) / 2, (height() - spinner_->height()) / 2);
}

void CompareCanvas::mousePressEvent(QMouseEvent* event) {
    const QRectF shown = frame();
    const double divider = shown.left() + split_ * shown.width();
    // A press elsewhere goes to the base class and leaves pressedAt_ empty, which makes the move
    // and release handlers ignore the rest of that gesture.
    if (mode_ != CompareMode::slider || event->button() != Qt::LeftButton || std::abs(event->position().x() - divider) > grabReach ||
        event->position().y() < shown.top() || event->position().y() > shown.bottom())
        return QWidget::mousePressEvent(event);
    pressedAt_ = event->position();
    splitAtPress_ = split_;
    dragging_ = false;
}

void CompareCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_) return QWidget::mouseMoveEvent(event);
    const QPointF moved = event->position() - *pressedAt_;
    if (!dragging_ && std::hypot(moved.x(), moved.y()) < dragStart) return;
    dragging_ = true;
    // The divider follows the pointer from where it was taken; the pointer leaving the picture
    // stops it at the edge.
    const double width = std::max(1.0, frame().width());
    // Measured from the press, not the last move, so steps do not add up errors: from 0.5, moving
    // 200 across a width of 1000 gives 0.7.
    emit splitDragged(std::clamp(splitAtPress_ + moved.x() / width, 0.0, 1.0));
}

void CompareCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressedAt_) return QWidget::mouseReleaseEvent(event);
    pressedAt_.reset();
    dragging_ = false;
}

} // namespace orvane
