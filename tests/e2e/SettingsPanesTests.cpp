// The settings panes on a real X server, driven as a person would: keys typed while the Shortcuts
// pane records, the stored settings read back from Orvane.conf and the database.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "e2e/ScreenWords.h"
#include "e2e/StripWorld.h"

#include "cloud/Lanterns/CloudLanterns.h"

#include <QSettings>

#include <csignal>
#include <map>
#include <thread>

using namespace orvane;
using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

bool stripShown() { return !windowsTitled("Orvane strip").empty(); }

void pressKeys(const std::string& keys) { Process({"xdotool", "key", "--clearmodifiers", keys}).wait(); }

void clickIn(const std::string& window, QPoint point) {
    Process({"xdotool", "mousemove", "--window", window, std::to_string(point.x()), std::to_string(point.y()), "click",
             "1"})
        .wait();
}

// The stored show-or-hide shortcut as its bytes; none when the key is not there.
std::optional<std::string> storedToggle(const HubWorld& w) {
    QSettings conf(QString::fromStdString(w.config().string()), QSettings::IniFormat);
    const QVariant value = conf.value("toggleShortcut");
    if (!value.isValid()) return std::nullopt;
    return value.toByteArray().toStdString();
}

// The settings window at the pane its search finds first.
std::string openPane(const std::string& search) {
    if (Process(orvaneCommand({"orvane://settings"})).wait() != 0) return {};
    std::vector<std::string> windows;
    if (!waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); })) return {};
    // Keys typed before the window has given its search field the keyboard go nowhere, and the first
    // pane stays: typed again until the pane's title reads the pane searched for.
    const std::string window = windows.front();
    QString title = QString::fromStdString(search);
    title[0] = title[0].toUpper();
    const bool found = waitUntil([&] {
        typeInto(window, search);
        std::this_thread::sleep_for(500ms);
        const QImage shot = grab(window, fs::path(ORVANE_E2E_GRABS) / ("settings-" + search + "-search.png"));
        return !boxesOf(words(shot.copy(214, 0, shot.width() - 214, 64), "settings-" + search + "-title"),
                        title.toStdString()).empty();
    }, 30s);
    return found ? window : std::string();
}

std::string openShortcuts() { return openPane("shortcuts"); }

// The stored value of a key, as another program reads the settings file.
QVariant stored(const HubWorld& w, const char* key) {
    return QSettings(QString::fromStdString(w.config().string()), QSettings::IniFormat).value(key);
}

// The switch of the topmost row whose title begins with `word`: on the title's line, in the column
// the switches keep at the window's right edge (inside the scroll bar and the card's padding).
std::optional<QPoint> switchOf(const std::string& window, const std::string& word, const std::string& name) {
    const QImage shot = grab(window, fs::path(ORVANE_E2E_GRABS) / (name + ".png"));
    std::optional<QRect> title;
    for (const Word& found : words(shot.copy(214, 0, 320, shot.height()), name + "-text"))
        if (found.text == word && (!title || found.box.top() < title->top())) title = found.box;
    if (!title) return std::nullopt;
    return QPoint(shot.width() - 64, title->center().y());
}

// The show-or-hide row's "Change…": on the line where its title is read, at the column the buttons
// keep at the window's right edge (the remove button stands 60 points further right).
std::optional<QPoint> firstChange(const std::string& window, const std::string& name) {
    const QImage shot = grab(window, fs::path(ORVANE_E2E_GRABS) / (name + ".png"));
    std::optional<QRect> title;
    for (const Word& word : words(shot.copy(214, 0, shot.width() - 214, shot.height()), name + "-text"))
        if (word.text == "hide" && (!title || word.box.top() < title->top())) title = word.box;
    if (!title) return std::nullopt;
    return QPoint(shot.width() - 119, title->center().y());
}

// The settings window, opened at the Strip pane, made taller so most of the pane shows at once.
std::string openStripPane() {
    if (Process(orvaneCommand({"orvane://settings"})).wait() != 0) return {};
    std::vector<std::string> windows;
    if (!waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); })) return {};
    Process({"xdotool", "windowsize", "--sync", windows.front(), "860", "1000"}).wait();
    Process({"xdotool", "windowmove", "--sync", windows.front(), "0", "0"}).wait();
    std::this_thread::sleep_for(1s);
    return windows.front();
}

