#include "Orvane/Strip/StripPanel.h"

#include "Orvane/Layers/GlassBackground.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>

namespace orvane {

StripPanel::StripPanel()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
      translucent_(compositingManagerRuns()) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (translucent_) setAttribute(Qt::WA_TranslucentBackground);
    // Opaque, its own paint covers every pixel it is asked for: the window's background colour
    // painted first would be one more pass over every repaint (a breathing card's, each frame).
    else setAttribute(Qt::WA_OpaquePaintEvent);
    // How tools and the window manager know it; it shows in no task bar or window list.
    setWindowTitle(QStringLiteral("Orvane strip"));
}

void StripPanel::setAllowsKey(bool allows) {
    if (allows == allowsKey_) return;
    allowsKey_ = allows;
    if (!allows && isKey() && previousKeyWindow_) X11Windows::activate(previousKeyWindow_);
    // Told to the window as it is, without making it again (which would take it off the screen).
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowDoesNotAcceptFocus, !allows);
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle()) window->setFlags(flags);
}

void StripPanel::makeKey() {
    if (!allowsKey_) return;
    // The server's word, not Qt's: a strip hidden while it had the keys and shown again at once is
    // still active to Qt until the window manager's focus change arrives, which under load can be
    // after the show; asking Qt then left the strip shown without the keys.
    const auto active = X11Windows::activeWindow();
    if (active && *active == winId()) return;
    previousKeyWindow_ = active ? *active : 0;
    activateWindow();
}

bool StripPanel::isKey() const { return isActiveWindow(); }

void StripPanel::setInputRegion(const QRegion& region) {
    if (region == inputRegion_) return;
    inputRegion_ = region;
    if (testAttribute(Qt::WA_WState_Created)) applyInputRegion();
}

void StripPanel::applyInputRegion() {
    const double scale = devicePixelRatioF();
    std::vector<QRect> pixels;
    for (const QRect& rect : inputRegion_)
        pixels.push_back(QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale)
                             .toAlignedRect());
    X11Windows::setInputRegion(static_cast<X11Windows::WindowID>(winId()), pixels);
}

void StripPanel::orderFront() {
    show();
    raise();
}

void StripPanel::orderOut() { hide(); }

void StripPanel::showEvent(QShowEvent* event) {
    // Before the window is mapped: the window manager reads the states as it takes the window.
    X11Windows::keepAboveOnEveryDesktop(static_cast<X11Windows::WindowID>(winId()));
    applyInputRegion();
    QWidget::showEvent(event);
}

bool StripPanel::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    // Framed by the window manager: the frame must let the pointer through where the panel does.
    // The frame takes the panel's size only after the reparenting, so its place and size are
    // followed too; until then the frame is no bare frame and is left as it is.
    if (eventType == "xcb_generic_event_t") {
        const auto type = static_cast<xcb_generic_event_t*>(message)->response_type & ~0x80;
        if (type == XCB_REPARENT_NOTIFY || type == XCB_CONFIGURE_NOTIFY || type == XCB_MAP_NOTIFY) applyInputRegion();
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void StripPanel::paintEvent(QPaintEvent* event) {
    if (translucent_) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), GlassBackground::fill(false));
}

} // namespace orvane
