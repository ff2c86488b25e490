/*
 * Checks the X11 desktop readers against a real, private X server: which application owns the
 * window at a point, what the front window is called, and whether a display is full screen or
 * mirrored. One fixture lets openbox manage a real xterm; the other has no window manager and
 * writes the window properties itself. Both open a DesktopSession first, then an X11Display on its
 * display name, and build the object under test on that shared connection. Since xcb only buffers
 * requests, the helpers that show a window send them and wait for their effect before a test reads
 * anything back.
 */
#include "DesktopSession.h"

#include "OrvaneSystem/Desktop/AccessibilityContextReader.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"
#include "OrvaneSystem/Desktop/EwmhFullScreenDetector.h"
#include "OrvaneSystem/Desktop/MirrorOnlyWatchDetector.h"
#include "OrvaneSystem/Desktop/WindowOwner.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Monitors.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// A desktop with openbox and `xterm -T "Quarterly report"` in front, and an application
// folder that names xterm's windows "org.example.Terminal".
class FrontTerminal : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null display or without its terminal.
        ASSERT_FALSE(session.display().empty()) << "Xvfb or openbox did not start";
        display = X11Display::open(session.display());
        ASSERT_TRUE(display);
        applications = session.folder() / "applications";
        fs::create_directories(applications);
        // The stream is a temporary, so the entry is written and closed at the end of this
        // statement, before anything reads the folder. StartupWMClass is the link: it has to equal
        // the class that xterm gives its windows.
        std::ofstream(applications / "org.example.Terminal.desktop")
            << "[Desktop Entry]\nType=Application\nName=Terminal\nExec=xterm\nStartupWMClass=XTerm\n";
        terminal = session.start({"xterm", "-T", "Quarterly report", "-geometry", "80x24+100+100"});
        ASSERT_GT(terminal, 0);
        // Waiting for just any active window would not do: the one in front has to carry the
        // process id that start() returned. Until openbox has given xterm the focus there may be
        // no active window at all.
        ASSERT_TRUE(DesktopSession::waitUntil([&] {
            const auto active = display->activeWindow();
            return active && display->cardinal(*active, "_NET_WM_PID") == static_cast<std::uint32_t>(terminal);
        })) << "xterm never became the active window";
        // Window and frame are read once, after the wait, and the tests aim at the middle of this
        // frame, so the terminal has to stay where it is while they do.
        terminalWindow = *display->activeWindow();
        terminalFrame = *display->frame(terminalWindow);
    }

    // A frame at x 100 that is 484 wide gives 100 + 242 = 342, well inside the terminal, away from
    // its border and title bar.
    int centreX() const { return terminalFrame.x + terminalFrame.width / 2; }
    int centreY() const { return terminalFrame.y + terminalFrame.height / 2; }

    // Builds a new reader on each call, from the entries in this fixture's folder alone. The
    // process id passed is the test's own, whose windows the reader looks through.
    WindowOwner owner() const { return WindowOwner(display, DesktopEntries({applications}), getpid()); }

    // A window of our own over the whole screen, as another process would show one.
    xcb_window_t coverScreen(std::uint32_t pid, const char* windowClass, std::optional<double> opacity) {
        xcb_connection_t* c = display->connection();
        const xcb_window_t window = xcb_generate_id(c);
        // The size equals the session's default of 1280 by 800, so the window covers the terminal
        // wherever openbox has put it.
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, display->root(), 0, 0, 1280, 800, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // WM_NORMAL_HINTS with a user-given position and size, so openbox keeps them.
        std::uint32_t hints[18] = {1 | 2, 0, 0, 1280, 800};
        // The property is 18 values of 32 bits. The first holds the flags, 1 for the position and
        // 2 for the size; the initialiser leaves everything after the height at zero.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                            18, hints);
        // The window is made on the test's connection whichever process it is meant to be from;
        // this property alone says whose it claims to be.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, display->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32,
                            1, &pid);
        // WM_CLASS is two strings, instance and class, each ended by a null byte that counts as
        // part of the value. "Clear" gives 5 + 1 + 5 + 1 = 12 bytes; a std::string keeps the inner
        // null, where a C string's length would stop at 5.
        const std::string classes = std::string(windowClass) + '\0' + windowClass + '\0';
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(classes.size()), classes.data());
        if (opacity) {
            // Opacity runs over the full 32-bit range: 0.05 becomes 214748364 and 0.5 becomes
            // 2147483647. With no opacity given, the property is not written at all.
            const auto value = static_cast<std::uint32_t>(*opacity * 0xFFFFFFFFu);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, display->atom("_NET_WM_WINDOW_OPACITY"),
                                XCB_ATOM_CARDINAL, 32, 1, &value);
        }
        // Mapping comes last, so that the properties are already in place when openbox handles the
        // request and decides on position and size.
        xcb_map_window(c, window);
        xcb_flush(c);
        // Openbox works in its own process, so the window is in front only some time after the
        // flush. EXPECT is used because ASSERT can only stand in a function that returns void.
        EXPECT_TRUE(DesktopSession::waitUntil([&] {
            const auto front = display->clientsFrontToBack();
            return !front.empty() && front.front() == window && display->isViewable(window);
        })) << "openbox never managed the window";
        return window;
    }

    // Waits until the window is no longer listed in front, so that the next cover or check does
    // not meet the old one. An empty list also ends the wait.
    void remove(xcb_window_t window) {
        xcb_destroy_window(display->connection(), window);
        xcb_flush(display->connection());
        DesktopSession::waitUntil([&] {
            const auto front = display->clientsFrontToBack();
            return front.empty() || front.front() != window;
        });
    }

    // Declared first and therefore destroyed last: the fixture lets go of its display connection
    // before the session ends the server.
    DesktopSession session;
    std::shared_ptr<X11Display> display;
    fs::path applications;
    pid_t terminal = -1;
    xcb_window_t terminalWindow = 0;
    X11Display::Frame terminalFrame;
};

