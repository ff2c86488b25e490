#include "Orvane/Layers/GlassBackground.h"

#include "LayerKit/Geometry/RoundedRect.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"

#include <QPainter>

namespace orvane {

GlassBackground::GlassBackground(double cornerRadius, QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius), translucent_(compositingManagerRuns()) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void GlassBackground::setCornerRadius(double radius) {
    if (cornerRadius_ == radius) return;
    cornerRadius_ = radius;
    update();
}

QColor GlassBackground::fill(bool translucent) {
    // The heads-up-display material: a near-black with a breath of blue.
    return translucent ? QColor::fromRgbF(0.11f, 0.11f, 0.13f, 0.78f) : QColor::fromRgbF(0.15f, 0.15f, 0.17f, 1);
}

QColor GlassBackground::border() { return QColor::fromRgbF(1, 1, 1, 0.3f); }

void GlassBackground::showEvent(QShowEvent* event) {
    // A compositing manager may have started or stopped since the glass was made.
    translucent_ = compositingManagerRuns();
    QWidget::showEvent(event);
}

void GlassBackground::paint(QPainter& painter, const QRectF& box, double cornerRadius, bool translucent) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The hairline lies inside the box.
    const QPainterPath outline = layerkit::roundedRectPath(box.adjusted(0.25, 0.25, -0.25, -0.25), cornerRadius);
    painter.fillPath(outline, fill(translucent));
    painter.strokePath(outline, QPen(border(), 0.5));
    painter.restore();
}

void GlassBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), cornerRadius_, translucent_);
}

} // namespace orvane
