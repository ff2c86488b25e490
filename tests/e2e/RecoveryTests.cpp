// No capture is lost: crashes in the middle of a burst, clean quits, a database another process
// holds, a full disk, and a termination signal, all seen from outside the running application.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Model/LanternID.h"

#include "e2e/IntentRoundTrips.h"

#include "DesktopSession.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <set>
#include <sys/mount.h>

using namespace orvane::e2e;

namespace {

// The screenshot folder's files, by full path.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.insert(entry.path().string());
    return files;
}

// Waits for the next whole second: the log keeps a run's start to the second, so a file written
// before a start must be older than that second, as it would be after any real pause.
void waitForTheNextSecond() {
    const auto now = [] { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); };
    const double next = std::floor(now()) + 1;
    ASSERT_TRUE(waitUntil([&] { return now() >= next; }));
}

std::set<std::string> lanternFiles(const HubWorld& w) {
    const auto paths = rows(w.database(), "SELECT file_path FROM lantern");
    return {paths.begin(), paths.end()};
}

// A small tmpfs over a folder for the length of a test; unmounted (lazily, should the application
// still hold a file) when it ends.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const fs::path& folder) : folder_(folder) {
        fs::create_directories(folder);
        if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m") != 0) error_ = errno;
    }
    ~SmallFileSystem() {
        if (!error_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    int error() const { return error_; }

    // Writes a filler file until the file system refuses a byte more.
    void fill() {
        const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {}
        EXPECT_EQ(errno, ENOSPC);
        while (::write(fd, "f", 1) > 0) {}
        ::close(fd);
    }
    void free() { fs::remove(folder_ / "filler"); }

private:
    fs::path folder_;
    int error_ = 0;
};

} // namespace

TEST(Recovery, ScreenshotsOfABurstCutShortBySigkillAllHangAtTheNextStartButNotThoseFromWhileItWasQuit) {
    HubWorld w;
    // Each round kills the application at another point of a burst of 20, which then goes on
    // while nothing runs; the next start hangs what is left, once each.
    for (int round = 0; round < 3; ++round) {
        auto app = w.start();
        ASSERT_TRUE(app) << "round " << round;
        const int killAfter = 5 + 7 * round;
        for (int i = 1; i <= 20; ++i) {
            writeBytes(w.screenshots() / ("Burst " + std::to_string(round) + "." + std::to_string(i) + ".png"), png);
            if (i == killAfter) {
                app->signal(SIGKILL);
                app->wait();
            }
        }
        app.reset();
        auto again = w.start();
        ASSERT_TRUE(again) << "round " << round;
        ASSERT_TRUE(waitUntil([&] { return lanternFiles(w) == filesIn(w.screenshots()); })) << "round " << round;
        EXPECT_EQ(rows(w.database(), "SELECT count(*) FROM lantern"),
                  std::vector<std::string>{std::to_string(filesIn(w.screenshots()).size())});
        again->signal(SIGKILL);
        again->wait();
    }

    // A clean quit: what lands meanwhile was not taken while the application ran, and stays out,
    // also after a later crash looks back over the runs since.
    {
        auto app = w.start();
        ASSERT_TRUE(app);
        app->signal(SIGTERM);
        ASSERT_EQ(app->wait(), 0);
    }
    const auto whileQuit = w.screenshots() / "While quit.png";
    writeBytes(whileQuit, png);
    waitForTheNextSecond();
    for (int start = 0; start < 2; ++start) {
        auto app = w.start();
        ASSERT_TRUE(app);
        const auto justBefore = w.screenshots() / ("Just before the crash " + std::to_string(start) + ".png");
        writeBytes(justBefore, png);
        app->signal(SIGKILL);
        app->wait();
        app = w.start();
        ASSERT_TRUE(app);
        EXPECT_TRUE(w.hangs(justBefore));
        EXPECT_TRUE(w.lantern(whileQuit).empty());
        app->signal(SIGKILL);
        app->wait();
    }
    EXPECT_TRUE(w.logHas("The previous run did not quit normally"));
}