// Gives an id that belonged to a process which has ended. The child leaves by _exit, so it runs
// none of the exit handlers and flushes none of the buffers copied from the test; waitpid then
// reaps it, since an unreaped child would still hold its id.
pid_t finishedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

} // namespace

TEST_F(FrontTerminal, OwnerAndContextReportTheFrontWindow) {
    // Kept across the rename below on purpose: owner() would build a new reader, which could not
    // show that an existing one notices the changed entry.
    const WindowOwner kept = owner();
    EXPECT_EQ(kept.bundleID(centreX(), centreY()), "org.example.Terminal");
    // An entry renamed meanwhile names the window from then on.
    fs::rename(applications / "org.example.Terminal.desktop", applications / "org.example.Console.desktop");
    EXPECT_EQ(kept.bundleID(centreX(), centreY()), "org.example.Console");
    // Off the terminal there is only the bare desktop.
    EXPECT_EQ(owner().bundleID(1270, 790), std::nullopt);
    // An application the desktop does not know has no name to give.
    EXPECT_EQ(WindowOwner(display, DesktopEntries({session.folder() / "none"}), getpid()).bundleID(centreX(), centreY()),
              std::nullopt);

    AccessibilityContextReader reader(display, nullptr);
    EXPECT_TRUE(reader.isTrusted());
    EXPECT_EQ(reader.context(terminal).get(), (WindowContext{"Quarterly report", ""}));
    // An ended process has no context at all, which is a different answer from a context with
    // empty fields.
    EXPECT_EQ(reader.context(finishedProcess()).get(), std::nullopt);
}

TEST_F(FrontTerminal, OwnerLooksThroughOwnAndClearWindows) {
    // The cover is nearly clear and lies over the middle of the terminal, so the point asked about
    // is under both windows.
    const auto clear = coverScreen(static_cast<std::uint32_t>(terminal), "Clear", 0.05);
    EXPECT_EQ(owner().bundleID(centreX(), centreY()), "org.example.Terminal");
    remove(clear);

    // This one is opaque, so only its process id can be the reason to look through it.
    const auto own = coverScreen(static_cast<std::uint32_t>(getpid()), "Orvane", std::nullopt);
    EXPECT_EQ(owner().bundleID(centreX(), centreY()), "org.example.Terminal");
    remove(own);

    // The front window decides: its process is gone, so there is no owner, even though
    // the terminal lies behind it.
    coverScreen(static_cast<std::uint32_t>(finishedProcess()), "XTerm", 0.5);
    // The class XTerm fits the entry and an opacity of 0.5 is no longer clear enough to look
    // through, so a name given here would come from a process that has ended.
    EXPECT_EQ(owner().bundleID(centreX(), centreY()), std::nullopt);
}

