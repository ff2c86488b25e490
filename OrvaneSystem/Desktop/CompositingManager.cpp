#include "OrvaneSystem/Desktop/CompositingManager.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace orvane {

bool compositingManagerRuns(xcb_connection_t* connection, int screen) {
    if (!connection || xcb_connection_has_error(connection)) return false;
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    if (!atom) return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    // An atom nobody ever made has no owner either.
    if (selection == XCB_ATOM_NONE) return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner) return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

bool compositingManagerRuns() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return false;
    int screen = 0;
    // Qt keeps the default screen's number to itself; DISPLAY names it (":0.1" is screen 1).
    const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
    if (const auto dot = display.rfind('.'); dot != std::string::npos && dot > display.rfind(':'))
        screen = std::atoi(display.c_str() + dot + 1);
    return compositingManagerRuns(x11->connection(), screen);
}

} // namespace orvane