// Whether a switch is on in the row whose title holds this word: the accent's blue fills the
// switch, right of the window's middle, on the title's line.
bool switchOn(const QImage& shot, const QRect& title) {
    int blue = 0;
    for (int y = std::max(0, title.top() - 4); y <= std::min(shot.height() - 1, title.bottom() + 12); ++y)
        for (int x = shot.width() / 2; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            blue += c.blue() > 200 && c.red() < 60 && c.green() > 100 && c.green() < 160;
        }
    return blue > 20;
}

// A scroll of the wheel over the pane: up (4) or down (5), `steps` times.
void scrollPane(const std::string& window, int button, int steps) {
    clickIn(window, QPoint(500, 500));
    for (int i = 0; i < steps; ++i) Process({"xdotool", "click", std::to_string(button)}).wait();
    std::this_thread::sleep_for(500ms);
}

// Where the first word that starts so stands: the reading may end an ellipsis in three dots.
std::optional<QRect> wordStarting(const std::vector<Word>& found, const std::string& start) {
    for (const Word& word : found)
        if (word.text.starts_with(start)) return word.box;
    return std::nullopt;
}

const std::string stateColumns = "state || CASE WHEN pinned_at IS NULL THEN '' ELSE ' pinned' END";

std::string stateOf(const HubWorld& w, const fs::path& shot) {
    const auto found = w.lantern(shot, stateColumns);
    return found.empty() ? "" : found.front();
}

// A pinned capture's file moves to the pinned folder: it is found by its id.
std::string stateOfID(const HubWorld& w, const std::string& id) {
    const auto found = rows(w.database(), "SELECT " + stateColumns + " FROM lantern WHERE id = '" + id + "'");
    return found.empty() ? "" : found.front();
}

} // namespace

TEST(SettingsPanes, TheStripPaneShowsItsDefaultsStoresFitTheScreenAndARemovedShortcutAsEmpty) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    waitUntil(stripShown, 5s);
    ASSERT_TRUE(waitUntil([] { return !stripShown(); }, 10s));
    const std::string window = openStripPane();
    ASSERT_FALSE(window.empty());

    // The rows' switches as a fresh profile has them, read in the pane's top half and, scrolled,
    // in its lower half.
    const std::vector<std::pair<std::string, bool>> switches = {
        {"pointing", true}, {"briefly", true}, {"even", false},  {"Swipe", true},   {"dragging", false},
        {"Sound", true},    {"Zoom", false},   {"burst", true},  {"Seasonal", true}};
    std::map<std::string, bool> seen;
    std::string read;
    for (const std::string part : {"top", "bottom"}) {
        if (part == "bottom") scrollPane(window, 5, 30);
        const QImage shot = grab(window, fs::path(ORVANE_E2E_GRABS) / ("strip-pane-" + part + ".png"));
        const auto found = words(shot, "strip-pane-" + part + "-text");
        for (const Word& word : found) read += word.text + " ";
        for (const auto& [key, on] : switches)
            if (const auto boxes = boxesOf(found, key); !boxes.empty() && !seen.contains(key))
                seen[key] = switchOn(shot, boxes.front());
    }
    for (const auto& [key, on] : switches) {
        ASSERT_TRUE(seen.contains(key)) << key << " not read in: " << read;
        EXPECT_EQ(seen[key], on) << key;
    }
    for (const char* text : {"Showing the strip", "Appearance", "Shortcut to show or hide the strip", "Ctrl+Alt+L",
                             "Lantern size", "Small", "Medium", "Large", "Lanterns to keep", "25 images",
                             "Effect when capturing", "Fly up", "On the strip now", "Search in Images"})
        EXPECT_NE(read.find(text), std::string::npos) << text << " not read in: " << read;
    EXPECT_EQ(read.find("notch"), std::string::npos) << "no notch on this screen";

    // Where a word stands in the pane as it is scrolled now.
    const auto place = [&](const std::string& start, const std::string& name) -> std::optional<QPoint> {
        const auto box = wordStarting(words(grab(window, fs::path(ORVANE_E2E_GRABS) / (name + ".png")), name + "-text"), start);
        if (!box) return std::nullopt;
        return box->center();
    };
    // "Fit the screen" stands above the 25 in the picker's list.
    auto fit = place("25", "strip-pane-capacity");
    if (!fit) {
        scrollPane(window, 4, 30);
        fit = place("25", "strip-pane-capacity-top");
    }
    ASSERT_TRUE(fit) << read;
    clickIn(window, *fit);
    std::this_thread::sleep_for(500ms);
    pressKeys("Up");
    pressKeys("Return");
    EXPECT_TRUE(waitUntil([&] { return readFile(w.config()).find("capacity=0") != std::string::npos; }, 5s))
        << readFile(w.config());

    // The shortcut's remove button stands right of "Change…".
    scrollPane(window, 4, 30);
    const auto change = place("Change", "strip-pane-shortcut");
    ASSERT_TRUE(change) << read;
    clickIn(window, *change + QPoint(60, 0));
    ASSERT_TRUE(waitUntil([&] { return storedToggle(w) == ""; }, 5s)) << storedToggle(w).value_or("none");
    grab(window, fs::path(ORVANE_E2E_GRABS) / "strip-pane-changed.png");
}

