/*
 * Opens a connection to the display, notes where the pointer is, and queues a move, the clicks and
 * the move back. The server handles one connection's requests in order, so the clicks are made at
 * the target before the pointer returns.
 */
#include "OrvaneSystem/Desktop/WheelClicks.h"

#include "OrvaneSystem/Desktop/X11Display.h"

#include <xcb/xtest.h>

#include <cstdlib>

namespace orvane::WheelClicks {

namespace {

// For a motion, detail 0 means absolute coordinates; for a press or release, detail is the button
// and the place is wherever the pointer stands, hence the zeros passed for it.
void fake(xcb_connection_t* connection, std::uint8_t type, std::uint8_t detail, xcb_window_t root, int x, int y) {
    xcb_test_fake_input(connection, type, detail, XCB_CURRENT_TIME, root, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), 0);
}

} // namespace

bool send(int x, int y, Direction direction, int clicks, const std::string& display) {
    if (clicks < 1) return false;
    const auto server = X11Display::open(display);
    if (!server) return false;
    xcb_connection_t* connection = server->connection();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_test_id);
    if (!extension || !extension->present) return false;
    auto* pointer = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, server->root()), nullptr);
    if (!pointer) return false;
    const int formerX = pointer->root_x, formerY = pointer->root_y;
    std::free(pointer);
    const xcb_window_t root = server->root();
    const std::uint8_t button = direction == Direction::down ? 5 : 7;
    fake(connection, XCB_MOTION_NOTIFY, 0, root, x, y);
    // Each wheel click is a press and its release: 3 clicks queue 6 button events between the two
    // moves.
    for (int i = 0; i < clicks; ++i) {
        fake(connection, XCB_BUTTON_PRESS, button, XCB_NONE, 0, 0);
        fake(connection, XCB_BUTTON_RELEASE, button, XCB_NONE, 0, 0);
    }
    fake(connection, XCB_MOTION_NOTIFY, 0, root, formerX, formerY);
    // A round trip: every click has reached the server before the connection closes.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return !server->hasFailed();
}

} // namespace orvane::WheelClicks
