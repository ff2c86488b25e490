/*
 * Pastes into whatever window has the keyboard by faking key events on an X display that each call
 * opens for itself. Sending first reads the focused window's class, looks up the categories of its
 * desktop entry and picks the key pair from both. Keycodes are resolved next, then a terminal gets
 * its primary selection filled, and the keys go out last, so a missing display, extension or
 * keycode ends the call with nothing pressed. Sending does not look at modifiers already held
 * down; a caller that cares asks that question first.
 */
#include "OrvaneSystem/Clipboard/PasteKeystroke.h"

#include "OrvaneSystem/Desktop/DesktopEntries.h"
#include "OrvaneSystem/Desktop/X11Display.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <xcb/xtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace orvane::PasteKeystroke {

namespace {

// These are X keysyms, not keycodes: the server takes keycodes, which differ between keyboard
// maps, so send looks each one up on the display first.
constexpr std::uint32_t controlKey = 0xffe3;  // Control_L
constexpr std::uint32_t vKey = 0x0076;        // v
constexpr std::uint32_t shiftKey = 0xffe1;    // Shift_L
constexpr std::uint32_t insertKey = 0xff63;   // Insert

// The window classes of terminals whose entries may be missing or name no category, lower case.
constexpr const char* terminalClasses[] = {
    "xterm", "uxterm", "urxvt", "rxvt", "st-256color", "st", "gnome-terminal-server", "gnome-terminal", "kgx",
    "org.gnome.console", "konsole", "org.kde.konsole", "xfce4-terminal", "mate-terminal", "lxterminal", "qterminal",
    "terminator", "tilix", "com.gexperts.tilix", "alacritty", "kitty", "foot", "footclient", "wezterm-gui",
    "org.wezfurlong.wezterm", "sakura", "terminology", "guake", "tilda", "eterm", "aterm", "cool-retro-term",
    "yakuake", "deepin-terminal", "io.elementary.terminal", "ptyxis", "org.gnome.ptyxis", "blackbox"};

std::string lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes above 0x7f would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The WM_CLASS names of the window that holds the keyboard: the active top-level window the window
// manager names, else the focus window.
std::vector<std::string> focusedWindowClass(X11Display& x) {
    xcb_connection_t* connection = x.connection();
    xcb_window_t window = XCB_NONE;
    // The 1 asks for the atom only if it already exists, so without such a window manager this
    // gives XCB_NONE and the focus window is used. 18 is the length of the name.
    const xcb_intern_atom_cookie_t activeCookie = xcb_intern_atom(connection, 1, 18, "_NET_ACTIVE_WINDOW");
    if (auto* atom = xcb_intern_atom_reply(connection, activeCookie, nullptr)) {
        if (atom->atom != XCB_NONE) {
            if (auto* reply = xcb_get_property_reply(
                    connection, xcb_get_property(connection, 0, x.root(), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr)) {
                // An absent property has length 0, and fewer than 4 bytes cannot hold a window id.
                // A stored id of 0 leaves window at XCB_NONE, which also leads to the focus query
                // below.
                if (xcb_get_property_value_length(reply) >= 4) window = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
                free(reply);
            }
        }
        free(atom);
    }
    if (window == XCB_NONE) {
        if (auto* focus = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)) {
            // The values up to XCB_INPUT_FOCUS_POINTER_ROOT mean no focus or focus following the
            // pointer; they are not window ids.
            if (focus->focus > XCB_INPUT_FOCUS_POINTER_ROOT) window = focus->focus;
            free(focus);
        }
    }
    // The focus may sit on a child of the client window: up to the first that names a class.
    for (int depth = 0; window != XCB_NONE && window != x.root() && depth < 8; ++depth) {
        if (auto* reply = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr)) {
            const int length = xcb_get_property_value_length(reply);
            if (length > 0) {
                // The bytes are copied out because the reply that holds them is freed on the next
                // line.
                const std::string names(static_cast<const char*>(xcb_get_property_value(reply)), std::size_t(length));
                free(reply);
                std::vector<std::string> found;
                std::istringstream in(names);
                // WM_CLASS holds NUL-terminated strings, so "xterm\0XTerm\0" gives "xterm" and
                // "XTerm".
                for (std::string name; std::getline(in, name, '\0');)
                    if (!name.empty()) found.push_back(name);
                return found;
            }
            free(reply);
        }
        auto* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree) break;
        window = tree->parent;
        free(tree);
    }
    return {};
}

