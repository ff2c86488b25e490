/*
 * Sets and reads window-manager hints and input regions for the application's windows over the X
 * connection that Qt holds. Each public function fetches that connection first and returns early
 * without one, and those that take a window do the same for id 0. Reads are blocking round trips,
 * and neither atoms nor properties are cached between calls. Changes are only queued by xcb, so
 * the functions that make them end with a flush.
 */
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace orvane::X11Windows {

namespace {

// The EWMH value for a window on all desktops, both written to windows and compared with what they
// report.
constexpr std::uint32_t everyDesktop = 0xFFFFFFFF;
// The action field of a _NET_WM_STATE message: 1 adds the states, where 0 would remove and 2 would
// toggle them.
constexpr std::uint32_t addState = 1;
// A request that says it comes from a pager or task bar, which window managers honour at once.
constexpr std::uint32_t fromPager = 2;

struct Free {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using Owned = std::unique_ptr<Reply, Free>;

// The connection is borrowed from Qt and must not be disconnected here. The result is null before
// the application object exists, on a platform other than X11, and once the connection has failed,
// so callers have one case to test.
xcb_connection_t* connection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    return c && !xcb_connection_has_error(c) ? c : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, std::string_view name) {
    Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The root of the default screen, which DISPLAY names (":0.1" is screen 1).
xcb_window_t defaultRoot(xcb_connection_t* c) {
    int number = 0;
    const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
    // Only a dot after the last colon starts a screen number. In "my.host:0" the dot belongs to
    // the host, so the number stays 0.
    if (const auto dot = display.rfind('.'); dot != std::string::npos && dot > display.rfind(':'))
        number = std::atoi(display.c_str() + dot + 1);
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Stops on the last screen when the number is too high, so that data still points to a screen
    // below.
    for (int i = 0; i < number && screens.rem > 1; ++i) xcb_screen_next(&screens);
    return screens.data->root;
}

// Asks the server, because the window may be on a screen other than the default one. The default
// root serves when the window cannot be queried, for example because it is gone.
xcb_window_t rootOf(xcb_connection_t* c, WindowID window) {
    Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    return tree ? tree->root : defaultRoot(c);
}

std::optional<std::vector<std::uint32_t>> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    // The length is in 32-bit units, so at most 1024 items are read.
    Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (!reply || reply->format != 32 || reply->type == XCB_ATOM_NONE) return std::nullopt;
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

// The frame a window manager put the window in, when it is exactly the window's size and place:
// a frame without decorations. None for a window of the root or in a decorated frame.
std::optional<xcb_window_t> bareFrame(xcb_connection_t* c, xcb_window_t window) {
    Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    // A parent equal to the root means that no frame was put around the window.
    if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) return std::nullopt;
    Owned<xcb_get_geometry_reply_t> inner(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    Owned<xcb_get_geometry_reply_t> outer(xcb_get_geometry_reply(c, xcb_get_geometry(c, tree->parent), nullptr));
    // The inner position is relative to the parent. A 300x200 window at 0,0 in a 300x200 parent
    // passes; with a title bar of 24 pixels the parent is 300x224 and fails.
    if (!inner || !outer || inner->x != 0 || inner->y != 0 || inner->width != outer->width ||
        inner->height != outer->height)
        return std::nullopt;
    return tree->parent;
}

bool isMapped(xcb_connection_t* c, xcb_window_t window) {
    Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    // A window that is mapped but hidden by an unmapped ancestor counts as mapped. One that cannot
    // be queried counts as unmapped.
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

// A message to the window manager about a client window, sent to the root as EWMH asks.
void tellWindowManager(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, std::array<std::uint32_t, 5> data) {
    // Cleared first so that no field of the event goes out with stray bytes.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    // The event reaches the clients that selected either mask on the root, and a window manager is
    // the one that holds the redirect.
    xcb_send_event(c, 0, rootOf(c, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

} // namespace

void keepAboveOnEveryDesktop(WindowID window) {
    xcb_connection_t* c = connection();
    if (!c || !window) return;
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t desktop = atom(c, "_NET_WM_DESKTOP");
    const std::array<xcb_atom_t, 4> wanted{atom(c, "_NET_WM_STATE_ABOVE"), atom(c, "_NET_WM_STATE_STICKY"),
                                           atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    // Once a window is mapped, its manager keeps these properties and changes must be requested.
    // Before that, no manager handles the window, and writing the properties directly sets its
    // initial state.
    if (isMapped(c, window)) {
        // One message carries at most two states, so the four go out in two pairs.
        tellWindowManager(c, window, state, {addState, wanted[0], wanted[1], fromPager, 0});
        tellWindowManager(c, window, state, {addState, wanted[2], wanted[3], fromPager, 0});
        // Here the source goes in the second slot, right after the desktop number, and not in the
        // fourth as for states.
        tellWindowManager(c, window, desktop, {everyDesktop, fromPager, 0, 0, 0});
    } else {
        // The write below replaces the whole property, so states that are already there are read
        // first and kept.
        std::vector<std::uint32_t> states = cardinals(c, window, state).value_or(std::vector<std::uint32_t>{});
        // Adding only what is missing keeps the list free of duplicates when the function is
        // called again.
        for (xcb_atom_t a : wanted)
            if (std::find(states.begin(), states.end(), a) == states.end()) states.push_back(a);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, desktop, XCB_ATOM_CARDINAL, 32, 1, &everyDesktop);
    }
    xcb_flush(c);
}

void setInputRegion(WindowID window, const std::vector<QRect>& rectangles) {
    xcb_connection_t* c = connection();
    if (!c || !window) return;
    std::vector<xcb_rectangle_t> shape;
    shape.reserve(rectangles.size());
    for (const QRect& r : rectangles) {
        // An empty QRect can have a negative width, and -1 would turn into 65535 in the unsigned
        // 16-bit field.
        if (r.isEmpty()) continue;
        shape.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                         static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
    }
    const auto count = static_cast<std::uint32_t>(shape.size());
    // With a count of 0 this sets an empty region, so the window takes no pointer input. That
    // differs from removing the shape, which would give it back its whole area.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0, count,
                         shape.data());
    // Some window managers (openbox) put an undecorated window in a frame of its own size and pass
    // only its outline on to the frame: the frame would take every click the window lets through.
    if (const auto frame = bareFrame(c, window))
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, *frame, 0, 0, count,
                             shape.data());
    xcb_flush(c);
}

// The rectangles cover the area that was set but need not be the same list, since the server may
// split or merge them. An empty list means that the window takes no input, while no value means
// that the read failed.
std::optional<std::vector<QRect>> inputRegion(WindowID window) {
    xcb_connection_t* c = connection();
    if (!c || !window) return std::nullopt;
    Owned<xcb_shape_get_rectangles_reply_t> reply(xcb_shape_get_rectangles_reply(
        c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_INPUT), nullptr));
    if (!reply) return std::nullopt;
    std::vector<QRect> rectangles;
    const xcb_rectangle_t* items = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        rectangles.emplace_back(items[i].x, items[i].y, items[i].width, items[i].height);
    return rectangles;
}

bool isOnCurrentDesktop(WindowID window) {
    xcb_connection_t* c = connection();
    // Every case that cannot be decided answers true, so a window is not taken for hidden merely
    // because the answer is missing.
    if (!c || !window) return true;
    const auto desktop = cardinals(c, window, atom(c, "_NET_WM_DESKTOP"));
    // The current desktop is a property of the root, while the window carries its own desktop
    // number.
    const auto current = cardinals(c, rootOf(c, window), atom(c, "_NET_CURRENT_DESKTOP"));
    if (!desktop || desktop->empty() || !current || current->empty()) return true;
    return desktop->front() == everyDesktop || desktop->front() == current->front();
}

std::optional<WindowID> activeWindow() {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const auto active = cardinals(c, defaultRoot(c), atom(c, "_NET_ACTIVE_WINDOW"));
    if (!active || active->empty() || active->front() == XCB_WINDOW_NONE) return std::nullopt;
    return active->front();
}

void activate(WindowID window) {
    xcb_connection_t* c = connection();
    if (!c || !window) return;
    // The slots are the source, the time and the requester's own active window, where 0 stands for
    // none. The manager decides whether to comply, so activeWindow() may still give the old window
    // right afterwards.
    tellWindowManager(c, window, atom(c, "_NET_ACTIVE_WINDOW"), {fromPager, XCB_CURRENT_TIME, 0, 0, 0});
    xcb_flush(c);
}

} // namespace orvane::X11Windows
