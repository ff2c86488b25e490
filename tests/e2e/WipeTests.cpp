// Privacy of the running application on a 1920 × 1080 screen: a capture from a private app is
// marked private, the wipe by its shortcut (the capsule under the menu bar, its Undo, its commit
// after five seconds or at the end of the application) checked in orvane.sqlite and the thumbnail
// cache, and the lock that seals the strip's cards until the owner opens them again.
#include "e2e/FakeOwner.h"
#include "e2e/StripWorld.h"
#include "OrvaneCore/Capture/OrvaneDirectories.h"
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneCore/Security/AesGcmCipher.h"
#include "OrvaneSystem/FileManagerLanternFileSystem.h"

#include <QPainter>

#include <csignal>

using namespace orvane;
using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

const std::vector<std::string> wipeKey{"xdotool", "key", "ctrl+alt+super+BackSpace"};

// Black and white stripes 20 pixels wide over a blue lower third: sharp on a clear card, an even
// grey over blue behind a veil, which keeps the colours and the rough layout.
void writeStripes(const fs::path& file) {
    fs::create_directories(file.parent_path());
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int x = 0; x < image.width(); x += 20) painter.fillRect(x, 0, 20, image.height(), (x / 20) % 2 ? Qt::white : Qt::black);
    painter.fillRect(0, 400, 800, 200, Qt::blue);
    painter.end();
    image.save(QString::fromStdString(file.string()), "PNG");
}

// What a past run left: "kept.png" pinned and "plain.png" on the strip, "out.png" in the basket,
// "later.png" snoozed, "river.png" on the river, and two copied texts stored sealed.
void writePastRun(const HubWorld& w) {
    const fs::path support = w.world.support();
    const OrvaneDirectories directories(support, w.home() / "cache" / "Orvane");
    directories.create();
    const auto database = OrvaneDatabase::open(directories.database());
    LanternStore store(std::make_shared<SQLiteLanternRepository>(database), std::make_shared<FileManagerLanternFileSystem>(),
                       LanternStore::Configuration(directories.lanternFolders(), directories.pinned(),
                                                   PinnedPlacement::front, directories.archive()),
                       std::make_shared<SystemClock>());
    store.load();
    std::map<std::string, LanternID> ids;
    for (const std::string name : {"river", "later", "out", "kept", "plain"}) {
        const fs::path file = directories.captures() / (name + ".png");
        writeStripes(file);
        ids[name] = store.ingest(CaptureEvent{file, LanternSource::screenshotFolder, CaptureOrigin::unknown(), {}, {}}, 25)->id;
    }
    store.pin(ids["kept"], 20);
    store.takeDown({ids["out"], ids["river"]}, RemovalDisposition::basket, false);
    store.sendToRiver({ids["river"]});
    store.snooze(ids["later"], WakeCondition::app("org.example.Never"));
    SQLiteClipTextRepository texts(database, std::make_shared<AesGcmCipher>(AesGcmCipher::makeKey()));
    const double now = double(std::time(nullptr));
    texts.save({ClipText::make(Uuid::random(), "first", ClipTextKind::text, Date{now - 2}, {}, {}, true),
                ClipText::make(Uuid::random(), "second", ClipTextKind::text, Date{now - 1}, {}, {}, false)},
               {});
}

std::vector<std::string> rowsOf(const HubWorld& w, const std::string& sql) { return rows(w.database(), sql); }
// "<file name> <state>" of every row, by file name.
std::vector<std::string> lanternStates(const HubWorld& w) {
    auto states = rowsOf(w, "SELECT replace(file_path, rtrim(file_path, replace(file_path, '/', '')), '') || ' ' || "
                            "state FROM lantern");
    std::ranges::sort(states);
    return states;
}
std::string clipCount(const HubWorld& w) { return rowsOf(w, "SELECT count(*) FROM clip_text").at(0); }
std::size_t thumbnailCount(const HubWorld& w) {
    const fs::path folder = w.home() / "cache" / "Orvane" / "Thumbnails";
    if (!fs::exists(folder)) return 0;
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

const std::vector<std::string> before{"kept.png lit", "later.png snoozed", "out.png basket", "plain.png lit",
                                      "river.png archived"};
const std::vector<std::string> after{"kept.png lit", "river.png archived"};

// Started over the past run, once the strip's two thumbnails are cached.
std::unique_ptr<Process> startOverPastRun(HubWorld& w) {
    writePastRun(w);
    auto app = std::make_unique<Process>(orvaneCommand());
    if (!waitForEnvironment() || !waitUntil([&] { return thumbnailCount(w) == 2; })) return nullptr;
    return app;
}

// The capsule's window, once it is on screen.
std::optional<std::string> capsule() {
    std::vector<std::string> shown;
    if (!waitUntil([&] { return !(shown = windowsTitled("Wiped")).empty(); }, 5s)) return std::nullopt;
    return shown.front();
}

std::pair<int, int> windowPlace(const std::string& window) {
    int x = -1, y = -1;
    for (const auto& line : lines(outputOf({"xdotool", "getwindowgeometry", "--shell", window}).value_or("")))
        if (line.starts_with("X=")) x = std::stoi(line.substr(2));
        else if (line.starts_with("Y=")) y = std::stoi(line.substr(2));
    return {x, y};
}

} // namespace