TEST(SettingsPanes, TheStripPaneListsASnoozedLanternAtOnceLightsItAndRemoveAllLeavesThePinned) {
    HubWorld w("clustersEnabled=false\n");
    auto app = w.start();
    ASSERT_TRUE(app);
    waitUntil(stripShown, 5s);
    ASSERT_TRUE(waitUntil([] { return !stripShown(); }, 10s));
    const fs::path sleeper = w.screenshots() / "warm-up 1.png";
    const std::string window = openStripPane();
    ASSERT_FALSE(window.empty());

    // The only lantern is snoozed from its menu on the strip: "Light Again…", "In an Hour".
    ASSERT_TRUE(tell({"orvane://show"}));
    ASSERT_TRUE(waitUntil(stripShown, 5s));
    StripScreen screen;
    std::optional<QPoint> card;
    ASSERT_TRUE(waitUntil([&] {
        const auto cards = screen.cardInput();
        const auto frame = screen.panelFrame();
        if (cards.empty() || !frame) return false;
        card = cards.front().center() + QPoint(frame->x, frame->y);
        return true;
    }));
    Process({"xdotool", "mousemove", "--sync", std::to_string(card->x()), std::to_string(card->y())}).wait();
    const auto openedMenu = [&](const std::vector<std::string>& before) {
        std::string menu;
        waitUntil([&] {
            const auto now = lines(outputOf({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(app->pid()), ""}).value_or(""));
            for (const auto& each : now)
                if (std::ranges::find(before, each) == before.end() && placeOf(each).height() > 40) menu = each;
            return !menu.empty();
        }, 5s);
        return menu;
    };
    const auto shownNow = [&] {
        return lines(outputOf({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(app->pid()), ""}).value_or(""));
    };
    auto before = shownNow();
    Process({"xdotool", "click", "3"}).wait();
    const std::string menu = openedMenu(before);
    ASSERT_FALSE(menu.empty()) << "no lantern menu";
    const QRect menuPlace = placeOf(menu);
    const auto menuRead = words(grab(menu, fs::path(ORVANE_E2E_GRABS) / "strip-pane-lantern-menu.png"), "strip-pane-lantern-menu-text");
    const auto again = wordStarting(menuRead, "Again");
    ASSERT_TRUE(again) << "no Light Again in the menu";
    before = shownNow();
    clickAt(again->center() + menuPlace.topLeft());
    const std::string submenu = openedMenu(before);
    ASSERT_FALSE(submenu.empty()) << "no snooze choices";
    const auto choices = words(grab(submenu, fs::path(ORVANE_E2E_GRABS) / "strip-pane-snooze-menu.png"), "strip-pane-snooze-menu-text");
    const auto hour = boxesOf(choices, "Hour");
    ASSERT_FALSE(hour.empty()) << "no In an Hour";
    clickAt(hour.front().center() + placeOf(submenu).topLeft());
    ASSERT_TRUE(waitUntil([&] { return stateOf(w, sleeper) == "snoozed"; }, 5s)) << stateOf(w, sleeper);
    const auto snoozedAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(tell({"orvane://hide"}));

    // Within a second the pane lists it, with its button to light it now.
    std::this_thread::sleep_for(1s - (std::chrono::steady_clock::now() - snoozedAt));
    const QImage listed = grab(window, fs::path(ORVANE_E2E_GRABS) / "strip-pane-snoozed.png");
    const auto listedWords = words(listed, "strip-pane-snoozed-text");
    std::string read;
    for (const Word& word : listedWords) read += word.text + " ";
    EXPECT_NE(read.find("Lanterns to Light Again"), std::string::npos) << read;
    EXPECT_NE(read.find("(1)"), std::string::npos) << read;
    EXPECT_NE(read.find("warm-up"), std::string::npos) << read;
    const auto now = boxesOf(listedWords, "Now");
    ASSERT_FALSE(now.empty()) << read;
    clickIn(window, now.back().center());
    EXPECT_TRUE(waitUntil([&] { return stateOf(w, sleeper) == "lit"; }, 5s)) << stateOf(w, sleeper);

    // A pinned capture outlives "Remove All"; the others go.
    const fs::path kept = w.screenshots() / "Kept.png", other = w.screenshots() / "Other.png";
    writeBytes(kept, png);
    ASSERT_TRUE(w.hangs(kept));
    const std::string keptID = w.lantern(kept, "id").at(0);
    ASSERT_TRUE(tell({"orvane://pin-latest"}));
    ASSERT_TRUE(waitUntil([&] { return stateOfID(w, keptID) == "lit pinned"; }, 5s)) << stateOfID(w, keptID);
    writeBytes(other, png);
    ASSERT_TRUE(w.hangs(other));
    waitUntil([] { return !stripShown(); }, 10s);
    std::this_thread::sleep_for(1s);
    const auto actions = words(grab(window, fs::path(ORVANE_E2E_GRABS) / "strip-pane-three.png"), "strip-pane-three-text");
    const auto remove = boxesOf(actions, "Remove");
    ASSERT_FALSE(remove.empty());
    clickIn(window, remove.front().center());
    EXPECT_TRUE(waitUntil([&] { return stateOf(w, other) != "lit" && stateOf(w, sleeper) != "lit"; }, 5s))
        << stateOf(w, other) << ", " << stateOf(w, sleeper);
    EXPECT_EQ(stateOfID(w, keptID), "lit pinned");
    // The count follows within its second.
    std::this_thread::sleep_for(1500ms);
    std::string after;
    for (const Word& word : words(grab(window, fs::path(ORVANE_E2E_GRABS) / "strip-pane-removed.png"), "strip-pane-removed-text"))
        after += word.text + " ";
    EXPECT_NE(after.find("1 image on the strip"), std::string::npos) << after;
}

