/*
 * A window over one screen that lets the pointer through. The screen's name, its frame and the
 * answer on translucency are taken once, in the constructor, and not followed afterwards, so the
 * owner asks fits() and makes a new window when it says no.
 */
#include "Orvane/Strip/OverlayWindow.h"

#include "Orvane/Layers/LayerView.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QScreen>

namespace orvane {

OverlayWindow::OverlayWindow(const QScreen& screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
      screenName_(screen.name()), frame_(screen.geometry()), translucent_(compositingManagerRuns()),
      content_(new LayerView(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Orvane overlay"));
    setGeometry(frame_);
    content_->setObjectName(QStringLiteral("overlay"));
    content_->setGeometry(0, 0, frame_.width(), frame_.height());
}

OverlayWindow::~OverlayWindow() = default;

bool OverlayWindow::fits(const QScreen& screen) const {
    return screen.name() == screenName_ && screen.geometry() == frame_;
}

void OverlayWindow::showEvent(QShowEvent* event) {
    // Asked again at each show; winId() first makes the native window if there is none yet.
    X11Windows::keepAboveOnEveryDesktop(static_cast<X11Windows::WindowID>(winId()));
    QWidget::showEvent(event);
}

} // namespace orvane