TEST(Recovery, AScreenshotArrivingWhileAnotherProcessHoldsTheDatabaseHangsOnceItLetsGo) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);

    // Another process holds the write lock for two seconds (running as root, file modes alone
    // would not stop the application).
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(w.database().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto lockedAt = std::chrono::steady_clock::now();
    const auto refused = w.screenshots() / "Refused.png";
    writeBytes(refused, png);
    EXPECT_TRUE(waitUntil([&] { return w.logHas("error Could not hang Refused.png: "); }));
    std::this_thread::sleep_until(lockedAt + std::chrono::seconds(2));
    EXPECT_TRUE(w.lantern(refused).empty());
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    ASSERT_TRUE(w.hangs(refused));
    const auto log = w.world.log();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("Could not hang Refused.png") != std::string::npos; }),
              1);
    const auto later = w.screenshots() / "Later.png";
    writeBytes(later, png);
    EXPECT_TRUE(w.hangs(later));
}

// Twenty screenshots at once while another process holds the write lock: the application keeps
// answering (each try at a busy database would hold its main thread for the busy time), every one
// of them hangs once the lock is let go, and the log says so twice, not once a capture: when the
// database is found held, and when the captures that waited have hung.
TEST(Recovery, ABurstWhileAnotherProcessHoldsTheDatabaseKeepsOrvaneAnsweringAndAllHangAfter) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(w.database().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto lockedAt = std::chrono::steady_clock::now();
    std::vector<fs::path> burst;
    for (int i = 1; i <= 20; ++i) {
        burst.push_back(w.screenshots() / ("Burst " + std::to_string(i) + ".png"));
        writeBytes(burst.back(), png);
    }
    // Every one of them waits in the list of refused captures.
    const auto waiting = w.world.support() / "refused-captures.json";
    EXPECT_TRUE(waitUntil([&] { return readFile(waiting).find("Burst 20.png") != std::string::npos; }));
    std::this_thread::sleep_until(lockedAt + std::chrono::seconds(3));
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    for (const auto& shot : burst) EXPECT_TRUE(w.hangs(shot)) << shot.filename();
    trips.stop();
    const auto log = w.world.log();
    const auto saying = [&](const std::string& text) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_EQ(saying("Could not hang Burst "), 1);
    EXPECT_EQ(saying("; the captures that come while it is held wait for it"), 1);
    EXPECT_TRUE(waitUntil([&] { return w.logHas("The 20 captures that waited for the database have hung"); }));
    std::cout << "Longest intent round trip over the burst: " << trips.longest().count() << " ms of "
              << trips.answered() << " answered" << std::endl;
    // The first capture to find the database held waits out the writer's patience (250 ms) on the
    // main thread; every later one waits with the refused captures instead. Less than two waits,
    // with room for a loaded machine: a second capture that waits fails the case.
    EXPECT_LT(trips.longest(), std::chrono::milliseconds(450)) << trips.slowTrips();
}

