#pragma once
#include <xcb/xcb.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One connection to an X server and the handful of property reads the desktop services
// need. The services take the display by name so tests can point them at their own
// server; an empty name means $DISPLAY.
class X11Display {
public:
    // None when no X server answers under that name.
    static std::shared_ptr<X11Display> open(const std::string& name = {});
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    xcb_connection_t* connection() const { return connection_; }
    xcb_window_t root() const { return root_; }
    const xcb_screen_t& screen() const { return *screen_; }
    bool hasFailed() const { return xcb_connection_has_error(connection_) != 0; }

    xcb_atom_t atom(std::string_view name);
    // The first key that bears the keysym in the keyboard mapping as it is now (a new layout may
    // move it); none when no key does.
    std::optional<xcb_keycode_t> keycode(std::uint32_t keysym);

    // A property's 32-bit items (CARDINAL, WINDOW, ATOM); none when the window or the
    // property is missing or its format is not 32.
    std::optional<std::vector<std::uint32_t>> cardinals(xcb_window_t window, std::string_view property);
    std::optional<std::uint32_t> cardinal(xcb_window_t window, std::string_view property);
    // A text property: _NET_WM_NAME-style UTF-8 or a Latin-1 STRING; none when missing.
    std::optional<std::string> text(xcb_window_t window, std::string_view property);
    // WM_CLASS: instance name and class name.
    std::vector<std::string> windowClass(xcb_window_t window);

    // The client windows the window manager lists, front-most first.
    std::vector<xcb_window_t> clientsFrontToBack();
    std::optional<xcb_window_t> activeWindow();
    // The window holding the keyboard (PointerRoot and None as the server names them), and handing
    // it to another, which keeps it until it is unmapped.
    std::optional<xcb_window_t> inputFocus();
    void setInputFocus(xcb_window_t window);
    // The window's outer rectangle (with the manager's frame) in root coordinates.
    struct Frame {
        int x = 0, y = 0, width = 0, height = 0;
        bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    };
    std::optional<Frame> frame(xcb_window_t window);
    bool isViewable(xcb_window_t window);
    bool hasState(xcb_window_t window, std::string_view state);

private:
    X11Display(xcb_connection_t* connection, const xcb_screen_t* screen);

    xcb_connection_t* connection_;
    const xcb_screen_t* screen_;
    xcb_window_t root_;
    std::mutex atomMutex_;
    std::map<std::string, xcb_atom_t, std::less<>> atoms_;
};

} // namespace orvane
