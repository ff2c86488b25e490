#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "e2e/ScreenWords.h"
#include "e2e/StatusArea.h"
#include "e2e/StripWorld.h"
#include "OrvaneSystem/Desktop/OrvanePrograms.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace orvane::e2e;
namespace OrvanePrograms = orvane::OrvanePrograms;
using namespace std::chrono_literals;

namespace {

std::string labels(const std::vector<MenuEntry>& menu) {
    std::string out;
    for (const auto& entry : menu) out += entry.label() + " | ";
    return out;
}

std::string toolTip(const std::string& item) {
    return gdbusCall(item, "/StatusNotifierItem", "org.freedesktop.DBus.Properties.Get",
                     {"org.kde.StatusNotifierItem", "ToolTip"})
        .value_or("");
}

} // namespace

TEST(Shell, TheStatusItemRegistersWithTheDesktopsWatcherAndItsMenuReadsTheState) {
    StatusArea area;
    ASSERT_TRUE(area.ready());
    const fs::path folders = fs::temp_directory_path();
    HubWorld world;
    std::vector<fs::path> watched;
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        watched.push_back(world.home() / "Watched" / name);
        fs::create_directories(watched.back());
    }
    std::ofstream(world.config(), std::ios::app) << "capacity=0\nwatchedFolders=" << watched[0].string() << ", "
                                                  << watched[1].string() << ", " << watched[2].string() << "\n";
    auto app = world.start();
    ASSERT_TRUE(app);
    std::vector<std::string> items;
    ASSERT_TRUE(waitUntil([&] { return !(items = area.watcher().items()).empty(); }));
    const std::string item = items.front();

    // One warm-up capture hangs; two more make three.
    ASSERT_TRUE(waitUntil([&] { return toolTip(item).find("1 image on the strip") != std::string::npos; }))
        << toolTip(item);
    for (const char* name : {"second.png", "third.png"}) {
        writeBytes(world.screenshots() / name, png);
        ASSERT_TRUE(world.hangs(world.screenshots() / name));
    }
    EXPECT_TRUE(waitUntil([&] { return toolTip(item).find("3 images on the strip") != std::string::npos; }))
        << toolTip(item);

    const auto menu = statusMenu(item);
    // New captures peek the strip, so it may still be out: its item says what a choice would do.
    EXPECT_TRUE(entryLabelled(menu, "Show Strip") || entryLabelled(menu, "Hide Strip")) << labels(menu);
    for (const char* label : {"Strip", "Screenshots", "Hang What You Copy", "Privacy",
                              "How the Strip Behaves", "Open at Login", "Check for Updates…", "Quit Orvane"})
        EXPECT_TRUE(entryLabelled(menu, label)) << label << " in " << labels(menu);
    const auto fit = entryLabelled(menu, "Fit Screen");
    ASSERT_TRUE(fit) << labels(menu);
    EXPECT_TRUE(fit->checked());
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        EXPECT_TRUE(entryLabelled(menu, std::string("Stop Watching “") + name + "”")) << name << " in " << labels(menu);
    const auto add = entryLabelled(menu, "Add Folder…");
    ASSERT_TRUE(add);
    EXPECT_FALSE(add->enabled());

    click(item, *entryLabelled(menu, "Check for Updates…"));
    std::vector<std::string> alerts;
    ASSERT_TRUE(waitUntil([&] { return !(alerts = windowsTitled("Orvane")).empty(); }));
    const QImage shot = grab(alerts.front(), fs::path(ORVANE_E2E_GRABS) / "check-for-updates.png");
    EXPECT_FALSE(shot.isNull());
}

TEST(Shell, WithoutAStatusAreaOrvaneStaysWithinReach) {
    World world;
    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    EXPECT_EQ(Process(orvaneCommand({"orvane://settings"})).wait(), 0);
    EXPECT_TRUE(waitUntil([] { return !windowsTitled("Orvane Settings").empty(); }));
    // Its log holds the launch line alone: a missing status area is no fault.
    EXPECT_EQ(world.log().size(), 1u);
}

