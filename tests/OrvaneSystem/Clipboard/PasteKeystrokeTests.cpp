/*
 * Sends the paste keys to an X server and reads back what a focused window receives. FocusedWindow
 * creates the window, takes the focus and collects key events; the tests compare that list with
 * the exact order of presses and releases. Which keys are sent depends on the focused window's
 * class, so the window must exist with its class and hold the focus before the send. The choice of
 * keys is also checked on its own, without a server.
 */
#include "OrvaneSystem/Clipboard/PasteKeystroke.h"

#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/DesktopSession.h"
#include "Support/SessionBus.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

using namespace orvane;

namespace {

// A window of our own that holds the keyboard on a fresh X server.
struct FocusedWindow {
    std::shared_ptr<X11Display> x;
    xcb_window_t window = 0;

    // windowClass: its WM_CLASS, instance and class each ended by a zero byte; none when empty.
    explicit FocusedWindow(const std::string& display, const std::string& windowClass = {}) : x(X11Display::open(display)) {
        // Requests are only queued here, and the server handles them in order: create, class, map,
        // focus. Focus must follow the mapping, because X refuses it to a window that is not
        // viewable.
        xcb_connection_t* c = x->connection();
        window = xcb_generate_id(c);
        const std::uint32_t events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, x->root(), 0, 0, 50, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, x->screen().root_visual, XCB_CW_EVENT_MASK, &events);
        // The size counts the zero bytes too, since both halves of the property end with one.
        if (!windowClass.empty())
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                                std::uint32_t(windowClass.size()), windowClass.data());
        xcb_map_window(c, window);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        // Asking for a reply forces a round trip: when it arrives the server has carried out
        // everything queued above, so a key sent afterwards finds the window focused.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    // The keys that arrive, as (pressed, keysym, control held) in order; bounded in time.
    std::vector<std::tuple<bool, xcb_keysym_t, bool>> keys(std::size_t wanted) {
        std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
            xcb_key_symbols_alloc(x->connection()), &xcb_key_symbols_free);
        std::vector<std::tuple<bool, xcb_keysym_t, bool>> seen;
        QDeadlineTimer limit(5000);
        // Polling does not block, so the limit is checked even when no key arrives. On expiry the
        // shorter list is returned and the caller's comparison fails instead of hanging.
        while (seen.size() < wanted && !limit.hasExpired()) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x->connection()), &std::free);
            if (!event) continue;
            // The top bit only marks an event as sent by another client, so it is masked off
            // before the type is compared.
            const auto type = event->response_type & 0x7f;
            if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) continue;
            // Press and release events share one layout, so one cast serves both.
            const auto* key = reinterpret_cast<xcb_key_press_event_t*>(event.get());
            // Column 0 is the key without modifiers, so V is reported as 'v' whatever is held. The
            // state is the one just before the event: Control's own press shows it as not held,
            // its release as held.
            seen.emplace_back(type == XCB_KEY_PRESS, xcb_key_symbols_get_keysym(symbols.get(), key->detail, 0),
                              (key->state & XCB_MOD_MASK_CONTROL) != 0);
        }
        return seen;
    }
};

} // namespace

TEST(PasteKeystroke, ControlVReachesTheFocusedWindow) {
    if (!orvane::testing::toolInstalled("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    // With no window manager, mapping takes effect at once and nothing else moves the focus.
    DesktopSession session(DesktopSession::Options{.windowManager = false});
    ASSERT_FALSE(session.display().empty()) << "Xvfb did not start";
    FocusedWindow target(session.display());
    ASSERT_TRUE(PasteKeystroke::isAvailable(session.display()));
    ASSERT_TRUE(PasteKeystroke::send(session.display()));
    using Key = std::tuple<bool, xcb_keysym_t, bool>;
    EXPECT_EQ(target.keys(4), (std::vector<Key>{{true, 0xffe3, false}, {true, 'v', true}, {false, 'v', true},
                                                {false, 0xffe3, true}}));
}

// A terminal takes Ctrl+V as its literal-next key: it is sent Shift+Insert, as people paste there.
TEST(PasteKeystroke, ATerminalIsSentShiftInsertAndAnEditorControlV) {
    if (!orvane::testing::toolInstalled("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    DesktopSession session(DesktopSession::Options{.windowManager = false});
    ASSERT_FALSE(session.display().empty()) << "Xvfb did not start";
    using Key = std::tuple<bool, xcb_keysym_t, bool>;
    // The control flag stays false throughout, so a stray Control would fail the comparison as
    // well.
    const std::vector<Key> shiftInsert{{true, 0xffe1, false}, {true, 0xff63, false}, {false, 0xff63, false}, {false, 0xffe1, false}};
    const std::vector<Key> controlV{{true, 0xffe3, false}, {true, 'v', true}, {false, 'v', true}, {false, 0xffe3, true}};
    // Explicit lengths keep the inner zero bytes, which a plain literal would end at: "xterm",
    // zero, "XTerm", zero makes 12.
    for (const auto& [windowClass, wanted] : std::vector<std::pair<std::string, std::vector<Key>>>{
             {std::string("xterm\0XTerm\0", 12), shiftInsert},
             {std::string("gnome-terminal-server\0Gnome-terminal\0", 37), shiftInsert},
             {std::string("mousepad\0Mousepad\0", 18), controlV}}) {
        // The new window takes the focus with its class already set, so each round's send is
        // judged by that round's class.
        FocusedWindow target(session.display(), windowClass);
        ASSERT_TRUE(PasteKeystroke::send(session.display()));
        EXPECT_EQ(target.keys(4), wanted) << windowClass;
    }
}

TEST(PasteKeystroke, TerminalsAreKnownByTheirEntrysCategoryOrTheirWindowClass) {
    using Keys = PasteKeystroke::Keys;
    struct Case {
        std::vector<std::string> windowClass;
        std::string categories;
        Keys keys;
    };
    // The rows cover either sign alone: MyTerm is known only by its category, listed last without
    // a semicolon, and Alacritty only by its class. The category Emulator by itself is not enough,
    // and a window without a class gets Ctrl+V.
    const Case cases[] = {
        {{"xterm", "XTerm"}, "System;TerminalEmulator;", Keys::shiftInsert},
        {{"myterm", "MyTerm"}, "GTK;System;TerminalEmulator", Keys::shiftInsert}, // an entry alone tells
        {{"Alacritty", "Alacritty"}, "", Keys::shiftInsert},                       // no entry: its class
        {{"konsole", "konsole"}, "", Keys::shiftInsert},
        {{"kitty", "kitty"}, "", Keys::shiftInsert},
        {{"mousepad", "Mousepad"}, "GTK;Utility;TextEditor;", Keys::controlV},
        {{"Navigator", "firefox"}, "Network;WebBrowser;", Keys::controlV},
        {{"emulator", "Emulator"}, "Game;Emulator;", Keys::controlV},
        {{}, "", Keys::controlV},
    };
    // front() on an empty class list would be undefined, so that row is named by hand.
    for (const Case& c : cases)
        EXPECT_EQ(PasteKeystroke::keysFor(c.windowClass, c.categories), c.keys)
            << (c.windowClass.empty() ? std::string("(none)") : c.windowClass.front());
}

TEST(PasteKeystroke, NoDisplayMeansNoPaste) {
    // Where no display can be opened, both calls must report false.
    EXPECT_FALSE(PasteKeystroke::isAvailable(":987654"));
    EXPECT_FALSE(PasteKeystroke::send(":987654"));
}
