/*
 * Runs both ends of the hand-over between a second start and the copy already running, in one
 * process. The sending side runs on a worker thread while the test's thread serves events for the
 * receiver. The other tests check how arguments are rewritten before they are sent and that a
 * folder open to others is refused by both ends.
 */
#include "Orvane/App/InstanceHandOff.h"
#include "Orvane/App/SingleInstance.h"
#include "Support/ScratchFolder.h"
#include "Orvane/WidgetApplication.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <sys/stat.h>

using namespace orvane;
namespace fs = std::filesystem;

// The launcher hands links over with InstanceHandOff and the running application reads them with
// SingleInstance: the two must agree on the message, the folder and the lock.
TEST(InstanceHandOff, ALaterStartHandsItsArgumentsToTheRunningCopyAndFindsNoneOnceItIsGone) {
    orvane::test::ensureGuiApplication();
    orvane::testing::ScratchFolder world;
    const fs::path folder = world / "run";
    const QStringList arguments{"orvane://basket", "shot.png", "../notes/n.txt"};

    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(InstanceHandOff::handOff(folder, arguments)) << "no copy runs yet";
    // With no copy to answer, a start must not sit waiting for one.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));

    std::vector<QStringList> received;
    {
        // The scope ends this copy's life, so the checks after it meet a folder that was used and
        // then left.
        SingleInstance running(folder);
        ASSERT_EQ(running.claim({}), SingleInstance::Role::running);
        QObject::connect(&running, &SingleInstance::argumentsReceived, [&](const QStringList& got) { received.push_back(got); });
        // The hand-over waits for an answer that only this thread's event loop can give; called
        // directly here, it would block the loop it depends on.
        auto handed = std::async(std::launch::async, [&] { return InstanceHandOff::handOff(folder, arguments); });
        while (handed.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        EXPECT_TRUE(handed.get());
        auto empty = std::async(std::launch::async, [&] { return InstanceHandOff::handOff(folder, {}); });
        while (empty.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        EXPECT_TRUE(empty.get());
        ASSERT_EQ(received.size(), 2u);
        // The receiver gets the rewritten arguments, with relative paths already made absolute,
        // because its own working folder may differ from the sender's.
        EXPECT_EQ(received[0], InstanceHandOff::handedArguments(arguments));
        EXPECT_EQ(received[1], QStringList{"orvane://settings"}) << "a start with nothing asks for the settings";
    }
    EXPECT_FALSE(InstanceHandOff::handOff(folder, arguments)) << "the copy that ran is gone; its socket answers no one";
    SingleInstance next(folder);
    EXPECT_EQ(next.claim({}), SingleInstance::Role::running) << "and a new start runs in its place";
}

TEST(InstanceHandOff, RelativePathsBecomeAbsoluteAndLinksStayAsTheyAre) {
    const QString here = QDir::currentPath();
    // The path with two dots is folded as well: from /a/b, ../n.txt becomes /a/n.txt.
    EXPECT_EQ(InstanceHandOff::handedArguments({"orvane://basket", "shot.png", "../n.txt", "/tmp/a b.png"}),
              (QStringList{"orvane://basket", here + "/shot.png", QDir::cleanPath(here + "/../n.txt"), "/tmp/a b.png"}));
}

TEST(InstanceHandOff, AFolderOthersCanEnterIsNeverUsed) {
    orvane::testing::ScratchFolder world;
    const fs::path folder = world / "run";
    // Mode 0755 lets other users list and enter the folder. It is set explicitly so that the umask
    // cannot decide the test.
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0755);
    EXPECT_FALSE(InstanceHandOff::isPrivateFolder(folder));
    EXPECT_FALSE(InstanceHandOff::handOff(folder, {"orvane://basket"}));
    // Claiming fails outright rather than running without the hand-over.
    EXPECT_EQ(SingleInstance(folder).claim({}), SingleInstance::Role::failed);
}
