/*
 * Checks how the height of a menu bar is worked out from two rectangles, then repeats the screen
 * lookups on a live X server. The second test needs its order: the session starts, the environment
 * names its display, and only then is the Qt application built.
 */
#include "DesktopSession.h"

#include "OrvaneSystem/Desktop/ScreenUtilities.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Monitors.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

using namespace orvane;

TEST(ScreenUtilities, MenuBarHeight) {
    // The usable area starts 32 pixels below the top of the screen, so the bar is 32 high.
    EXPECT_EQ(ScreenUtilities::menuBarHeight(QRect(0, 0, 1920, 1080), QRect(0, 32, 1920, 1048)), 32);
    // No top panel (a bottom one, or none): a menu bar's thickness.
    EXPECT_EQ(ScreenUtilities::menuBarHeight(QRect(1920, 0, 1280, 800), QRect(1920, 0, 1280, 760)), 24);
    EXPECT_EQ(ScreenUtilities::menuBarHeight(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)), 24);
}

TEST(ScreenUtilities, ScreensOfALiveDesktop) {
    DesktopSession session;
    ASSERT_FALSE(session.display().empty());
    // This process's own Qt joins the test's private server, never the user's display.
    setenv("DISPLAY", session.display().c_str(), 1);
    // Qt picks its platform plugin and display while the application is constructed, so both
    // variables must be set before that.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int argc = 1;
    char name[] = "ScreenUtilitiesTests";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    auto display = X11Display::open(session.display());
    ASSERT_TRUE(display);
    const auto monitors = x11Monitors(*display);
    ASSERT_EQ(monitors.size(), 1u);

    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(ScreenUtilities::displayID(*primary, *display), monitors[0].output);

    QCursor::setPos(primary, QPoint(300, 200));
    // The pointer is moved by the X server, so the new position is polled for, not assumed.
    EXPECT_TRUE(DesktopSession::waitUntil([] { return QCursor::pos() == QPoint(300, 200); }));
    EXPECT_EQ(ScreenUtilities::underMouse(), primary);
    EXPECT_EQ(ScreenUtilities::menuBarHeight(*primary), ScreenUtilities::menuBarThickness);
}
