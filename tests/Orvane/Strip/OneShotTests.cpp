#include "Orvane/Strip/OneShot.h"

#include "Orvane/WidgetApplication.h"

#include <QEventLoop>
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

void runLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs `then` from inside the event loop and, after it, a loop of its own for a while, as a menu
// or a drag does: deletions asked for in `then` wait until that inner loop ends.
void insideANestedLoop(const std::function<void()>& then, int milliseconds) {
    QEventLoop outer;
    QTimer::singleShot(0, &outer, [&] {
        then();
        runLoop(milliseconds);
        outer.quit();
    });
    outer.exec();
}

} // namespace

TEST(OneShot, AStoppedOrRestartedShotNeverFiresEvenInsideALoopOfItsOwn) {
    orvane::testing::ensureWidgetApplication();
    QObject owner;
    OneShot shot;
    std::vector<std::string> fired;
    insideANestedLoop([&] {
        shot.start(&owner, 0.01, [&] { fired.push_back("first"); });
        shot.stop();
        EXPECT_FALSE(shot.isActive());
    }, 60);
    EXPECT_TRUE(fired.empty());

    insideANestedLoop([&] {
        shot.start(&owner, 0.01, [&] { fired.push_back("replaced"); });
        shot.start(&owner, 0.02, [&] { fired.push_back("second"); });
    }, 80);
    EXPECT_EQ(fired, std::vector<std::string>{"second"});

    // The owner going takes a pending shot with it.
    auto gone = std::make_unique<QObject>();
    shot.start(gone.get(), 0.01, [&] { fired.push_back("after its owner"); });
    gone.reset();
    runLoop(60);
    EXPECT_EQ(fired.size(), 1u);
}
