/*
 * Links Qt's screens to RandR outputs by name, finds the screen under the pointer and measures the
 * panel at a screen's top.
 */
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include "OrvaneSystem/Desktop/X11Monitors.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace orvane::ScreenUtilities {

std::optional<std::uint32_t> displayID(const QScreen& screen, X11Display& display) {
    const std::string name = screen.name().toStdString();
    for (const auto& monitor : x11Monitors(display))
        if (monitor.name == name) return monitor.output;
    return std::nullopt;
}

QScreen* underMouse() {
    const QPoint pointer = QCursor::pos();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().contains(pointer)) return screen;
    return QGuiApplication::primaryScreen();
}

int menuBarHeight(const QRect& frame, const QRect& available) {
    // Both tops are in desktop coordinates, so only their difference counts: a screen at 1080 with
    // usable space from 1107 gives 27, equal tops give 0 and so the fallback of 24.
    const int height = available.top() - frame.top();
    return height > 0 ? height : menuBarThickness;
}

int menuBarHeight(const QScreen& screen) { return menuBarHeight(screen.geometry(), screen.availableGeometry()); }

} // namespace orvane::ScreenUtilities