std::string categoriesOf(const std::vector<std::string>& windowClass) {
    if (windowClass.empty()) return {};
    // Built on the first call that has a class to look up, then kept for the life of the process.
    static const DesktopEntries entries = DesktopEntries::fromEnvironment();
    const auto id = entries.idForWindowClass(windowClass);
    if (!id) return {};
    const auto entry = entries.entry(*id);
    if (!entry) return {};
    const auto categories = entry->keys.find("Categories");
    return categories == entry->keys.end() ? std::string() : categories->second;
}

// A terminal's Shift+Insert pastes the primary selection: it is given what the clipboard holds,
// when this application holds it (reading another owner's would wait on it).
void offerClipboardAsSelection() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QClipboard* clipboard = application ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard || !clipboard->supportsSelection() || !clipboard->ownsClipboard()) return;
    const QMimeData* held = clipboard->mimeData(QClipboard::Clipboard);
    if (!held) return;
    // The clipboard keeps ownership of the held data and setMimeData takes ownership of what it is
    // given, so the selection needs an object of its own.
    auto* copy = new QMimeData;
    for (const QString& format : held->formats()) copy->setData(format, held->data(format));
    clipboard->setMimeData(copy, QClipboard::Selection);
}

bool hasXTest(xcb_connection_t* connection) {
    // This reply belongs to the connection's cache and must not be freed, unlike the other replies
    // here.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_test_id);
    return extension && extension->present;
}

void fake(xcb_connection_t* connection, std::uint8_t type, xcb_keycode_t code) {
    // XCB_CURRENT_TIME means no delay, and the root window and coordinates have no meaning for key
    // events. The request may sit in the connection's buffer until something flushes it.
    xcb_test_fake_input(connection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

} // namespace

bool isAvailable(const std::string& display) {
    const auto x = X11Display::open(display);
    return x && hasXTest(x->connection());
}

Keys keysFor(const std::vector<std::string>& windowClass, const std::string& categories) {
    std::istringstream in(categories);
    // Whole entries are compared, case included: "System;TerminalEmulator;" splits into "System"
    // and "TerminalEmulator", and the second one matches.
    for (std::string category; std::getline(in, category, ';');)
        if (category == "TerminalEmulator") return Keys::shiftInsert;
    // Either name is enough, and lowering it lets "XTerm" match "xterm". With no names and no
    // categories the answer is Ctrl+V.
    for (const std::string& name : windowClass)
        if (std::find(std::begin(terminalClasses), std::end(terminalClasses), lower(name)) != std::end(terminalClasses))
            return Keys::shiftInsert;
    return Keys::controlV;
}

bool send(const std::string& display) {
    const auto x = X11Display::open(display);
    if (!x || !hasXTest(x->connection())) return false;
    const auto windowClass = focusedWindowClass(*x);
    const bool terminal = keysFor(windowClass, categoriesOf(windowClass)) == Keys::shiftInsert;
    // Both keycodes are looked up before anything is pressed, so a missing second key cannot leave
    // the modifier held down.
    const auto modifier = x->keycode(terminal ? shiftKey : controlKey);
    const auto key = x->keycode(terminal ? insertKey : vKey);
    if (!modifier || !key) return false;
    // The selection has to be filled before the keys go out, since the terminal asks for it when
    // Shift+Insert arrives.
    if (terminal) offerClipboardAsSelection();
    xcb_connection_t* connection = x->connection();
    fake(connection, XCB_KEY_PRESS, *modifier);
    fake(connection, XCB_KEY_PRESS, *key);
    fake(connection, XCB_KEY_RELEASE, *key);
    fake(connection, XCB_KEY_RELEASE, *modifier);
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
    // Mod1, Mod4 and Mod5 are by convention Alt, Super and AltGr. Caps Lock alone reports 0x2,
    // which shares no bit with this mask of 0xcd; with Ctrl it reports 0x6, and the Ctrl bit 0x4
    // remains. Pointer button bits in the same field are masked out too.
    constexpr std::uint16_t held = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;
    const bool any = (reply->mask & held) != 0;
    free(reply);
    return any;
}

} // namespace orvane::PasteKeystroke