TEST(SettingsPanes, TheShortcutRecordedAsF5IsStoredAndShowsTheStripAndARemovedOneStaysRemoved) {
    HubWorld w;
    {
        auto app = w.start();
        ASSERT_TRUE(app);
        waitUntil(stripShown, 5s);
        ASSERT_TRUE(waitUntil([] { return !stripShown(); }, 10s));
        const std::string window = openShortcuts();
        ASSERT_FALSE(window.empty());
        const auto change = firstChange(window, "settings-shortcuts");
        ASSERT_TRUE(change) << "no show-or-hide row read in the pane";

        clickIn(window, *change);
        std::this_thread::sleep_for(500ms);
        // A letter alone makes no shortcut: the recording goes on.
        pressKeys("a");
        std::this_thread::sleep_for(500ms);
        EXPECT_FALSE(storedToggle(w)) << "nothing stored yet";
        grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-shortcuts-recording.png");
        pressKeys("F5");
        ASSERT_TRUE(waitUntil([&] { return storedToggle(w) == R"({"keyCode":96,"modifiers":0})"; }, 5s))
            << storedToggle(w).value_or("none");
        grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-shortcuts-f5.png");
        pressKeys("F5");
        EXPECT_TRUE(waitUntil(stripShown, 5s));
        pressKeys("F5");
        EXPECT_TRUE(waitUntil([] { return !stripShown(); }, 5s));

        // Escape keeps the shortcut, registered again.
        clickIn(window, *change);
        std::this_thread::sleep_for(500ms);
        pressKeys("Escape");
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(storedToggle(w), R"({"keyCode":96,"modifiers":0})");
        pressKeys("F5");
        EXPECT_TRUE(waitUntil(stripShown, 5s));
        pressKeys("F5");
        EXPECT_TRUE(waitUntil([] { return !stripShown(); }, 5s));

        // The remove button stands right of "Change…".
        clickIn(window, *change + QPoint(60, 0));
        ASSERT_TRUE(waitUntil([&] { return storedToggle(w) == ""; }, 5s)) << storedToggle(w).value_or("none");
        grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-shortcuts-removed.png");
        app->signal(SIGTERM);
        EXPECT_EQ(app->wait(20s), 0);
    }
    // After a restart the shortcut is still removed: no default comes back.
    auto app = w.start();
    ASSERT_TRUE(app);
    // The warm-up capture's peek comes and goes first.
    waitUntil(stripShown, 5s);
    ASSERT_TRUE(waitUntil([] { return !stripShown(); }, 10s));
    EXPECT_EQ(storedToggle(w), "");
    pressKeys("ctrl+alt+l");
    pressKeys("F5");
    EXPECT_FALSE(waitUntil(stripShown, 2s));
    const std::string window = openShortcuts();
    ASSERT_FALSE(window.empty());
    grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-shortcuts-after-restart.png");
}

