// The pointer as the X server reports it: held buttons from raw presses and releases, motion from
// devices, and the outside-drag probe that asks for the buttons only after one of them.
#include "OrvaneSystem/Desktop/GlobalPointerWatch.h"
#include "OrvaneSystem/Desktop/OutsideFileDrag.h"

#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/DesktopSession.h"
#include "Support/ChildProcess.h"
#include "Support/SessionBus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class PointerWatch : public ::testing::Test {
protected:
    void SetUp() override {
        if (!orvane::testing::toolInstalled("Xvfb") || !orvane::testing::toolInstalled("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        session = std::make_unique<DesktopSession>(DesktopSession::Options{.windowManager = false});
        ASSERT_FALSE(session->display().empty()) << "Xvfb did not start";
        ::setenv("DISPLAY", session->display().c_str(), 1); // for xdotool
    }

    // Runs xdotool to its end, then the event loop for a moment, so that whatever its requests
    // made the server report has arrived.
    void act(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        orvane::testing::ChildProcess tool(command);
        QDeadlineTimer limit(10000);
        while (!tool.finished() && !limit.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A round trip on a connection of our own: the server has sent every event of the tool's requests.
        if (auto display = X11Display::open(session->display())) display->atom("WM_NAME");
        QDeadlineTimer settle(300);
        while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    int argc = 1;
    char name[8] = "test";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    std::unique_ptr<DesktopSession> session;
};

} // namespace

TEST_F(PointerWatch, AHeldButtonIsReportedFromItsPressToItsReleaseAndDeviceMotionAsMotion) {
    std::vector<bool> held;
    int moved = 0;
    GlobalPointerWatch watch(nullptr, nullptr, [&] { ++moved; }, nullptr, session->display());
    ASSERT_TRUE(watch.isAvailable());
    watch.setOnButtons([&](bool down) { held.push_back(down); });
    act({"mousedown", "1"});
    EXPECT_EQ(held, std::vector<bool>{true});
    // A second button changes nothing: one is still held after it is let go.
    act({"mousedown", "3"});
    act({"mouseup", "3"});
    EXPECT_EQ(held, std::vector<bool>{true});
    act({"mouseup", "1"});
    EXPECT_EQ(held, (std::vector<bool>{true, false}));
    // A move of the (test) device is motion.
    act({"mousemove_relative", "--", "5", "5"});
    EXPECT_GT(moved, 0);
}

TEST_F(PointerWatch, TheOutsideDragProbeAsksForTheButtonsOnlyAfterAPressOrARelease) {
    OutsideFileDrag probe(X11Display::open(session->display()));
    EXPECT_FALSE(probe.isActive());
    const auto asked = probe.buttonQueries();
    EXPECT_GE(asked, 1u);
    // At rest, however often it is asked, and with the pointer warped or moved: no question.
    act({"mousemove", "100", "100"});
    act({"mousemove_relative", "--", "5", "5"});
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(probe.isActive());
    EXPECT_EQ(probe.buttonQueries(), asked);
    // A held left button is asked for once, and found; its release once more.
    act({"mousedown", "1"});
    EXPECT_TRUE(probe.isActive());
    EXPECT_TRUE(probe.isActive());
    EXPECT_EQ(probe.buttonQueries(), asked + 1);
    act({"mouseup", "1"});
    EXPECT_FALSE(probe.isActive());
    EXPECT_FALSE(probe.isActive());
    EXPECT_EQ(probe.buttonQueries(), asked + 2);
}