// A hundred screenshots while another process holds the database exclusively for fifteen
// seconds: not even the first of them waits for it on the main thread, which keeps answering
// throughout (the store's save meets the hold as busy at once, and the writer's patience is spent
// on the intake worker); all of them hang once the hold ends.
TEST(Recovery, AHundredScreenshotsWhileAnotherProcessHoldsTheDatabaseFifteenSecondsNeverHoldTheMainThread) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(w.database().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto lockedAt = std::chrono::steady_clock::now();
    std::vector<fs::path> shots;
    for (int i = 1; i <= 100; ++i) {
        shots.push_back(w.screenshots() / ("Held " + std::to_string(i) + ".png"));
        writeBytes(shots.back(), png);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::this_thread::sleep_until(lockedAt + std::chrono::seconds(15));
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    for (const auto& shot : shots) EXPECT_TRUE(w.hangs(shot)) << shot.filename();
    trips.stop();
    std::cout << "Longest intent round trip while the database was held: " << trips.longest().count() << " ms of "
              << trips.answered() << " answered" << std::endl;
    // Twice the target of 100 ms.
    EXPECT_LT(trips.longest(), std::chrono::milliseconds(200)) << trips.slowTrips();
}

TEST(Recovery, ACaptureAFullDiskRefusedHangsOnceSpaceIsFreedWithoutARestart) {
    HubWorld w;
    // The application's data folder, and with it the database, on a file system of 2 MiB.
    SmallFileSystem disk(w.world.support());
    if (disk.error()) GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(disk.error());
    auto app = w.start();
    ASSERT_TRUE(app);

    disk.fill();
    const auto refused = w.screenshots() / "On a full disk.png";
    writeBytes(refused, png);
    ASSERT_TRUE(waitUntil([&] { return w.logHas("error Could not hang On a full disk.png: "); }));
    EXPECT_TRUE(w.logHas("database or disk is full"));
    EXPECT_TRUE(w.lantern(refused).empty());

    disk.free();
    EXPECT_TRUE(w.hangs(refused));
    app->signal(SIGKILL);
    app->wait();
}

// The list of captures still to hang lives on the full disk too: a quit that cannot write it down
// ends without its quit line, and the next start looks for them as after a crash, saying why.
TEST(Recovery, CapturesAFullDiskRefusedHangAtTheNextStartAfterAQuit) {
    HubWorld w;
    SmallFileSystem disk(w.world.support());
    if (disk.error()) GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(disk.error());
    auto app = w.start();
    ASSERT_TRUE(app);

    disk.fill();
    const auto refused = w.screenshots() / "Refused before the quit.png";
    writeBytes(refused, png);
    ASSERT_TRUE(waitUntil([&] { return w.logHas("error Could not hang Refused before the quit.png: "); }));
    app->signal(SIGTERM);
    ASSERT_EQ(app->wait(), 0);
    EXPECT_TRUE(w.logHas("The captures still to hang cannot be kept for the next start"));

    disk.free();
    waitForTheNextSecond();
    app = w.start();
    ASSERT_TRUE(app);
    EXPECT_TRUE(w.hangs(refused));
    EXPECT_TRUE(w.logHas("The previous run quit but could not write down the captures still to hang"));
    EXPECT_FALSE(w.logHas("did not quit normally"));
    app->signal(SIGKILL);
    app->wait();
}

TEST(Recovery, SigtermFoldsTheWriteAheadLogIntoTheDatabaseFile) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto shot = w.screenshots() / "Kept.png";
    writeBytes(shot, png);
    ASSERT_TRUE(w.hangs(shot));
    app->signal(SIGTERM);
    ASSERT_EQ(app->wait(), 0);

    const auto wal = fs::path(w.database().string() + "-wal");
    EXPECT_TRUE(!fs::exists(wal) || fs::file_size(wal) == 0);
    // The file alone, copied where no log lies beside it, holds the capture.
    const auto copy = w.home() / "copy" / "orvane.sqlite";
    fs::create_directories(copy.parent_path());
    fs::copy_file(w.database(), copy);
    EXPECT_EQ(rows(copy, "SELECT count(*) FROM lantern WHERE file_path = '" + shot.string() + "'"),
              std::vector<std::string>{"1"});
}

// A SIGTERM on the first run, while one of its questions waits for an answer (the onboarding
// window, then the offer to move Orvane, which only its two buttons close), with the X server
// still running: the quit gets through at once, folds the log into the database and writes its
// quit line, and the next start finds a clean end. The quit is no answer: the onboarding's close
// makes no offer, and the next start asks again what was not answered.
TEST(Recovery, SigtermWhileTheFirstRunsQuestionsAreOpenIsAQuickCleanQuit) {
    HubWorld w("inboxPrompted=false\n");
    for (const std::string question : {"the onboarding", "the move offer"}) {
        auto app = w.start();
        ASSERT_TRUE(app) << question;
        ASSERT_TRUE(waitUntil([] { return windowsTitled("Orvane").size() == 1; })) << question;
        EXPECT_FALSE(w.logHas("did not quit normally")) << question;
        const auto sent = std::chrono::steady_clock::now();
        app->signal(SIGTERM);
        EXPECT_EQ(app->wait(), 0) << question;
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent);
        std::cout << "From SIGTERM to the end of the process, " << question << " open: " << took.count() << " ms"
                  << std::endl;
        EXPECT_LT(took, std::chrono::milliseconds(1000)) << question;  // 500 on a quiet machine
        ASSERT_FALSE(w.world.log().empty());
        EXPECT_NE(w.world.log().back().find(" quit "), std::string::npos) << w.world.log().back();
        const auto wal = fs::path(w.database().string() + "-wal");
        EXPECT_TRUE(!fs::exists(wal) || fs::file_size(wal) == 0) << question;
        std::string settings = readFile(w.config());
        if (question != "the onboarding") continue;
        EXPECT_EQ(settings.find("movePrompted"), std::string::npos);
        // Answered, as far as the onboarding goes: the next start makes the move offer.
        const auto unanswered = settings.find("inboxPrompted=false");
        ASSERT_NE(unanswered, std::string::npos) << settings;
        settings.replace(unanswered, std::string("inboxPrompted=false").size(), "inboxPrompted=true");
        std::ofstream(w.config()) << settings;
    }
}

