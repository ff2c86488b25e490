/*
 * Draws a ring of fading spokes and moves the fade on by one spoke at each timer tick. The timer
 * runs between the show and hide events, and each tick only advances the step and asks for a
 * repaint.
 */
#include "Orvane/Tools/BusySpinner.h"

#include <QPainter>

#include <algorithm>

namespace orvane {
namespace {

constexpr int spokes = 12;

} // namespace

BusySpinner::BusySpinner(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Whole milliseconds: 1000 / 12 gives 83, so twelve steps make a full turn in about a second.
    turn_.setInterval(1000 / spokes);
    connect(&turn_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % spokes;
        update();
    });
}

void BusySpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal radius = std::min(width(), height()) / 2.0;
    QColor ink = palette().color(QPalette::WindowText);
    for (int i = 0; i < spokes; ++i) {
        // The spoke at the turning step is darkest; those behind it fade.
        ink.setAlphaF(0.15 + 0.85 * ((i - step_ + spokes) % spokes) / double(spokes - 1));
        painter.setPen(QPen(ink, radius / 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.85));
        // Rotations add up, 30 degrees a spoke around the translated centre, so the same upright
        // line serves for all twelve.
        painter.rotate(360.0 / spokes);
    }
}

void BusySpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn_.start();
}

void BusySpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The step is kept, so a spinner shown again goes on from where it stood.
    turn_.stop();
}

} // namespace orvane
