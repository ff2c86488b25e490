// The lock of the running application: the session's screen saver locks it, the intents and URL
// commands meet the lock, only the owner (a PAM stack of the test's own, answered in the real
// password dialog) opens it, the settings cannot turn it off behind the owner's back, and the data
// is marked for backup tools to skip.
#include "e2e/DesktopWindows.h"
#include "e2e/FakeOwner.h"
#include "e2e/HubWorld.h"
#include "e2e/ScreenWords.h"

#include <gtest/gtest.h>

#include <thread>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

// An intent's exit status and what it printed on its error output.
std::pair<std::optional<int>, std::string> intent(const std::string& method) {
    Process gdbus({"gdbus", "call", "--session", "--dest", "app.orvane.Orvane", "--object-path", "/app/orvane/Orvane",
                   "--method", "app.orvane.Orvane.Intents." + method},
                  true);
    auto status = gdbus.wait();
    return {status, gdbus.errors()};
}

// The settings window, opened by its link; empty when none shows in time.
std::string settingsWindow() {
    if (!run("orvane://settings")) return "";
    std::vector<std::string> windows;
    waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); });
    return windows.empty() ? "" : windows.front();
}

bool saysLocked() {
    auto [status, errors] = intent("GetLatestCapture");
    return status != 0 && errors.find("Orvane is locked.") != std::string::npos;
}

// The backup tools' attribute on a file or folder, as getfattr prints its value; empty when unset.
std::string backupMark(const fs::path& location) {
    return outputOf({"getfattr", "--absolute-names", "--only-values", "-n", "user.xdg.robots.backup", location.string()}).value_or("");
}

} // namespace

TEST(Privacy, TheScreenSaverLocksOrvaneAndOnlyTheOwnerHandsACaptureOut) {
    HubWorld hub("appLockEnabled=true\nexcludeFromBackups=true\n");
    FakeOwner owner(hub.home() / "pam");
    auto app = hub.start();
    ASSERT_TRUE(app);

    // Launched with the lock on, Orvane is locked; the data is marked for backup tools to skip.
    EXPECT_TRUE(saysLocked());
    const auto& support = hub.world.support();
    const std::string database = hub.database().string();
    for (const fs::path& location : std::vector<fs::path>{support / "Captures", support / "Pinned", database,
                                                          database + "-wal", database + "-shm"})
        EXPECT_TRUE(waitUntil([&] { return backupMark(location) == "false"; }, 5s)) << location;

    // Refused, copy-latest copies nothing; a second request while the owner is asked adds no prompt.
    const auto text = hub.home() / "copied.txt";
    writeBytes(text, "left alone");
    auto copied = copyToClipboard(text);
    ASSERT_TRUE(waitUntil([] { return clipboardTargets().find("UTF8_STRING") != std::string::npos; }));
    ASSERT_TRUE(run("orvane://copy-latest"));
    const std::string dialog = FakeOwner::dialog();
    ASSERT_FALSE(dialog.empty());
    grab(dialog, fs::path(ORVANE_E2E_GRABS) / "privacy-owner-check.png");
    ASSERT_TRUE(run("orvane://copy-latest"));
    EXPECT_EQ(windowsTitled("Orvane").size(), 1u);
    ASSERT_TRUE(FakeOwner::answer(std::nullopt));
    EXPECT_TRUE(saysLocked());
    EXPECT_EQ(outputOf({"xclip", "-o", "-selection", "clipboard"}), "left alone");
    ASSERT_TRUE(run("orvane://copy-latest"));
    ASSERT_TRUE(FakeOwner::answer("a guess"));
    EXPECT_TRUE(saysLocked());
    EXPECT_EQ(clipboardTargets().find("image/png"), std::string::npos);

    // The owner's password unlocks and the copy asked for runs.
    ASSERT_TRUE(run("orvane://copy-latest"));
    ASSERT_TRUE(FakeOwner::answer(password));
    EXPECT_TRUE(waitUntil([] { return clipboardTargets().find("image/png") != std::string::npos; }));
    EXPECT_EQ(intent("GetLatestCapture").first, 0);

    // The session's screen saver turning on locks Orvane again.
    ASSERT_EQ(Process({"dbus-send", "--session", "--type=signal", "/org/freedesktop/ScreenSaver",
                       "org.freedesktop.ScreenSaver.ActiveChanged", "boolean:true"})
                  .wait(),
              0);
    EXPECT_TRUE(waitUntil(saysLocked));
}

namespace {

// The centre of the first switch that is on in the settings pane (an accent-filled 32x18 track
// right of the sidebar), read off a grab; none when no switch there is on.
std::optional<std::pair<int, int>> switchOn(const QImage& image) {
    const auto accent = [&](int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return qBlue(pixel) > 200 && qRed(pixel) < 60;
    };
    for (int y = 0; y + 17 < image.height(); ++y)
        for (int x = 260; x + 31 < image.width(); ++x)
            if (accent(x, y) && accent(x + 4, y + 9) && accent(x + 4, y + 14)) return std::pair(x + 8, y + 9);
    return std::nullopt;
}

} // namespace

