/*
 * Reads properties, focus, geometry and key mappings from an X server over one xcb connection.
 * open() connects and picks the screen, and the destructor disconnects, so the connection lasts as
 * long as the shared object does. The reads send a request and block for its reply, and a failed
 * reply becomes an empty or false answer. Property reads first turn a name into an atom through
 * atom(), whose cache is the one piece of state that changes after construction and has its own
 * mutex. cardinals() and text() then fetch the raw values, which the window-level calls interpret.
 */
#include "OrvaneSystem/Desktop/X11Display.h"

#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <cstring>

namespace orvane {

namespace {

// Owns a reply that xcb allocated with malloc, hence free() and not delete. A null reply is
// allowed, and the bool test must come before any use of the arrow. Hold it in place and do not
// copy it, since each copy would free the same pointer.
template <class Reply> struct Freed {
    Reply* reply;
    ~Freed() { std::free(reply); }
    Reply* operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

// Deduces the reply type. The result is built directly in the caller's variable, so the destructor
// runs once.
template <class Reply> Freed<Reply> owned(Reply* reply) { return Freed<Reply>{reply}; }

} // namespace

std::shared_ptr<X11Display> X11Display::open(const std::string& name) {
    int screenNumber = 0;
    // A null name makes xcb read DISPLAY. screenNumber receives the screen the name asks for, such
    // as 1 for ":0.1".
    xcb_connection_t* connection = xcb_connect(name.empty() ? nullptr : name.c_str(), &screenNumber);
    // xcb_connect reports failure through a connection in an error state, which still has to be
    // released with xcb_disconnect.
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection) xcb_disconnect(connection);
        return nullptr;
    }
    auto it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Screens can only be reached by stepping, because their records vary in length. rem counts
    // those left, the current one included, so it falls to 0 when the number lies past the last
    // screen.
    for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // The private constructor rules out make_shared. The screen pointer leads into setup data that
    // the connection owns, so it is valid until the disconnect.
    return std::shared_ptr<X11Display>(new X11Display(connection, it.data));
}

X11Display::X11Display(xcb_connection_t* connection, const xcb_screen_t* screen)
    : connection_(connection), screen_(screen), root_(screen->root) {}

X11Display::~X11Display() { xcb_disconnect(connection_); }

xcb_atom_t X11Display::atom(std::string_view name) {
    // Held across the round trip as well, so threads that ask for the same new name send one
    // request; the others wait and then find it cached.
    std::lock_guard lock(atomMutex_);
    if (auto found = atoms_.find(name); found != atoms_.end()) return found->second;
    // The 0 lets the server create an atom it does not know yet, so XCB_ATOM_NONE here means that
    // the request failed.
    auto reply = owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // A failure is not cached, so the next call asks the server again.
    if (value != XCB_ATOM_NONE) atoms_.emplace(std::string(name), value);
    return value;
}

std::optional<xcb_keycode_t> X11Display::keycode(std::uint32_t keysym) {
    // Built anew for each call, which costs a fetch of the mapping but leaves no table to refresh
    // when the layout changes.
    std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(xcb_key_symbols_alloc(connection_),
                                                                                &xcb_key_symbols_free);
    if (!symbols) return std::nullopt;
    auto codes = owned(xcb_key_symbols_get_keycode(symbols.get(), keysym));
    // The list ends with XCB_NO_SYMBOL, so finding it in first place means that no key matched.
    if (!codes || codes.reply[0] == XCB_NO_SYMBOL) return std::nullopt;
    return codes.reply[0];
}

std::optional<std::vector<std::uint32_t>> X11Display::cardinals(xcb_window_t window, std::string_view property) {
    const xcb_atom_t name = atom(property);
    if (name == XCB_ATOM_NONE) return std::nullopt;
    // The length counts 32-bit units, so at most 4096 items come back and a longer list is cut
    // there.
    auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 32) return std::nullopt;
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.reply));
    // The length is in bytes: 12 bytes make 3 items.
    const int count = xcb_get_property_value_length(reply.reply) / 4;
    return std::vector<std::uint32_t>(items, items + count);
}

