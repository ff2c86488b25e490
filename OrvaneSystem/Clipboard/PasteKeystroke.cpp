#include "OrvaneSystem/Clipboard/PasteKeystroke.h"

#include "OrvaneSystem/Desktop/X11Display.h"

#include <xcb/xtest.h>

#include <cstdlib>

namespace orvane::PasteKeystroke {

namespace {

constexpr std::uint32_t controlKey = 0xffe3;  // Control_L
constexpr std::uint32_t vKey = 0x0076;        // v

bool hasXTest(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_test_id);
    return extension && extension->present;
}

void fake(xcb_connection_t* connection, std::uint8_t type, xcb_keycode_t code) {
    xcb_test_fake_input(connection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

} // namespace

bool isAvailable(const std::string& display) {
    const auto x = X11Display::open(display);
    return x && hasXTest(x->connection());
}

bool send(const std::string& display) {
    const auto x = X11Display::open(display);
    if (!x || !hasXTest(x->connection())) return false;
    const auto control = x->keycode(controlKey);
    const auto v = x->keycode(vKey);
    if (!control || !v) return false;
    xcb_connection_t* connection = x->connection();
    fake(connection, XCB_KEY_PRESS, *control);
    fake(connection, XCB_KEY_PRESS, *v);
    fake(connection, XCB_KEY_RELEASE, *v);
    fake(connection, XCB_KEY_RELEASE, *control);
    // A round trip: the keys have reached the server before the connection closes.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return !x->hasFailed();
}

bool modifiersHeld(const std::string& display) {
    const auto x = X11Display::open(display);
    if (!x) return false;
    xcb_connection_t* connection = x->connection();
    // The core state of the pointer is the master keyboard's: the person's keys and XTest's alike.
    auto* reply = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, x->root()), nullptr);
    if (!reply) return false;
    constexpr std::uint16_t held = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;
    const bool any = (reply->mask & held) != 0;
    free(reply);
    return any;
}

} // namespace orvane::PasteKeystroke