TEST_F(FrontTerminal, FullScreenWindowIsDetected) {
    auto detector = EwmhFullScreenDetector::make(display, getpid());
    ASSERT_TRUE(detector);
    const auto monitors = x11Monitors(*display);
    // Stops here unless there is exactly one monitor, because the checks below index the list and
    // rely on there being no second one.
    ASSERT_EQ(monitors.size(), 1u);
    // The state before the request, so that the later true can only come from the change.
    EXPECT_FALSE(detector->isFullScreen(monitors[0].output));

    // Ask the window manager to make the terminal full screen, as a user would.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = terminalWindow;
    // In EWMH a client asks for a state by a message that names the window. The message is zeroed
    // first, so data32[2], which could name a second state, stays empty.
    event.type = display->atom("_NET_WM_STATE");
    event.data.data32[0] = 1; // add
    event.data.data32[1] = display->atom("_NET_WM_STATE_FULLSCREEN");
    event.data.data32[3] = 1; // from an application
    // The message goes to the root window with the two substructure masks, which is where a window
    // manager listens. Sent to the terminal itself, it would not reach openbox.
    xcb_send_event(display->connection(), 0, display->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(display->connection());
    // The property is set by openbox once it has accepted the request, so its presence shows that
    // the change was made and not merely asked for.
    ASSERT_TRUE(DesktopSession::waitUntil([&] { return display->hasState(terminalWindow, "_NET_WM_STATE_FULLSCREEN"); }));

    EXPECT_TRUE(detector->isFullScreen(monitors[0].output));
    // With one monitor, it is the display asked about whatever id it is given.
    EXPECT_TRUE(detector->isFullScreen(monitors[0].output + 1000));
}

namespace {

// Two displays side by side on one X server with no window manager: the test keeps the window
// manager's books itself (the stacking list, states and types), so each case is exact.
class TwoDisplays : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(session.display().empty()) << "Xvfb did not start";
        display = X11Display::open(session.display());
        ASSERT_TRUE(display);
        // Has to come before make(), which gives no detector on a server where no window manager
        // has announced itself. This property on the root window stands in for that announcement.
        setAtoms(display->root(), "_NET_SUPPORTED", {"_NET_WM_STATE_FULLSCREEN"});
        // Replaces the server's own monitor list, so that one screen counts as two displays:
        // output 41 covers x 0 to 639 and output 42 covers x 640 to 1279.
        detector = EwmhFullScreenDetector::make(display, getpid(), [] {
            return std::vector<X11Monitor>{{41, "left", 1, 0, 0, 640, 800, true},
                                           {42, "right", 2, 640, 0, 640, 800, false}};
        });
        ASSERT_TRUE(detector);
    }

    struct Window {
        int x, y, width, height;
        std::vector<std::string> states;
        // An empty list leaves the type property off the window altogether, while the states are
        // written even when there are none.
        std::vector<std::string> types = {};
        // Stands for some other process; a case about the test's own windows passes getpid()
        // instead.
        std::uint32_t pid = 1;
        bool mapped = true;
    };

    // Adds a window on top of the others.
    xcb_window_t show(const Window& w) {
        xcb_connection_t* c = display->connection();
        const xcb_window_t window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, display->root(), static_cast<std::int16_t>(w.x),
                          static_cast<std::int16_t>(w.y), static_cast<std::uint16_t>(w.width),
                          static_cast<std::uint16_t>(w.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        setAtoms(window, "_NET_WM_STATE", w.states);
        if (!w.types.empty()) setAtoms(window, "_NET_WM_WINDOW_TYPE", w.types);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, display->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1,
                            &w.pid);
        if (w.mapped) xcb_map_window(c, window);
        // The stacking list runs from bottom to top, so the window added last is the topmost. An
        // unmapped window is listed too, which lets a test show that being listed is not enough.
        // The whole list is written anew each time.
        stacking.push_back(window);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, display->root(), display->atom("_NET_CLIENT_LIST_STACKING"),
                            XCB_ATOM_WINDOW, 32, static_cast<std::uint32_t>(stacking.size()), stacking.data());
        // Focus goes to the newest window, as a window manager would give it.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, display->root(), display->atom("_NET_ACTIVE_WINDOW"),
                            XCB_ATOM_WINDOW, 32, 1, &window);
        // A round trip: every request before it has been carried out.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        return window;
    }

    // Replaces the property with the atoms in the order given, which matters for window types,
    // where the preferred one comes first. An empty list leaves a property that exists but has no
    // values.
    void setAtoms(xcb_window_t window, const char* property, const std::vector<std::string>& names) {
        std::vector<xcb_atom_t> atoms;
        for (const auto& name : names) atoms.push_back(display->atom(name));
        xcb_change_property(display->connection(), XCB_PROP_MODE_REPLACE, window, display->atom(property),
                            XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(atoms.size()), atoms.data());
    }

    bool left() const { return detector->isFullScreen(41); }
    bool right() const { return detector->isFullScreen(42); }

    // Without a window manager nothing moves, resizes or restacks the windows, so they stay
    // exactly where show() puts them.
    DesktopSession session{DesktopSession::Options{.width = 1280, .height = 800, .windowManager = false}};
    std::shared_ptr<X11Display> display;
    std::unique_ptr<EwmhFullScreenDetector> detector;
    std::vector<xcb_window_t> stacking;
};

} // namespace