TEST(SettingsPanes, OpenAtLoginWritesAndRemovesTheAutostartEntryOfTheInstalledCopy) {
    HubWorld w;
    // Opening at login is offered to an installed copy only.
    const fs::path prefix = w.home() / ".local";
    ASSERT_EQ(Process({"cmake", "--install", ORVANE_BUILD_DIR, "--prefix", prefix.string()}).wait(60s), 0);
    const fs::path installed = prefix / "bin" / "orvane";
    auto app = w.start({installed.string()});
    ASSERT_TRUE(app);
    const std::string window = openPane("general");
    ASSERT_FALSE(window.empty());
    const auto login = switchOf(window, "Open", "settings-general");
    ASSERT_TRUE(login) << "no login row read in the pane";

    const fs::path entry = w.home() / "config" / "autostart" / "orvane.desktop";
    EXPECT_FALSE(fs::exists(entry));
    clickIn(window, *login);
    ASSERT_TRUE(waitUntil([&] { return fs::exists(entry); }, 5s));
    EXPECT_NE(readFile(entry).find(installed.string()), std::string::npos) << readFile(entry);
    grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-general-login-on.png");
    clickIn(window, *login);
    EXPECT_TRUE(waitUntil([&] { return !fs::exists(entry); }, 5s));
    // Turning it off by hand is the refusal the login offers respect.
    EXPECT_TRUE(waitUntil([&] { return stored(w, "loginItemDeclined").toBool(); }, 5s));
}

TEST(SettingsPanes, TheICloudSwitchPushesPinnedLanternsAndWithoutAFolderTurnsBackOffWithItsReason) {
    // No cloud folder: this installation has nowhere to sync to.
    HubWorld w("cloudFolder=\n");
    {
        auto app = w.start();
        ASSERT_TRUE(app);
        const std::string window = openPane("general");
        ASSERT_FALSE(window.empty());
        const auto sync = switchOf(window, "Sync", "settings-general-sync");
        ASSERT_TRUE(sync) << "no sync row read in the pane";
        clickIn(window, *sync);
        std::string said;
        EXPECT_TRUE(waitUntil([&] {
            said.clear();
            for (const Word& word : words(grab("root", fs::path(ORVANE_E2E_GRABS) / "settings-general-sync-refused.png"),
                                          "settings-general-sync-refused-text"))
                said += word.text + " ";
            return said.find("turn sync on again.") != std::string::npos;
        }, 10s)) << said;
        EXPECT_EQ(stored(w, "iCloudSyncEnabled"), QVariant("false"));
        app->signal(SIGTERM);
        EXPECT_EQ(app->wait(20s), 0);
    }
    // With a cloud folder the switch stays on and its first pass pushes the pinned lanterns.
    const fs::path cloudFolder = w.home() / "Shared Cloud";
    const std::string user = "E2E00000-0000-4000-8000-0000000000E2";
    {
        QSettings conf(QString::fromStdString(w.config().string()), QSettings::IniFormat);
        conf.setValue("cloudFolder", QString::fromStdString(cloudFolder.string()));
        conf.setValue("premium.cloud.userID", QString::fromStdString(user));
    }
    CloudLanterns otherSide(std::make_shared<FolderCloudDatabase>(
        cloudFolder, FolderCloudDatabase::Identity{user, "E2E0DE01-0000-4000-8000-0000000000E2", "Other"}));
    auto app = w.start();
    ASSERT_TRUE(app);
    const fs::path shot = w.screenshots() / "Pinned.png";
    writeBytes(shot, png + "pinned");
    ASSERT_TRUE(w.hangs(shot));
    // Taken before the pin, which moves the file.
    const std::string id = w.lantern(shot, "id").front();
    ASSERT_TRUE(run("orvane://pin-latest"));
    // The folder is not there yet: nothing makes it, or writes into it, while sync is off.
    EXPECT_FALSE(waitUntil([&] { return fs::exists(cloudFolder); }, 2s)) << "nothing leaves while sync is off";
    const std::string window = openPane("general");
    ASSERT_FALSE(window.empty());
    const auto sync = switchOf(window, "Sync", "settings-general-sync-folder");
    ASSERT_TRUE(sync);
    clickIn(window, *sync);
    EXPECT_TRUE(waitUntil([&] { return stored(w, "iCloudSyncEnabled") == QVariant("true"); }, 5s));
    // Turned on by the person, sync makes its folder, which only its owner reads.
    ASSERT_TRUE(fs::is_directory(cloudFolder));
    EXPECT_EQ(fs::status(cloudFolder).permissions() & fs::perms::all, fs::perms::owner_all);
    std::vector<CloudItem> pinned;
    ASSERT_TRUE(waitUntil([&] { return !(pinned = otherSide.pinnedItems()).empty(); }, 10s));
    EXPECT_EQ(pinned.front().id, id);
    grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-general-sync-on.png");
}