TEST(Wipe, ByItsShortcutOnlyPinnedAndRiverCapturesOutliveTheUndoTimeAndTheCopiedTextsAndThumbnailsGo) {
    HubWorld w;
    auto app = startOverPastRun(w);
    ASSERT_TRUE(app);
    ASSERT_EQ(lanternStates(w), before);
    ASSERT_EQ(clipCount(w), "2");

    ASSERT_EQ(Process(wipeKey).wait(), 0);
    const auto window = capsule();
    ASSERT_TRUE(window) << "no capsule after the wipe shortcut";
    // 220 × 40, centred, its top 10 points under the menu bar.
    EXPECT_EQ(windowSize(*window), std::pair(220, 40));
    EXPECT_EQ(windowPlace(*window), std::pair(screenWidth / 2 - 110, menuBar + 10));
    StripScreen screen;
    screen.grab("wipe-capsule");
    EXPECT_EQ(lanternStates(w), before) << "nothing goes before the undo time is over";

    ASSERT_TRUE(waitUntil([&] { return lanternStates(w) == after; }, 10s)) << ::testing::PrintToString(lanternStates(w));
    // The copied texts and the thumbnails go on their own queues, a moment after the captures.
    EXPECT_TRUE(waitUntil([&] { return clipCount(w) == "0"; }, 5s))
        << clipCount(w) << ": the rows an earlier run stored go with the history in memory";
    EXPECT_TRUE(waitUntil([&] { return thumbnailCount(w) == 1u; }, 5s))
        << thumbnailCount(w) << ": only the pinned capture's thumbnail is left";
    EXPECT_TRUE(waitUntil([] { return windowsTitled("Wiped").empty(); }, 5s));
}

TEST(Wipe, UndoInTimeChangesNothingAndASecondWipeLeavesOneCapsule) {
    HubWorld w;
    auto app = startOverPastRun(w);
    ASSERT_TRUE(app);
    ASSERT_EQ(Process(wipeKey).wait(), 0);
    auto window = capsule();
    ASSERT_TRUE(window);
    // The Undo button sits at the capsule's right end.
    Process({"xdotool", "mousemove", "--window", *window, "190", "20", "click", "1"}).wait();
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Wiped").empty(); }, 5s)) << "Undo dismisses the capsule";

    // A new wipe after the undo: one capsule, the last; undone again.
    ASSERT_EQ(Process(wipeKey).wait(), 0);
    ASSERT_TRUE(window = capsule());
    EXPECT_EQ(windowsTitled("Wiped").size(), 1u);
    StripScreen().grab("wipe-capsule-again");
    Process({"xdotool", "mousemove", "--window", *window, "190", "20", "click", "1"}).wait();
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Wiped").empty(); }, 5s));

    // Well past the undo time every count stays.
    EXPECT_FALSE(waitUntil([&] { return lanternStates(w) != before || clipCount(w) != "2"; }, 7s));
    EXPECT_EQ(thumbnailCount(w), 2u);
}

TEST(Wipe, QuittingInsideTheUndoTimeCommitsTheWipe) {
    HubWorld w;
    auto app = startOverPastRun(w);
    ASSERT_TRUE(app);
    ASSERT_EQ(Process(wipeKey).wait(), 0);
    ASSERT_TRUE(capsule());
    app->signal(SIGTERM);
    ASSERT_EQ(app->wait(), 0);
    EXPECT_EQ(lanternStates(w), after);
    EXPECT_EQ(clipCount(w), "0");
    EXPECT_EQ(thumbnailCount(w), 1u);
}

