#include "Orvane/Floating/FloatingLanternPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvane {

FloatingLanternPanel::FloatingLanternPanel(const LanternID& id, const QImage& image, QSize originalSize)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      id_(id), image_(image) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(tr("Floating Lantern"));
    const QSize natural = originalSize.isValid() && !originalSize.isEmpty() ? originalSize : image.size();
    resize(natural.scaled(QSize(longestSide, longestSide), Qt::KeepAspectRatio).expandedTo(QSize(40, 40)));
}

void FloatingLanternPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rect(), 8, 8);
    painter.setClipPath(shape);
    painter.drawImage(rect(), image_);
}

void FloatingLanternPanel::mousePressEvent(QMouseEvent* event) { grab_ = event->position().toPoint(); }

void FloatingLanternPanel::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - grab_);
}

void FloatingLanternPanel::mouseDoubleClickEvent(QMouseEvent*) { close(); }

void FloatingLanternPanel::closeEvent(QCloseEvent* event) {
    auto done = std::move(onClose);
    onClose = [] {};
    if (done) done();
    QWidget::closeEvent(event);
}

} // namespace orvane