// A desktop session ends its programs and its X server together: Orvane's quit still finishes,
// so the next start finds a clean end and takes in nothing from while it was away. A SIGKILL
// gives no such end, and the next start looks back over the run it cut short.
TEST(Recovery, ASessionsEndIsACleanQuitAndAKillIsNot) {
    HubWorld w;
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    for (const int signal : {SIGTERM, SIGKILL}) {
        const std::string name = signal == SIGTERM ? "SIGTERM" : "SIGKILL";
        DesktopSession session(DesktopSession::Options{1280, 1024, false});
        ASSERT_FALSE(session.display().empty()) << "no X server of its own";
        ::setenv("DISPLAY", session.display().c_str(), 1);
        auto app = w.start();
        ::setenv("DISPLAY", display.c_str(), 1);
        ASSERT_TRUE(app) << name;
        app->signal(signal);
        session.endServer();
        app->wait();

        const auto whileAway = w.screenshots() / ("Written after a " + name + ".png");
        writeBytes(whileAway, png);
        waitForTheNextSecond();
        auto again = w.start();
        ASSERT_TRUE(again) << name;
        if (signal == SIGTERM) {
            EXPECT_FALSE(w.logHas("did not quit normally")) << name;
            EXPECT_TRUE(w.lantern(whileAway).empty()) << name;
        } else {
            EXPECT_TRUE(w.logHas("did not quit normally")) << name;
            EXPECT_TRUE(w.hangs(whileAway)) << name;
        }
        again->signal(SIGTERM);
        ASSERT_EQ(again->wait(), 0) << name;
    }
}

// A year of captures went in a run that never got to clear what was kept about them. The next start
// answers as soon as a start without them does, near enough, and clears them behind the strip's back.
TEST(Recovery, AnalysesLeftByAHundredThousandGoneCapturesNeitherHoldUpTheStartNorOutliveIt) {
    // A word none of the leftovers holds: the answer's cost is the start's, not a search through them.
    const auto find = [] {
        Process gdbus({"gdbus", "call", "--session", "--dest", "app.orvane.Orvane", "--object-path", "/app/orvane/Orvane",
                       "--method", "app.orvane.Orvane.Intents.FindCapturesWithText", "zeppelin"},
                      true);
        return gdbus.wait() == 0;
    };
    // From the environment on, the hub starts; an intent waits for that and nothing more. Measured
    // against a start without leftovers, on this machine as loaded as it is now.
    std::chrono::steady_clock::duration plain{};
    {
        HubWorld empty;
        Process app(orvaneCommand());
        ASSERT_TRUE(waitForEnvironment());
        const auto ready = std::chrono::steady_clock::now();
        ASSERT_TRUE(waitUntil(find));
        plain = std::chrono::steady_clock::now() - ready;
    }
    // Its names leave the bus with it.
    ASSERT_TRUE(waitUntil([&] { return !find(); }));
    HubWorld w;
    {
        fs::create_directories(w.database().parent_path());
        auto database = orvane::OrvaneDatabase::open(w.database());
        database.writer()->write([](orvane::Database& db) {
            for (int i = 0; i < 100'000; ++i)
                db.execute("INSERT INTO analysis (lantern_id, text, analyzed_at) VALUES (?, ?, 0)",
                           {orvane::LanternID::make().rawValue, "Receipt " + std::to_string(i) + " of a capture long gone"});
        });
    }
    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    const auto ready = std::chrono::steady_clock::now();
    ASSERT_TRUE(waitUntil(find));
    const auto took = std::chrono::steady_clock::now() - ready;
    EXPECT_NE(rows(w.database(), "SELECT count(*) FROM analysis"), std::vector<std::string>{"0"})
        << "the start waited for the clean-up";
    EXPECT_LT(took, plain + std::chrono::seconds(1));
    EXPECT_TRUE(waitUntil([&] { return rows(w.database(), "SELECT count(*) FROM analysis") == std::vector<std::string>{"0"}; },
                          std::chrono::seconds(60)));
    EXPECT_TRUE(find()) << "the application still answers";
}

// A burst that ends just before a SIGTERM: the quit is clean, and what the folder's scan had not
// reported yet hangs at the next start, every screenshot once.
TEST(Recovery, ABurstEndingJustBeforeASigtermHangsWholeAtTheNextStart) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    std::vector<std::string> burst;
    for (int i = 1; i <= 15; ++i) {
        burst.push_back("Burst before the quit " + std::to_string(i) + ".png");
        writeBytes(w.screenshots() / burst.back(), png);
    }
    app->signal(SIGTERM);
    ASSERT_EQ(app->wait(), 0);
    ASSERT_FALSE(w.world.log().empty());
    EXPECT_NE(w.world.log().back().find(" quit "), std::string::npos) << w.world.log().back();

    waitForTheNextSecond();
    app = w.start();
    ASSERT_TRUE(app);
    EXPECT_TRUE(waitUntil([&] { return lanternFiles(w) == filesIn(w.screenshots()); }))
        << lanternFiles(w).size() << " of " << filesIn(w.screenshots()).size() << " hung";
    const auto hung = lanternFiles(w);
    for (const auto& name : burst) EXPECT_TRUE(hung.contains((w.screenshots() / name).string())) << name;
    EXPECT_EQ(rows(w.database(), "SELECT count(*) FROM lantern"),
              std::vector<std::string>{std::to_string(filesIn(w.screenshots()).size())});
    EXPECT_FALSE(w.logHas("did not quit normally"));
    app->signal(SIGKILL);
    app->wait();
}