TEST(PrivateCaptures, ACaptureFromAPrivateAppIsMarkedPrivateWhenItHangs) {
    HubWorld w("privateFromApps=true\nprivateApps=org.example.Terminal\n");
    w.installTerminalEntry();
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    Process terminal({"xterm", "-T", "front", "-geometry", "40x10+50+300"});
    ASSERT_TRUE(waitUntil([] { return outputOf({"xprop", "-root", "_NET_ACTIVE_WINDOW"}).value_or("").find("0x0") == std::string::npos &&
                                      outputOf({"xprop", "-root", "_NET_ACTIVE_WINDOW"}).value_or("").find("0x") != std::string::npos; }))
        << "the terminal never became the active window";
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto shot = w.screenshots() / "Vault.png";
    writeBytes(shot, png);
    ASSERT_TRUE(w.hangs(shot));
    const auto marked = w.lantern(shot, "private_at IS NOT NULL");
    EXPECT_EQ(marked, std::vector<std::string>{"1"});
}

namespace {

// How often the lightness along the row through the cards swings between dark and light: the
// stripes of a clear card swing many times, a veiled or sealed card hardly at all.
int swings(const QImage& shot, int y) {
    int count = 0;
    std::optional<bool> light;
    for (int x = screenWidth / 2 - 250; x < screenWidth / 2 + 250; ++x) {
        const int l = shot.pixelColor(x, y).lightness();
        if (l > 60 && l < 190) continue;
        if (light && *light != (l >= 190)) ++count;
        light = l >= 190;
    }
    return count;
}

// A card hangs there without its stripes, drawn behind its veil: grey above, blue below.
bool sealedCard(const QImage& shot, int y) {
    for (const int dx : {-40, 40}) {
        const int l = shot.pixelColor(screenWidth / 2 + dx, y).lightness();
        const QColor below = shot.pixelColor(screenWidth / 2 + dx, menuBar + 112);
        if (l < 70 || l > 180 || below.blue() < below.red() + 40) return false;
    }
    return swings(shot, y) <= 4;
}

} // namespace

TEST(Veil, TheScreenSaverSealsTheStripsCardsAndTheOwnersPasswordBringsThePicturesBack) {
    HubWorld w("appLockEnabled=true\nappLockIdleMinutes=0\n");
    FakeOwner owner(w.home() / "pam");
    auto app = std::make_unique<Process>(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    const fs::path shot = w.screenshots() / "Stripes.png";
    // Whole when it appears: the folder sees it only once it is renamed in.
    writeStripes(w.home() / "Stripes.png");
    fs::rename(w.home() / "Stripes.png", shot);
    ASSERT_TRUE(w.hangs(shot));
    StripScreen screen;
    ASSERT_TRUE(tell({"orvane://show"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown(); }));
    const int row = menuBar + 60;
    // Launched locked: the card is sealed.
    ASSERT_TRUE(waitUntil([&] { return sealedCard(screen.grab("veil-sealed-at-launch"), row); }, 10s));

    ASSERT_TRUE(tell({"orvane://copy-latest"}));
    ASSERT_TRUE(FakeOwner::answer(password));
    ASSERT_TRUE(tell({"orvane://show"}));
    EXPECT_TRUE(waitUntil([&] { return swings(screen.grab("veil-opened"), row) >= 8; }, 10s)) << "the stripes are back";

    // The session's screen saver locks Orvane: the card is sealed again, its veil drawn.
    ASSERT_EQ(Process({"dbus-send", "--session", "--type=signal", "/org/freedesktop/ScreenSaver",
                       "org.freedesktop.ScreenSaver.ActiveChanged", "boolean:true"})
                  .wait(),
              0);
    ASSERT_TRUE(tell({"orvane://show"}));
    EXPECT_TRUE(waitUntil([&] { return sealedCard(screen.grab("veil-sealed-by-screensaver"), row); }, 10s));

    ASSERT_TRUE(tell({"orvane://copy-latest"}));
    ASSERT_TRUE(FakeOwner::answer(password));
    ASSERT_TRUE(tell({"orvane://show"}));
    EXPECT_TRUE(waitUntil([&] { return swings(screen.grab("veil-opened-again"), row) >= 8; }, 10s));
}
