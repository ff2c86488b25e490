/*
 * Animates from the window's present opacity, as no start value is set; the window owns the
 * animation, so if it is destroyed first, `done` never runs.
 */
#include "Orvane/Strip/FadeWindow.h"

#include <QPropertyAnimation>
#include <QWidget>

namespace orvane {

void fadeWindow(QWidget& window, double to, int milliseconds, std::function<void()> done) {
    auto* animation = new QPropertyAnimation(&window, "windowOpacity", &window);
    animation->setDuration(milliseconds);
    animation->setEndValue(to);
    if (done) QObject::connect(animation, &QPropertyAnimation::finished, &window, std::move(done));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace orvane
