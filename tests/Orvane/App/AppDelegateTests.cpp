#include "Orvane/App/AppDelegate.h"

#include "Orvane/Layers/NonModalAlert.h"
#include "OrvaneCore/Inbox/InboxController.h"
#include "OrvaneSystem/Inbox/FileScreenshotPreferences.h"
#include "OrvaneSystem/Inbox/JSONInboxBackupStorage.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/ScratchFolder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <unistd.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Launches as the application does, is sent SIGTERM before the event loop ever ran (so before the
// environment is handed over), then quits through the normal path. Never returns: the signal
// restorer ends the process.
[[noreturn]] void launchAndTerminate(const fs::path& world) {
    int argc = 1;
    char name[] = "orvane";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    AppDelegate::Options options;
    options.directories = OrvaneDirectories(world / "support", world / "caches");
    options.settingsFile = world / "config/Orvane/Orvane.conf";
    options.instanceFolder = world / "run/instance";
    AppDelegate delegate(options);
    if (!delegate.launch({})) std::_Exit(2);
    ::kill(::getpid(), SIGTERM);
    QCoreApplication::exec();
    delegate.willTerminate();
    for (;;) ::pause();
}

} // namespace

TEST(AppDelegate, ASignalDuringStartUpGivesBackSettingsThatNameTheChosenInbox) {
    // The death test runs this test again in a process of its own; that process finds the world the
    // first one made through the environment, and only launches.
    const char* shared = std::getenv("ORVANE_TEST_WORLD");
    std::optional<orvane::testing::ScratchFolder> scratch;
    if (!shared) scratch.emplace();
    const fs::path world = shared ? fs::path(shared) : scratch->path();
    const fs::path domain = world / "config/Orvane/Domains/com.apple.screencapture.json";
    const fs::path chosen = world / "home/Shots";
    OrvaneDirectories directories(world / "support", world / "caches");
    if (!shared) {
        ::setenv("HOME", (world / "home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (world / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (world / "data").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (world / "state").c_str(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
        fs::create_directories(chosen);
        fs::create_directories(domain.parent_path());
        std::ofstream(domain) << R"({"location":"/home/ann/Pictures"})";
        {
            // The Inbox is on, in a folder the user chose.
            QSettings settings(QString::fromStdString((world / "config/Orvane/Orvane.conf").string()),
                               QSettings::IniFormat);
            settings.setValue("inboxEnabled", true);
            settings.setValue("inboxFolderBookmark", QByteArray::fromStdString(chosen.string()));
        }
        // A takeover an earlier run left behind, into that folder.
        directories.create();
        FileScreenshotPreferences preferences("com.apple.screencapture", domain.parent_path());
        JSONInboxBackupStorage backup(directories.inboxBackup());
        InboxController(preferences, backup, chosen, {directories.captures()}).takeOver();
        ASSERT_EQ(readFile(domain).find("/home/ann/Pictures"), std::string::npos);
        ::setenv("ORVANE_TEST_WORLD", world.c_str(), 1);
    }

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(launchAndTerminate(world), ::testing::ExitedWithCode(0), "");
    ::unsetenv("ORVANE_TEST_WORLD");
    EXPECT_NE(readFile(domain).find("/home/ann/Pictures"), std::string::npos) << readFile(domain);
    EXPECT_FALSE(fs::exists(directories.inboxBackup()));
}

// A quit is a quit: it gets through a question that only its own buttons close (the offer to move
// Orvane) and through the loop of a dialog open meanwhile, and the application's loop ends.
TEST(AppDelegate, AQuitGetsThroughAnOpenQuestionAndTheLoopOfADialog) {
    orvane::test::ensureGuiApplication();
    orvane::testing::ScratchFolder world;
    AppDelegate::Options options;
    options.directories = OrvaneDirectories(world / "support", world / "caches");
    options.settingsFile = world / "config/Orvane/Orvane.conf";
    options.instanceFolder = world / "run/instance";
    options.catchSignals = false;
    AppDelegate delegate(options);
    NonModalAlert::show("Move Orvane?", std::nullopt, NonModalAlert::Style::informational, nullptr,
                        {{"Move", [] {}}, {"Not Now", [] {}}});
    bool dialogEnded = false;
    QTimer::singleShot(0, &delegate, [&] {
        QTimer::singleShot(20, &delegate, [&] { delegate.requestQuit(); });
        QDialog dialog;
        dialog.exec();
        dialogEnded = true;
    });
    // A quit turned down leaves the loop running: it is ended after a while, and the case fails.
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    fallback.start(3000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(dialogEnded);
    for (NonModalAlert* alert : std::vector(NonModalAlert::open())) alert->press(1);
}