TEST(SettingsPanes, TheToolsChipsStoreTheirKindsInOrderAndTheShortcutNameIsKeptOnEveryEdit) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    const std::string window = openPane("tools");
    ASSERT_FALSE(window.empty());
    std::optional<QRect> phone;
    QImage shot;
    ASSERT_TRUE(waitUntil([&] {
        shot = grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-tools.png");
        for (const Word& word : words(shot, "settings-tools-text"))
            if (word.text == "Phone") phone = word.box;
        return phone.has_value();
    }, 10s)) << "no phone chip read in the pane";
    // The chip's fill beside its label: the accent while on, grey once off.
    const QPoint fill(phone->left() - 5, phone->center().y());
    const QRgb on = shot.pixel(fill);
    EXPECT_FALSE(stored(w, "sensitiveKinds").isValid()) << "a fresh profile stores no kinds: all six are on";

    clickIn(window, phone->center());
    EXPECT_TRUE(waitUntil([&] {
        return stored(w, "sensitiveKinds").toStringList() == QStringList{"email", "cardNumber", "token", "secret", "face"};
    }, 5s)) << stored(w, "sensitiveKinds").toStringList().join(",").toStdString();
    EXPECT_NE(grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-tools-phone-off.png").pixel(fill), on);
    clickIn(window, phone->center());
    EXPECT_TRUE(waitUntil([&] {
        return stored(w, "sensitiveKinds").toStringList() ==
               QStringList{"email", "cardNumber", "token", "secret", "face", "phone"};
    }, 5s)) << stored(w, "sensitiveKinds").toStringList().join(",").toStdString();
    EXPECT_EQ(grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-tools-phone-on.png").pixel(fill), on);

    // The shortcut field lies below the fold: the wheel brings it up.
    std::optional<QRect> field;
    ASSERT_TRUE(waitUntil([&] {
        const auto found = words(grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-tools-lower.png"), "settings-tools-lower-text");
        for (std::size_t i = 0; i + 1 < found.size(); ++i)
            if (found[i].text == "Shortcut" && found[i + 1].text == "name") field = found[i].box;
        if (field) return true;
        Process({"xdotool", "mousemove", "--window", window, "600", "400", "click", "--repeat", "3", "5"}).wait();
        return false;
    }, 20s)) << "no shortcut field read in the pane";
    clickIn(window, field->center());
    Process({"xdotool", "type", "--delay", "30", "Ren"}).wait();
    EXPECT_TRUE(waitUntil([&] { return stored(w, "captureShortcut") == QVariant("Ren"); }, 5s));
    Process({"xdotool", "type", "--delay", "30", "ame"}).wait();
    EXPECT_TRUE(waitUntil([&] { return stored(w, "captureShortcut") == QVariant("Rename"); }, 5s));
    grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-tools-shortcut.png");
    pressKeys("ctrl+a");
    pressKeys("BackSpace");
    EXPECT_TRUE(waitUntil([&] {
        const QVariant value = stored(w, "captureShortcut");
        return value.isValid() && value.toString().isEmpty();
    }, 5s)) << "the empty name is kept too";
}
