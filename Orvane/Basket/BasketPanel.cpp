#include "Orvane/Basket/BasketPanel.h"

#include "LayerKit/Geometry/RoundedRect.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QEvent>

namespace orvane {

BasketPanel::BasketPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      translucent_(compositingManagerRuns()) {
    if (translucent_) setAttribute(Qt::WA_TranslucentBackground);
    // How tools and the window manager know it.
    setWindowTitle(QStringLiteral("Orvane basket"));
}

void BasketPanel::makeKeyAndOrderFront() {
    show();
    raise();
    activateWindow();
    // A window manager may keep the keyboard where it was for a tool window: asked as a pager would.
    X11Windows::activate(static_cast<X11Windows::WindowID>(winId()));
}

bool BasketPanel::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) emit resignedKey();
    return QWidget::event(event);
}

void BasketPanel::showEvent(QShowEvent* event) {
    // Before the window is mapped: the window manager reads the states as it takes the window.
    X11Windows::keepAboveOnEveryDesktop(static_cast<X11Windows::WindowID>(winId()));
    QWidget::showEvent(event);
}

void BasketPanel::resizeEvent(QResizeEvent* event) {
    // Without a compositing manager the corners outside the glass would show the opaque window.
    if (!translucent_) setMask(QRegion(layerkit::roundedRectPath(rect(), cornerRadius).toFillPolygon().toPolygon()));
    QWidget::resizeEvent(event);
}

} // namespace orvane