// Texts copied and a screenshot taken while the disk is full wait for space and are kept once
// there is room, without a restart; the person hears once that they wait and once that they are kept.
TEST(Recovery, TextsAndCapturesAFullDiskRefusedAreKeptWhenSpaceComesBackAndThePersonIsTold) {
    using namespace std::chrono_literals;
    HubWorld w("clipboardStorage=encrypted\n");
    SmallFileSystem disk(w.world.support());
    if (disk.error()) GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(disk.error());
    Process keyring({"sh", "-c", "printf test | exec gnome-keyring-daemon --foreground --unlock --components=secrets"});
    ASSERT_EQ(Process({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.secrets"}).wait(), 0);
    const fs::path told = w.home() / "notifications.txt";
    Process notifications({ORVANE_FAKE_NOTIFICATION_SERVER, told.string()});
    ASSERT_EQ(Process({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.Notifications"}).wait(), 0);
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto texts = [&] { return rows(w.database(), "SELECT count(*) FROM clip_text"); };
    const auto copy = [&](const std::string& text) {
        writeBytes(w.home() / "copied.txt", text);
        return copyToClipboard(w.home() / "copied.txt", "UTF8_STRING");
    };
    auto copied = copy("copied with room to spare");
    ASSERT_TRUE(waitUntil([&] { return texts() == std::vector<std::string>{"1"}; }, 20s));

    disk.fill();
    for (int i = 1; i <= 3; ++i) {
        copied = copy("copied on a full disk " + std::to_string(i));
        ASSERT_TRUE(waitUntil([&] { return w.logHas("A copied text could not be saved"); })) << i;
        std::this_thread::sleep_for(300ms);
    }
    const auto refused = w.screenshots() / "Taken on a full disk.png";
    writeBytes(refused, png);
    ASSERT_TRUE(waitUntil([&] { return w.logHas("error Could not hang Taken on a full disk.png: "); }));
    EXPECT_TRUE(waitUntil([&] { return fs::exists(told) && !readFile(told).empty(); }));
    EXPECT_EQ(lines(readFile(told)),
              std::vector<std::string>{"Orvane|The disk is full|New captures and copied texts wait for space on the "
                                       "disk. They are kept as soon as there is room again."});

    disk.free();
    EXPECT_TRUE(w.hangs(refused));
    EXPECT_TRUE(waitUntil([&] { return texts() == std::vector<std::string>{"4"}; }, 30s)) << texts().front() << " of 4";
    EXPECT_TRUE(waitUntil([&] { return lines(readFile(told)).size() == 2; }));
    EXPECT_EQ(lines(readFile(told)).back(),
              "Orvane|Captures and copied texts are kept|There is room on the disk again: what waited for it is kept.");
    app->signal(SIGKILL);
    app->wait();
}