namespace {

// The windows titled "Orvane" of that size: the onboarding is 420 by 470 (or 500) points.
std::vector<std::string> orvaneWindows(std::pair<int, int> size) {
    std::vector<std::string> found;
    for (const auto& window : windowsTitled("Orvane"))
        if (windowSize(window) == size) found.push_back(window);
    return found;
}

std::vector<std::string> orvaneWindowsBut(std::pair<int, int> size) {
    std::vector<std::string> found;
    for (const auto& window : windowsTitled("Orvane"))
        if (windowSize(window) != size) found.push_back(window);
    return found;
}

// The hub has started once a command that waits for it has opened the settings window.
// The process that owns the name on the session bus; none while nobody does.
std::optional<pid_t> ownerOf(const std::string& name) {
    const auto reply = gdbusCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus.GetConnectionUnixProcessID", {name});
    // "(uint32 1234,)"
    const auto number = reply ? reply->find("uint32 ") : std::string::npos;
    if (number == std::string::npos) return std::nullopt;
    return static_cast<pid_t>(std::stol(reply->substr(number + 7)));
}

// The bus lets go of an ended copy's names a moment after it ended; a copy started before that
// would find the old name and not wait for its own, and the settings asked of it would start a copy
// of their own.
bool busLetGo() {
    return waitUntil([] { return !ownerOf("app.orvane.Orvane.SearchProvider"); });
}

bool hubStarted() {
    return Process(orvaneCommand({"orvane://settings"})).wait() == 0 &&
           waitUntil([] { return !windowsTitled("Orvane Settings").empty(); });
}

void writeSettings(const World& world, const std::string& text) {
    std::ofstream(world.home() / "config" / "Orvane" / "Orvane.conf") << "[General]\nclipboardStorage=memory\n" << text;
}

} // namespace

