#include "Orvane/App/MainThreadWatchdog.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/ScratchFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

using namespace orvane;

// A main thread that stops answering is reported once, with the stack of every thread, and one
// that keeps answering never is.
TEST(MainThreadWatchdog, AStalledMainThreadIsReportedOnceWithEveryThreadsStack) {
    orvane::test::ensureGuiApplication();
    orvane::testing::ScratchFolder dir;
    const auto log = dir / "stalls.log";
    MainThreadWatchdog watchdog(log, std::chrono::milliseconds(1500));
    const auto serve = [](int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    serve(2500);
    EXPECT_EQ(watchdog.stallsReported(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));  // the stall
    // gdb attaches, reads every thread and detaches: seconds on a busy machine.
    QElapsedTimer written;
    written.start();
    while (watchdog.stallsReported() == 0 && written.elapsed() < 60000) serve(100);
    serve(1500);
    EXPECT_EQ(watchdog.stallsReported(), 1);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("the main thread has not answered for"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("MainThreadWatchdog"), std::string::npos) << text.str();
}
