#include "CaptureTesting.h"

#include "OrvaneCore/Inbox/InboxController.h"
#include "OrvaneCore/Support/Json.h"
#include "OrvaneSystem/Inbox/FileScreenshotPreferences.h"
#include "OrvaneSystem/Inbox/JSONInboxBackupStorage.h"
#include "OrvaneSystem/Inbox/SignalRestorer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// Runs `body` in a child process that tells the parent it is ready through a pipe and then waits
// to be signalled; answers the child's wait status after `signalNumber` was sent to it.
int statusAfterSignal(int signalNumber, const std::function<void()>& body) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("pipe");
    pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        body();
        char byte = 1;
        [[maybe_unused]] auto written = ::write(ready[1], &byte, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    bool isReady = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    EXPECT_TRUE(isReady);
    ::kill(child, signalNumber);
    // A hung child must not hang the suite: give it up to 20 s to end, then kill it.
    int status = 0;
    for (int i = 0; i < 2000; ++i) {
        if (::waitpid(child, &status, WNOHANG) == child) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    ADD_FAILURE() << "the child did not end";
    return status;
}

} // namespace

TEST(SignalRestorer, ATakeoverKilledBySigtermIsGivenBackAndExitsZero) {
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        capturetest::Folder folder;
        auto domains = folder / "Domains";
        std::string original = R"({"location":"/home/ann/Pictures","show-thumbnail":true})";
        folder.write("Domains/com.apple.screencapture.json", original);
        auto backupFile = folder / "screencapture-backup.json";
        auto inbox = folder / "Captures";
        int status = statusAfterSignal(signalNumber, [&] {
            FileScreenshotPreferences preferences("com.apple.screencapture", domains);
            JSONInboxBackupStorage storage(backupFile);
            InboxController(preferences, storage, inbox).takeOver();
            static SignalRestorer restorer({SIGTERM, SIGINT, SIGHUP}, [=] {
                FileScreenshotPreferences preferences("com.apple.screencapture", domains);
                JSONInboxBackupStorage storage(backupFile);
                InboxController(preferences, storage, inbox).restore();
            });
            std::thread([] { for (;;) ::pause(); }).detach(); // a thread started afterwards leaves the signals alone
        });
        ASSERT_TRUE(WIFEXITED(status)) << signalNumber;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(json::parse(capturetest::Folder::read(domains / "com.apple.screencapture.json")), json::parse(original));
        EXPECT_FALSE(fs::exists(backupFile));
    }
}

TEST(SignalRestorer, RunsTheActionOnceAndLeavesOtherSignalsAlone) {
    capturetest::Folder folder;
    auto marks = folder / "marks";
    int status = statusAfterSignal(SIGTERM, [&] {
        static SignalRestorer restorer({SIGTERM, SIGINT}, [=] {
            std::ofstream(marks, std::ios::app) << "x";
            ::kill(::getpid(), SIGINT); // arrives while the action runs: it must not run again
        });
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(capturetest::Folder::read(marks), "x");

    status = statusAfterSignal(SIGUSR1, [] { static SignalRestorer restorer({SIGTERM}, [] {}); });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGUSR1);
}
