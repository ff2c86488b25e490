/*
 * Checks that signals which would end the process run a restoring action first and end it with
 * status zero, without disturbing other signals or the programs it starts. The cases that end a
 * process run in a forked child: it sets up the restorer, reports ready through a pipe and sleeps,
 * and the parent signals it and examines its wait status. Files in a folder both processes see
 * show what the action did. The last test stays in the test process and reads the signal masks a
 * started program inherits.
 */
#include "CaptureTesting.h"

#include "OrvaneCore/Inbox/InboxController.h"
#include "OrvaneCore/Support/Json.h"
#include "OrvaneSystem/Inbox/FileScreenshotPreferences.h"
#include "OrvaneSystem/Inbox/JSONInboxBackupStorage.h"
#include "OrvaneSystem/Inbox/SignalRestorer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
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
        // Must finish before the ready byte is written, or the signal could arrive while its
        // handling is not yet set up.
        body();
        char byte = 1;
        [[maybe_unused]] auto written = ::write(ready[1], &byte, 1);
        // The child must not return into the test runner; the loop matters because pause comes
        // back after a handled signal.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    // With the parent's own write end closed, a child that dies early gives end of file, so read
    // returns 0 instead of blocking.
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
            // Static, because the body returns before the signal comes and a local restorer would
            // be destroyed by then. The action builds its own preferences and storage, since those
            // above are gone as well.
            static SignalRestorer restorer({SIGTERM, SIGINT, SIGHUP}, [=] {
                FileScreenshotPreferences preferences("com.apple.screencapture", domains);
                JSONInboxBackupStorage storage(backupFile);
                InboxController(preferences, storage, inbox).restore();
            });
            std::thread([] { for (;;) ::pause(); }).detach(); // a thread started afterwards leaves the signals alone
        });
        ASSERT_TRUE(WIFEXITED(status)) << signalNumber;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // Compared as parsed JSON, so a difference in whitespace alone does not count.
        EXPECT_EQ(json::parse(capturetest::Folder::read(domains / "com.apple.screencapture.json")), json::parse(original));
        EXPECT_FALSE(fs::exists(backupFile));
    }
}

TEST(SignalRestorer, RunsTheActionOnceAndLeavesOtherSignalsAlone) {
    capturetest::Folder folder;
    auto marks = folder / "marks";
    int status = statusAfterSignal(SIGTERM, [&] {
        static SignalRestorer restorer({SIGTERM, SIGINT}, [=] {
            // Appending makes a second run visible as "xx".
            std::ofstream(marks, std::ios::app) << "x";
            ::kill(::getpid(), SIGINT); // arrives while the action runs: it must not run again
        });
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(capturetest::Folder::read(marks), "x");

    // SIGUSR1 is not in the restorer's list, so its default action kills the child, which is then
    // reported as signalled and not as exited.
    status = statusAfterSignal(SIGUSR1, [] { static SignalRestorer restorer({SIGTERM}, [] {}); });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGUSR1);
}

namespace {

// The signal masks a program started now is given, as its /proc status lists them.
std::string startedProgramsSignals() {
    std::string lines;
    // Here /proc/self is the grep process, which inherits blocked and ignored signals through fork
    // and exec, so the output shows what a started program gets.
    if (FILE* program = ::popen("grep -E '^Sig(Blk|Ign)' /proc/self/status", "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, program)) lines += buffer;
        ::pclose(program);
    }
    return lines;
}

bool holds(const std::string& lines, const char* field, int signalNumber) {
    const auto at = lines.find(field);
    if (at == std::string::npos) return false;
    const unsigned long long mask = std::stoull(lines.substr(at + std::strlen(field)), nullptr, 16);
    // Signal n is bit n - 1: SIGTERM is 15 on Linux, so its bit is 0x4000.
    return (mask >> (signalNumber - 1)) & 1;
}

} // namespace

TEST(SignalRestorer, ProgramsStartedWhileItListensOrAfterItStoppedReceiveTheSignalsAsUsual) {
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    // Round 0 starts the program while the restorer lives, round 1 after its destructor has run.
    for (int round = 0; round < 2; ++round) {
        std::string started;
        {
            SignalRestorer restorer({SIGTERM, SIGINT, SIGHUP}, [] {});
            if (round == 0) started = startedProgramsSignals();
        }
        if (round == 1) started = startedProgramsSignals();
        const char* when = round == 0 ? "while it listens" : "after it stopped";
        // Without this, empty output would pass, because holds answers false for a missing field.
        ASSERT_NE(started.find("SigBlk"), std::string::npos) << started;
        for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
            EXPECT_FALSE(holds(started, "SigBlk:", signalNumber)) << when << ": " << signalNumber << " blocked\n" << started;
            EXPECT_FALSE(holds(started, "SigIgn:", signalNumber)) << when << ": " << signalNumber << " ignored\n" << started;
        }
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "the handling of before is given back";
}