// A fresh account meets one window at a time: the onboarding alone (no move offer over it, and no
// keyring prompt: the sealed history is empty, so its key waits for its first text), then the move
// offer, then the copy offer; the keyring asks for its new password once a text is copied.
TEST(Shell, AFreshHomeMeetsTheOnboardingAloneThenEachOfferInTurnAndTheKeyringOnlyWithTheFirstCopy) {
    World world;
    std::ofstream(world.home() / "config" / "Orvane" / "Orvane.conf") << "[General]\nclipboardStorage=encrypted\n";
    const fs::path grabs = ORVANE_E2E_GRABS;
    const bool prompter = fs::exists("/usr/libexec/gcr-prompter");
    // The keyring service of a fresh account: no keyring yet, made (behind a prompt) when first asked.
    Process keyring({"gnome-keyring-daemon", "--foreground", "--components=secrets"});
    ASSERT_EQ(Process({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.secrets"}).wait(25s), 0);
    const auto prompts = [] {
        return lines(outputOf({"xdotool", "search", "--onlyvisible", "--class", "gcr-prompter"}).value_or(""));
    };
    // Where installed programs live the onboarding also offers opening at login, and no move is offered.
    const std::string binary = ORVANE_BINARY;
    const bool installed = binary.starts_with("/usr/") || binary.starts_with("/opt/");
    const std::pair<int, int> onboardingSize{420, installed ? 500 : 470};
    {
        Process app(orvaneCommand());
        std::vector<std::string> onboarding;
        ASSERT_TRUE(waitUntil([&] { return !(onboarding = orvaneWindows(onboardingSize)).empty(); }));
        ASSERT_EQ(onboarding.size(), 1u);
        EXPECT_FALSE(waitUntil([&] { return !orvaneWindowsBut(onboardingSize).empty(); }, 3s))
            << "another window came over the onboarding";
        EXPECT_TRUE(prompts().empty()) << "the keyring asked for a password during the onboarding";
        EXPECT_FALSE(grab(onboarding.front(), grabs / "onboarding.png").isNull());

        // "Later", the left of the two buttons at the bottom.
        const std::string laterY = std::to_string(onboardingSize.second - 42);
        Process({"xdotool", "mousemove", "--sync", "--window", onboarding.front(), "120", laterY, "click", "1"}).wait();
        const fs::path settings = world.home() / "config" / "Orvane" / "Orvane.conf";
        EXPECT_TRUE(waitUntil([&] { return readFile(settings).find("inboxPrompted=true") != std::string::npos; }));
        EXPECT_TRUE(waitUntil([&] { return orvaneWindows(onboardingSize).empty(); }));
        std::vector<std::string> offers;
        if (!installed) {
            // The move offer, alone: the copy offer waits for its answer.
            ASSERT_TRUE(waitUntil([&] { return (offers = orvaneWindowsBut(onboardingSize)).size() == 1; }));
            EXPECT_FALSE(waitUntil([&] { return orvaneWindowsBut(onboardingSize).size() > 1; }, 2s));
            const QImage shot = grab(offers.front(), grabs / "first-run-move-offer.png");
            const auto notNow = boxesOf(words(shot, "first-run-move-offer-words"), "Not");
            ASSERT_FALSE(notNow.empty()) << "no Not Now read on the move offer";
            const QPoint at = notNow.front().center();
            Process({"xdotool", "mousemove", "--sync", "--window", offers.front(), std::to_string(at.x()),
                     std::to_string(at.y()), "click", "1"}).wait();
            EXPECT_TRUE(waitUntil([&] { return orvaneWindowsBut(onboardingSize).empty(); }));
        }
        const auto answered = std::chrono::steady_clock::now();
        ASSERT_TRUE(waitUntil([&] { return (offers = orvaneWindowsBut(onboardingSize)).size() == 1; }));
        EXPECT_GE(std::chrono::steady_clock::now() - answered, 1s) << "the copy offer waits a moment";
        EXPECT_NE(readFile(settings).find("copyOfferedVersion="), std::string::npos);
        grab(offers.front(), grabs / "first-run-copy-offer.png");

        // The history's first text needs the key: now the keyring asks for the new keyring's password.
        EXPECT_TRUE(prompts().empty());
        fs::create_directories(world.home() / "copied");
        std::ofstream(world.home() / "copied" / "text.txt") << "the first copied words";
        auto copy = copyToClipboard(world.home() / "copied" / "text.txt", "UTF8_STRING");
        if (prompter) EXPECT_TRUE(waitUntil([&] { return !prompts().empty(); }, 20s)) << "no prompt for the history's key";
        app.signal(SIGTERM);
        EXPECT_EQ(app.wait(), 0) << "a prompt left open kept the quit waiting";
        ASSERT_TRUE(busLetGo());
    }
    // Once the choice is made and the copy offer was made, a new start shows neither.
    Process again(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    ASSERT_TRUE(hubStarted());
    EXPECT_FALSE(waitUntil([] { return !windowsTitled("Orvane").empty(); }, 3s));
}

TEST(Shell, CmakeInstallGivesARunnableOrvaneWithAValidDesktopEntryThatOffersOpeningAtLoginOncePerVersion) {
    World world;
    const fs::path prefix = world.home() / ".local";
    ASSERT_EQ(Process({"cmake", "--install", ORVANE_BUILD_DIR, "--prefix", prefix.string()}).wait(120s), 0);
    const fs::path installed = prefix / "bin" / "orvane";
    ASSERT_TRUE(fs::exists(installed));
    ASSERT_TRUE(fs::exists(OrvanePrograms::application(installed))) << "the launcher comes with what it starts";
    EXPECT_TRUE(fs::exists(OrvanePrograms::reader(installed))) << "and with the program that reads its screenshots";
    EXPECT_EQ(Process({"desktop-file-validate", (prefix / "share" / "applications" / "orvane.desktop").string()}).wait(), 0);
    EXPECT_TRUE(fs::exists(prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" / "orvane.svg"));
    // Its manual page reads as --help does, and groff finds nothing to warn of in it.
    const fs::path manual = prefix / "share" / "man" / "man1" / "orvane.1";
    const auto page = outputOf({"groff", "-man", "-Tascii", "-P", "-cbou", manual.string()}).value_or("");
    for (const char* said : {"User Commands", "-h, --help", "--version",
                             "orvane://search?q=WORDS", "--method app.orvane.Orvane.Intents.SetFocusFilter true true"})
        EXPECT_NE(page.find(said), std::string::npos) << said << "\n" << page;
    Process lint({"groff", "-man", "-z", "-ww", manual.string()}, true);
    EXPECT_EQ(lint.wait(), 0);
    EXPECT_EQ(lint.errors(), "");

    // Installed, the choice made and the copy offer made: the login offer is due for this version.
    writeSettings(world, "inboxPrompted=true\ncopyOfferedVersion=0\n");
    const fs::path settings = world.home() / "config" / "Orvane" / "Orvane.conf";
    {
        Process app({installed.string()});
        std::vector<std::string> offers;
        ASSERT_TRUE(waitUntil([&] { return (offers = windowsTitled("Orvane")).size() == 1; }));
        grab(offers.front(), fs::path(ORVANE_E2E_GRABS) / "login-offer.png");
        EXPECT_NE(readFile(settings).find("loginOfferedVersion=" ORVANE_VERSION), std::string::npos);
        EXPECT_EQ(readFile(settings).find("movePrompted"), std::string::npos) << "installed: no move offer";
        app.signal(SIGTERM);
        EXPECT_EQ(app.wait(), 0);
        ASSERT_TRUE(busLetGo());
    }
    Process again({installed.string()});
    ASSERT_TRUE(waitForEnvironment());
    ASSERT_TRUE(hubStarted());
    EXPECT_FALSE(waitUntil([] { return !windowsTitled("Orvane").empty(); }, 3s)) << "once per version";

    // The installed copy's own entry shows its own icon, drawn into the user's theme at every size.
    const fs::path entry = world.home() / "data" / "applications" / "orvane.desktop";
    const auto installedEntry = readFile(entry);
    EXPECT_NE(installedEntry.find("Exec=\"" + installed.string() + "\" %U"), std::string::npos) << installedEntry;
    EXPECT_NE(installedEntry.find("\nIcon=orvane\n"), std::string::npos) << installedEntry;
    const fs::path theme = world.home() / "data" / "icons" / "hicolor";
    EXPECT_TRUE(fs::exists(theme / "scalable" / "apps" / "orvane.svg"));
    for (int size : {16, 32, 48, 256})
        EXPECT_EQ(QImage(QString::fromStdString((theme / (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                                                 "orvane.png").string())).size(), QSize(size, size)) << size;
    // The same version run from the build leaves the installed copy's entry as it is.
    again.signal(SIGTERM);
    EXPECT_EQ(again.wait(), 0);
    ASSERT_TRUE(busLetGo());
    Process built(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    ASSERT_TRUE(hubStarted());
    EXPECT_EQ(readFile(entry), installedEntry);
    built.signal(SIGTERM);
    EXPECT_EQ(built.wait(), 0);
}

namespace {

void key(const std::string& window, const std::vector<std::string>& keys) {
    std::vector<std::string> argv{"xdotool", "key", "--window", window, "--delay", "80"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    Process(argv).wait();
}

} // namespace

TEST(Shell, ChoosingALanguageWritesItAndRestartNowBringsTheSameProgramBackInThatLanguage) {
    StatusArea area;
    ASSERT_TRUE(area.ready());
    World world;
    const fs::path settings = world.home() / "config" / "Orvane" / "Orvane.conf";
    std::ofstream(settings, std::ios::app) << "AppleLanguages=de\n";
    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    const auto first = ownerOf("app.orvane.Orvane.SearchProvider");
    ASSERT_EQ(first, app.pid());

    EXPECT_EQ(Process(orvaneCommand({"orvane://settings"})).wait(), 0);
    std::vector<std::string> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); }));
    const std::string window = windows.front();
    // The General row, then the language picker at the right of its card: "Same as the Mac".
    Process({"xdotool", "mousemove", "--sync", "--window", window, "60", "62", "click", "1"}).wait();
    waitUntil([&] { return !grab(window, fs::path(ORVANE_E2E_GRABS) / "language-row.png").isNull(); });
    Process({"xdotool", "mousemove", "--sync", "--window", window, "750", "83", "click", "1"}).wait();
    // The list closes again; its first letter chooses French, which asks to restart (the arrows
    // would stop at each language on the way that ships).
    key(window, {"Escape"});
    key(window, {"f"});
    EXPECT_TRUE(waitUntil([&] { return readFile(settings).find("AppleLanguages=fr") != std::string::npos; }))
        << readFile(settings);
    std::vector<std::string> alerts;
    ASSERT_TRUE(waitUntil([&] { return !(alerts = windowsTitled("Orvane")).empty(); }));
    grab(alerts.front(), fs::path(ORVANE_E2E_GRABS) / "restart-alert.png");
    key(alerts.front(), {"Return"});

    // The old copy quits, the same program comes back and answers on the bus.
    EXPECT_EQ(app.wait(), 0);
    std::optional<pid_t> second;
    ASSERT_TRUE(waitUntil([&] { return (second = ownerOf("app.orvane.Orvane.SearchProvider")) && *second != *first; }));
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(*second) + "/exe"),
              OrvanePrograms::application(fs::canonical(ORVANE_BINARY)));
    std::vector<std::string> items;
    ASSERT_TRUE(waitUntil([&] { return (items = area.watcher().items()).size() == 2; }));
    std::optional<MenuEntry> french;
    EXPECT_TRUE(waitUntil([&] { return (french = entryLabelled(statusMenu(items.back()), "Afficher le fil")).has_value(); }));
    ::kill(*second, SIGTERM);
    waitUntil([&] { return ::kill(*second, 0) != 0; });
}

namespace {

// Whether the status area's host lists a StatusNotifierHost and an item, as the watcher says.
bool watcherHas(const std::string& property, const std::string& answer) {
    return gdbusCall("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties.Get",
                     {"org.kde.StatusNotifierWatcher", property})
               .value_or("")
               .find(answer) != std::string::npos;
}

} // namespace

TEST(Shell, TheFirstRightClickOnTheItemInARealStatusAreaShowsTheWholeMenu) {
    HubWorld world;
    // A standalone StatusNotifierItem host from Debian: a bar along the bottom of the screen that
    // shows each item's icon and, on a right click, its menu. Its watcher runs as a program of its
    // own, on the bus before the bar: the bar's built-in one is sometimes asked by the bar before
    // it is on the bus, and the bar then ends.
    Process watcher({"status-notifier-watcher"});
    ASSERT_TRUE(waitUntil([] { return watcherHas("ProtocolVersion", "("); }));
    Process tray({"gtk-sni-tray-standalone", "--bottom", "--beginning", "--size", "40"});
    ASSERT_TRUE(waitUntil([] { return watcherHas("IsStatusNotifierHostRegistered", "true"); }));
    auto app = world.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(waitUntil([] { return watcherHas("RegisteredStatusNotifierItems", ":"); }));
    // The lantern glyph's light ink in the bar's first slot.
    const auto [width, height] = [] {
        const auto text = outputOf({"xdotool", "getdisplaygeometry"}).value_or("1280 1024");
        return std::pair(std::stoi(text.substr(0, text.find(' '))), std::stoi(text.substr(text.find(' ') + 1)));
    }();
    const QRect bar(0, height - 40, 120, 40);
    std::optional<QPoint> glyph;
    ASSERT_TRUE(waitUntil([&] {
        const QImage shot = grab("root", fs::path(ORVANE_E2E_GRABS) / "status-area.png");
        double sx = 0, sy = 0;
        int count = 0;
        for (int y = bar.top(); y <= bar.bottom() && y < shot.height(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x)
                if (shot.pixelColor(x, y).lightness() > 230) sx += x, sy += y, ++count;
        if (count > 20) glyph = QPoint(int(sx / count), int(sy / count));
        return glyph.has_value();
    })) << "no icon in the status area";

    // The very first right click: the host shows the menu it read when the item appeared.
    Process({"xdotool", "mousemove", "--sync", std::to_string(glyph->x()), std::to_string(glyph->y())}).wait();
    Process({"xdotool", "click", "3"}).wait();
    std::string read;
    // The menu opens up from the bar at the left edge; a host showing an empty menu shows a sliver.
    // Opening the menu reveals the strip, and the host picks up the relabelled first item while the
    // menu is open: either label is the strip's item, from the top of the menu to its last item.
    const auto has = [&](const char* text) { return read.find(text) != std::string::npos; };
    EXPECT_TRUE(waitUntil([&] {
        const QImage shot = grab("root", fs::path(ORVANE_E2E_GRABS) / "status-area-menu.png");
        read = textIn(shot, QRect(0, 0, 420, height - 40), "status-area-menu-text");
        return has("Quit Orvane") && (has("Show Strip") || has("Hide Strip"));
    }, 60s)) << read;
    Process({"xdotool", "key", "Escape"}).wait();
    tray.signal(SIGTERM);
}

namespace {

// The settings window's title in a language the build ships, from its translation file.
std::string settingsTitle(const std::string& code) {
    const std::string text = readFile(fs::path(ORVANE_SOURCE_DIR) / "Orvane" / "translations" / ("orvane_" + code + ".ts"));
    const auto at = text.find("<source>Orvane Settings</source>", text.find("<name>orvane::SettingsView</name>"));
    if (at == std::string::npos) return {};
    const auto begin = text.find("<translation>", at) + 13;
    return text.substr(begin, text.find("</translation>", begin) - begin);
}

} // namespace

// One language a run, as the build lists them (ORVANE_E2E_LANGUAGE, the file's code): chosen in
// the General pane's picker one step down from the language before it, it is the language of the
// copy Restart Now brings.
TEST(Shell, EachLanguageChosenInTheGeneralPaneComesBackAfterTheRestartInItsOwnWords) {
    World world;
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    const fs::path settings = world.home() / "config" / "Orvane" / "Orvane.conf";
    const std::string code = std::getenv("ORVANE_E2E_LANGUAGE") ? std::getenv("ORVANE_E2E_LANGUAGE") : "fr";
    const std::string title = settingsTitle(code);
    ASSERT_FALSE(title.empty()) << code << " ships no settings window title";
    static const std::vector<std::string> picker{"", "en", "vi", "es", "zh_Hans", "tr", "az", "fr",
                                                 "pt_BR", "ja", "ko", "gl", "hi", "it"};
    const auto at = int(std::find(picker.begin(), picker.end(), code) - picker.begin());
    ASSERT_TRUE(at > 1 && at < int(picker.size())) << code;
    const auto stored = [](const std::string& language) {
        return "AppleLanguages=" + QString::fromStdString(language).replace('_', '-').toStdString() + "\n";
    };
    // The language before it in the picker, in its own words where it ships and else in English.
    const std::string before = picker[at - 1];
    const std::string titleBefore = settingsTitle(before).empty() ? "Orvane Settings" : settingsTitle(before);
    std::ofstream(settings, std::ios::app) << stored(before);
    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    const std::optional<pid_t> first = ownerOf("app.orvane.Orvane.SearchProvider");
    ASSERT_TRUE(first);
    std::vector<std::string> windows;
    EXPECT_EQ(Process(orvaneCommand({"orvane://settings"})).wait(), 0);
    ASSERT_TRUE(waitUntil([&] { return !(windows = windowsTitled(titleBefore)).empty(); })) << titleBefore;
    const std::string window = windows.front();
    Process({"xdotool", "mousemove", "--sync", "--window", window, "60", "62", "click", "1"}).wait();
    // The list opens and closes again, the keyboard on the picker; a step down chooses the next.
    Process({"xdotool", "mousemove", "--sync", "--window", window, "750", "83", "click", "1"}).wait();
    key(window, {"Escape"});
    key(window, {"Down"});
    ASSERT_TRUE(waitUntil([&] { return readFile(settings).find(stored(code)) != std::string::npos; }))
        << readFile(settings);
    std::vector<std::string> alerts;
    ASSERT_TRUE(waitUntil([&] { return !(alerts = windowsTitled("Orvane")).empty(); })) << code;
    key(alerts.front(), {"Return"});
    // The copy that quits hands the bus to the one it starts, which waits until it is gone.
    EXPECT_EQ(app.wait(), 0);
    std::optional<pid_t> second;
    ASSERT_TRUE(waitUntil([&] { return (second = ownerOf("app.orvane.Orvane.SearchProvider")) && *second != *first; }));
    EXPECT_EQ(Process(orvaneCommand({"orvane://settings"})).wait(), 0);
    EXPECT_TRUE(waitUntil([&] { return !(windows = windowsTitled(title)).empty(); })) << code << ": " << title;
    if (!windows.empty()) {
        Process({"xdotool", "mousemove", "--sync", "--window", windows.front(), "60", "62", "click", "1"}).wait();
        waitUntil([&] {
            return !grab(windows.front(), fs::path(ORVANE_E2E_GRABS) / "languages" / (code + ".png")).isNull();
        });
    }
    ::kill(*second, SIGTERM);
    waitUntil([&] { return ::kill(*second, 0) != 0; });
}
