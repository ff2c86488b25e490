#include "OrvaneSystem/DesktopSession.h"

#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScopeGuard>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace orvane;

namespace {

bool hasStates(X11Display& display, xcb_window_t window, std::initializer_list<const char*> states) {
    return std::all_of(states.begin(), states.end(), [&](const char* state) { return display.hasState(window, state); });
}

void setCardinal(X11Display& display, xcb_window_t window, const char* property, std::uint32_t value) {
    xcb_change_property(display.connection(), XCB_PROP_MODE_REPLACE, window, display.atom(property), XCB_ATOM_CARDINAL,
                        32, 1, &value);
    xcb_flush(display.connection());
}

} // namespace

TEST(X11Windows, APanelKeepsAboveOnEveryDesktopAndTakesThePointerOnlyInsideItsRegion) {
    DesktopSession session;
    ASSERT_FALSE(session.display().empty()) << "Xvfb or openbox did not start";
    // This process's own Qt joins the test's private server, never the user's display; the tests
    // after it in the same process get the platform they had.
    const QByteArray savedDisplay = qgetenv("DISPLAY"), savedPlatform = qgetenv("QT_QPA_PLATFORM");
    const auto restore = qScopeGuard([&] {
        qputenv("DISPLAY", savedDisplay);
        qputenv("QT_QPA_PLATFORM", savedPlatform);
    });
    setenv("DISPLAY", session.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int argc = 1;
    char name[] = "X11WindowsTests";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    auto display = X11Display::open(session.display());
    ASSERT_TRUE(display);

    // Before it is mapped: the states are written for the window manager to read.
    QWindow early;
    early.setGeometry(0, 24, 300, 120);
    early.create();
    const auto id = static_cast<X11Windows::WindowID>(early.winId());
    X11Windows::keepAboveOnEveryDesktop(id);
    // Read on a connection of its own, which the server may serve before the write.
    EXPECT_TRUE(DesktopSession::waitUntil([&] {
        return hasStates(*display, id, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
                                        "_NET_WM_STATE_SKIP_PAGER"});
    }));
    EXPECT_EQ(display->cardinal(id, "_NET_WM_DESKTOP"), 0xFFFFFFFFu);

    // Mapped: the window manager is asked, and keeps them.
    QWindow shown;
    shown.setFlag(Qt::FramelessWindowHint);
    shown.setGeometry(0, 200, 300, 120);
    shown.show();
    const auto mapped = static_cast<X11Windows::WindowID>(shown.winId());
    ASSERT_TRUE(DesktopSession::waitUntil([&] { return display->isViewable(mapped); }));
    X11Windows::keepAboveOnEveryDesktop(mapped);
    EXPECT_TRUE(DesktopSession::waitUntil([&] {
        return hasStates(*display, mapped, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    }));

    // The server keeps the region in bands of its own; what counts is the area.
    const auto area = [](const std::vector<QRect>& rects) {
        QRegion region;
        for (const QRect& rect : rects) region += rect;
        return region;
    };
    X11Windows::setInputRegion(id, {QRect(10, 20, 128, 110), QRect(150, 20, 40, 30)});
    const auto region = X11Windows::inputRegion(id);
    ASSERT_TRUE(region);
    EXPECT_EQ(area(*region), area({QRect(10, 20, 128, 110), QRect(150, 20, 40, 30)}));
    X11Windows::setInputRegion(id, {});
    EXPECT_EQ(X11Windows::inputRegion(id), std::vector<QRect>{});

    // openbox frames the shown window without decorations but passes only its outline on: the
    // frame gets the region too, or it would take the clicks the window lets through.
    X11Windows::setInputRegion(mapped, {QRect(10, 20, 128, 110)});
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(display->connection(), xcb_query_tree(display->connection(), mapped), nullptr);
    ASSERT_TRUE(tree);
    const xcb_window_t frame = tree->parent;
    std::free(tree);
    ASSERT_NE(frame, display->root());
    const auto framed = X11Windows::inputRegion(static_cast<X11Windows::WindowID>(frame));
    ASSERT_TRUE(framed);
    EXPECT_EQ(area(*framed), area({QRect(10, 20, 128, 110)}));

    // A window on another desktop than the one in view is off it.
    EXPECT_TRUE(X11Windows::isOnCurrentDesktop(id));
    setCardinal(*display, id, "_NET_WM_DESKTOP", 1);
    setCardinal(*display, display->root(), "_NET_CURRENT_DESKTOP", 0);
    EXPECT_TRUE(DesktopSession::waitUntil([&] { return !X11Windows::isOnCurrentDesktop(id); }));
    setCardinal(*display, display->root(), "_NET_CURRENT_DESKTOP", 1);
    EXPECT_TRUE(DesktopSession::waitUntil([&] { return X11Windows::isOnCurrentDesktop(id); }));

    // The keyboard moves where asked, and the active window is the window manager's.
    X11Windows::activate(mapped);
    EXPECT_TRUE(DesktopSession::waitUntil([&] { return X11Windows::activeWindow() == mapped; }));
}
