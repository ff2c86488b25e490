/*
 * Starts a real xterm on a private X server with a window manager and checks that its window is
 * traced to a desktop entry, both when asked and through the activation callback.
 */
#include "OrvaneSystem/Desktop/EwmhFrontApplication.h"
#include "OrvaneSystem/Desktop/X11Display.h"

#include "../DesktopSession.h"
#include "GuiApplication.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

using namespace orvane;
namespace fs = std::filesystem;

TEST(EwmhFrontApplication, NamesTheActiveWindowsApplicationAndReportsActivations) {
    DesktopSession session;
    ASSERT_FALSE(session.display().empty()) << "Xvfb or openbox did not start";
    ASSERT_TRUE(orvane::testing::guiApplication());
    const fs::path applications = session.folder() / "applications";
    fs::create_directories(applications);
    // StartupWMClass ties the entry to the class of xterm's window, so the expected id is this
    // file's name without its ending.
    std::ofstream(applications / "org.example.Terminal.desktop")
        << "[Desktop Entry]\nType=Application\nName=Terminal\nExec=xterm\nStartupWMClass=XTerm\n";
    auto queries = X11Display::open(session.display());
    ASSERT_TRUE(queries);
    EwmhFrontApplication front(X11Display::open(session.display()), DesktopEntries({applications}), getpid(), "orvane");
    std::vector<std::optional<std::string>> activated;
    front.observeActivations([&](std::optional<std::string> app) { activated.push_back(std::move(app)); });

    const pid_t terminal = session.start({"xterm", "-T", "front", "-geometry", "40x10+50+50"});
    ASSERT_GT(terminal, 0);
    // The active window must carry the started process's id before front is asked, since
    // activation comes some time after the start.
    ASSERT_TRUE(orvane::testing::processEventsUntil([&] {
        const auto active = queries->activeWindow();
        return active && queries->cardinal(*active, "_NET_WM_PID") == static_cast<std::uint32_t>(terminal);
    })) << "xterm never became the active window";
    EXPECT_EQ(front.frontmost(), "org.example.Terminal");
    EXPECT_TRUE(orvane::testing::processEventsUntil([&] {
        return !activated.empty() && activated.back() == "org.example.Terminal";
    }));
    // The callback writes to activated, which is destroyed before front, so it is taken off first.
    front.observeActivations(nullptr);
    session.end(terminal);
}