TEST_F(TwoDisplays, EachDisplayIsJudgedByItsTopMostNormalWindow) {
    // No window has been shown yet, so the root window has no stacking list, and that counts as
    // not full screen.
    EXPECT_FALSE(left());
    show({0, 0, 640, 800, {"_NET_WM_STATE_FULLSCREEN"}});
    EXPECT_TRUE(left());
    EXPECT_FALSE(right());

    // Working on the other display leaves this one full screen.
    show({700, 100, 400, 300, {}, {"_NET_WM_WINDOW_TYPE_NORMAL"}});
    // The new window spans x 700 to 1099, wholly on the right display. It has the focus and is
    // topmost overall, yet the left display is still judged by its own window.
    EXPECT_TRUE(left());
    EXPECT_FALSE(right());

    // What floats over it without being an application's window of its own does not end it.
    show({200, 300, 200, 100, {}, {"_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_NORMAL"}});
    // A dock, told by its type. These five windows pile up on the left display, and the one check
    // after them covers them all.
    show({0, 0, 640, 30, {"_NET_WM_STATE_ABOVE"}, {"_NET_WM_WINDOW_TYPE_DOCK"}});
    // Mapped and without a type, but marked as hidden.
    show({100, 100, 300, 300, {"_NET_WM_STATE_HIDDEN"}});
    show({100, 100, 300, 300, {}, {}, 1, /*mapped*/ false});
    // The types alone do not excuse this window: the same two on another process's window end full
    // screen further down.
    show({0, 0, 640, 100, {"_NET_WM_STATE_ABOVE"}, {"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_NORMAL"},
          static_cast<std::uint32_t>(getpid())});
    EXPECT_TRUE(left());

    // An ordinary window raised over it does.
    show({100, 100, 300, 300, {}, {"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_NORMAL"}});
    // The full screen window beneath still has its state, but it is no longer the topmost one that
    // counts.
    EXPECT_FALSE(left());
    // The state asked for is one of two here, so the list of states has to be searched and not
    // compared as a whole.
    show({640, 0, 640, 800, {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_FOCUSED"}});
    EXPECT_TRUE(right());
    EXPECT_FALSE(left());
    // A display the list does not name is never full screen.
    EXPECT_FALSE(detector->isFullScreen(43));
}

TEST(DesktopDetectors, NeedAWindowManagerAndReportMirroringOnly) {
    DesktopSession bare(DesktopSession::Options{.windowManager = false});
    ASSERT_FALSE(bare.display().empty());
    auto display = X11Display::open(bare.display());
    ASSERT_TRUE(display);
    // A bare server announces no supported features, so there is nothing to build a detector on; a
    // missing display gives the same null answer.
    EXPECT_EQ(EwmhFullScreenDetector::make(display, getpid()), nullptr);
    EXPECT_EQ(EwmhFullScreenDetector::make(nullptr, getpid()), nullptr);

    MirrorOnlyWatchDetector watch(display);
    EXPECT_FALSE(watch.isScreenWatched());
    EXPECT_FALSE(watch.isMirroring());
    EXPECT_FALSE(watch.isWatchedOrMirrored());
    // Without a display the detector still answers, and the answer is no mirroring.
    EXPECT_FALSE(MirrorOnlyWatchDetector(nullptr).isMirroring());
    EXPECT_EQ(X11Display::open(":999999"), nullptr);
}

// Works on plain monitor lists, so no X server is needed.
TEST(DesktopDetectors, MirrorSets) {
    const X11Monitor left{1, "DP-1", 10, 0, 0, 1920, 1080, true};
    const X11Monitor right{2, "DP-2", 11, 1920, 0, 1920, 1080, false};
    // Same crtc as left but another position, so only the shared crtc can make these two a mirror.
    auto sameCrtc = right;
    sameCrtc.crtc = 10;
    // Moved to x 0 it covers the same 1920 by 1080 area as left. It keeps crtc 11, so in the list
    // of three it matches left by area and right by crtc.
    auto sameArea = right;
    sameArea.x = 0;
    EXPECT_FALSE(monitorsMirror({}));
    EXPECT_FALSE(monitorsMirror({left}));
    EXPECT_FALSE(monitorsMirror({left, right}));
    EXPECT_TRUE(monitorsMirror({left, sameCrtc}));
    EXPECT_TRUE(monitorsMirror({left, right, sameArea}));
}
