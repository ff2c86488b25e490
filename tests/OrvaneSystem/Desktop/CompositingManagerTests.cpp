/*
 * Asks compositingManagerRuns about a private X server started without a window manager, while the
 * test itself takes and gives up the selection that marks a compositor.
 */
#include "OrvaneSystem/DesktopSession.h"

#include "OrvaneSystem/Desktop/CompositingManager.h"
#include "OrvaneSystem/Desktop/X11Display.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(CompositingManager, RunsExactlyWhileTheScreensSelectionHasAnOwner) {
    DesktopSession session({.windowManager = false});
    ASSERT_FALSE(session.display().empty()) << "Xvfb did not start";
    const auto display = X11Display::open(session.display());
    ASSERT_TRUE(display);
    xcb_connection_t* connection = display->connection();
    EXPECT_FALSE(compositingManagerRuns(connection, 0));

    // A compositing manager announces itself by owning _NET_WM_CM_S0 with a window of its own.
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, display->root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The number that ends the atom's name is the screen, so owning this one makes screen 0 true
    // and leaves screen 1 false.
    xcb_set_selection_owner(connection, window, display->atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    xcb_flush(connection);
    EXPECT_TRUE(compositingManagerRuns(connection, 0));
    EXPECT_FALSE(compositingManagerRuns(connection, 1));

    // The X server clears a selection when its owner window is destroyed, so nothing else has to
    // be released.
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    EXPECT_FALSE(compositingManagerRuns(connection, 0));
    EXPECT_FALSE(compositingManagerRuns(nullptr, 0));
}