std::optional<std::uint32_t> X11Display::cardinal(xcb_window_t window, std::string_view property) {
    auto items = cardinals(window, property);
    if (!items || items->empty()) return std::nullopt;
    return items->front();
}

std::optional<std::string> X11Display::text(xcb_window_t window, std::string_view property) {
    const xcb_atom_t name = atom(property);
    if (name == XCB_ATOM_NONE) return std::nullopt;
    auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 16384), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 8) return std::nullopt;
    const char* bytes = static_cast<const char*>(xcb_get_property_value(reply.reply));
    std::string value(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.reply)));
    // Other 8-bit types, UTF8_STRING among them, are returned byte for byte without a check of
    // their encoding.
    if (reply->type != XCB_ATOM_STRING) return value;
    // STRING is Latin-1; the rest of the application speaks UTF-8.
    std::string utf8;
    for (unsigned char c : value) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // Latin-1 ends at 0xFF, so two bytes are enough: 0xE9 becomes 0xC0 | 3 = 0xC3, then
            // 0x80 | 0x29 = 0xA9.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

std::vector<std::string> X11Display::windowClass(xcb_window_t window) {
    std::vector<std::string> names;
    const auto raw = text(window, "WM_CLASS");
    if (!raw) return names;
    std::size_t start = 0;
    while (start < raw->size()) {
        // Each name ends with a null byte: "xterm\0XTerm\0" gives two names and stops with start
        // at the end. A last name without its null is still taken.
        const std::size_t end = raw->find('\0', start);
        names.push_back(raw->substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return names;
}

std::vector<xcb_window_t> X11Display::clientsFrontToBack() {
    auto stacking = cardinals(root_, "_NET_CLIENT_LIST_STACKING");
    if (!stacking) return {};
    // The property lists windows from the bottom of the stack up, hence the reverse order.
    return std::vector<xcb_window_t>(stacking->rbegin(), stacking->rend());
}

std::optional<xcb_window_t> X11Display::activeWindow() {
    auto active = cardinal(root_, "_NET_ACTIVE_WINDOW");
    if (!active || *active == XCB_WINDOW_NONE) return std::nullopt;
    return *active;
}

std::optional<xcb_window_t> X11Display::inputFocus() {
    auto reply = owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    if (!reply) return std::nullopt;
    return reply->focus;
}

void X11Display::setInputFocus(xcb_window_t window) {
    // Should the window later stop being viewable, the server passes the focus to its closest
    // viewable ancestor.
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    // A round trip: the focus has moved before the caller goes on.
    inputFocus();
}

std::optional<X11Display::Frame> X11Display::frame(xcb_window_t window) {
    auto geometry = owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry) return std::nullopt;
    // The geometry's own x and y are relative to the parent, which may be the manager's frame, so
    // the window's corner 0,0 is translated to the root instead.
    auto origin = owned(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!origin) return std::nullopt;
    Frame frame{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
    // _NET_FRAME_EXTENTS: left, right, top, bottom decorations the manager drew around it.
    if (auto extents = cardinals(window, "_NET_FRAME_EXTENTS"); extents && extents->size() == 4) {
        const auto& e = *extents;
        // A window of 800x600 at 100,130 with extents 5, 5, 30, 5 becomes 810x635 at 95,100.
        frame = {frame.x - static_cast<int>(e[0]), frame.y - static_cast<int>(e[2]),
                 frame.width + static_cast<int>(e[0] + e[1]), frame.height + static_cast<int>(e[2] + e[3])};
    }
    return frame;
}

bool X11Display::isViewable(xcb_window_t window) {
    auto attributes = owned(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    // Viewable means that the ancestors are mapped too; a mapped window inside an unmapped parent
    // gives false.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool X11Display::hasState(xcb_window_t window, std::string_view state) {
    const auto states = cardinals(window, "_NET_WM_STATE");
    if (!states) return false;
    const xcb_atom_t wanted = atom(state);
    for (auto s : *states)
        if (s == wanted) return true;
    return false;
}

} // namespace orvane