TEST(Privacy, LockedTheSettingsTurnTheLockOffOnlyForTheOwner) {
    // The lock's is the only switch on in the pane, and no private application pushes it down.
    HubWorld hub("appLockEnabled=true\nveilWhenWatched=false\nprivateFromContent=false\nprivateFromApps=false\n"
                 "privateApps=@Invalid()\nscrubMetadata=false\n");
    FakeOwner owner(hub.home() / "pam");
    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    const std::string window = settingsWindow();
    ASSERT_FALSE(window.empty());
    const fs::path grabs = ORVANE_E2E_GRABS;
    // Keys typed before the window has given its search field the keyboard go nowhere, and the first
    // pane (the strip's, with switches of its own) stays: typed again until the pane's title reads "Privacy".
    ASSERT_TRUE(waitUntil([&] {
        typeInto(window, "privacy");
        std::this_thread::sleep_for(500ms);
        const QImage shot = grab(window, grabs / "privacy-settings-search.png");
        return !boxesOf(words(shot.copy(214, 0, shot.width() - 214, 64), "privacy-settings-title"), "Privacy").empty();
    }, 30s));
    std::optional<std::pair<int, int>> toggle;
    ASSERT_TRUE(waitUntil([&] { return bool(toggle = switchOn(grab(window, grabs / "privacy-settings-locked.png"))); }, 10s));
    const auto click = [&] {
        Process({"xdotool", "mousemove", "--window", window, std::to_string(toggle->first), std::to_string(toggle->second),
                 "click", "1"})
            .wait();
    };

    // Refused, the lock stays on and Orvane stays locked.
    click();
    ASSERT_TRUE(FakeOwner::answer("a guess"));
    EXPECT_TRUE(saysLocked());
    EXPECT_TRUE(switchOn(grab(window, grabs / "privacy-settings-refused.png")));
    EXPECT_EQ(readFile(hub.config()).find("appLockEnabled=false"), std::string::npos);

    // The owner turns it off.
    click();
    ASSERT_TRUE(FakeOwner::answer(password));
    EXPECT_TRUE(waitUntil([&] { return !switchOn(grab(window, grabs / "privacy-settings-off.png")); }, 10s));
    EXPECT_FALSE(saysLocked());
}

namespace {

// Where a word stands in the window's grab, in the window's own pixels; none when it is not read.
// A light label on a mid-grey control reads once the darker pixels are turned black.
std::optional<QPoint> wordIn(const std::string& window, const std::string& word, const std::string& name) {
    const QImage shot = grab(window, fs::path(ORVANE_E2E_GRABS) / (name + ".png"));
    auto boxes = boxesOf(words(shot, name + "-words"), word);
    if (boxes.empty()) boxes = boxesOf(lightWords(shot, name + "-light-words"), word);
    if (boxes.empty()) return std::nullopt;
    return boxes.front().center();
}

void clickIn(const std::string& window, QPoint at) {
    Process({"xdotool", "mousemove", "--window", window, std::to_string(at.x()), std::to_string(at.y()), "click", "1"}).wait();
}

} // namespace

TEST(Privacy, LockedTheSettingsShowTheArchiveAndShortenTheRiverOnlyForTheOwner) {
    HubWorld hub("appLockEnabled=true\nriverDays=365\n");
    FakeOwner owner(hub.home() / "pam");
    // A PATH whose xdg-open writes what it was asked to open: the file manager.
    const fs::path bin = hub.home() / "bin", opened = hub.home() / "opened.txt";
    writeBytes(bin / "xdg-open", "#!/bin/sh\necho \"$1\" >> \"" + opened.string() + "\"\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    ::setenv("PATH", (bin.string() + ":" + std::getenv("PATH")).c_str(), 1);
    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    const std::string window = settingsWindow();
    ASSERT_FALSE(window.empty());
    // The river's section ends the Screenshots pane: found by the search, then scrolled to.
    ASSERT_TRUE(waitUntil([&] {
        typeInto(window, "river");
        std::this_thread::sleep_for(500ms);
        return bool(wordIn(window, "Screenshots", "privacy-settings-river-search"));
    }, 30s));
    Process({"xdotool", "mousemove", "--window", window, "600", "400"}).wait();
    std::optional<QPoint> folder;
    ASSERT_TRUE(waitUntil([&] {
        Process({"xdotool", "click", "--repeat", "5", "5"}).wait();
        return bool(folder = wordIn(window, "Folder", "privacy-settings-river"));
    }, 30s));
    const auto year = wordIn(window, "year", "privacy-settings-river-days");
    ASSERT_TRUE(year);

    // Refused, the Archive is not shown and the river keeps its year.
    clickIn(window, *folder);
    ASSERT_TRUE(FakeOwner::answer("a guess"));
    clickIn(window, *year);
    std::this_thread::sleep_for(500ms);
    Process({"xdotool", "key", "Up", "Return"}).wait();
    ASSERT_FALSE(FakeOwner::dialog().empty()) << "three months would trash older captures: the owner is asked";
    ASSERT_TRUE(FakeOwner::answer(std::nullopt));
    EXPECT_FALSE(waitUntil([&] { return fs::exists(opened); }, 1s)) << readFile(opened);
    EXPECT_NE(readFile(hub.config()).find("riverDays=365"), std::string::npos);

    // The owner's password shows it.
    clickIn(window, *folder);
    ASSERT_TRUE(FakeOwner::answer(password));
    EXPECT_TRUE(waitUntil([&] { return readFile(opened).find((hub.world.support() / "Archive").string()) != std::string::npos; }))
        << readFile(opened);
}
