/*
 * Runs a real WatchFeature whose surroundings are replaced by callbacks that record what they are
 * given. Starting a region makes a session, which gets a FakeWatchStream from makeStream; the test
 * pushes frames into that stream, moves the manual clock on and reads the recorded notifications,
 * sounds and hung captures, or the texts of the panel and menu. Time passes for a session only
 * through timers->advance. Captures are written on a pool and come back through the event loop, so
 * they have to be waited for.
 */
#include "LayerKit/Layers/GradientLayer.h"
#include "Orvane/Hub/ManualTimers.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/EnglishTexts.h"
#include "Orvane/Watch/FakeWatchStream.h"
#include "Orvane/Watch/WatchFeature.h"
#include "Orvane/Watch/WatchPanel.h"
#include "Orvane/Watch/WatchView.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ScratchFolder.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QThread>

#include <set>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The callbacks capture this, so a world must stay where it was built. The feature is the last
// data member and is therefore destroyed first, while the settings, timers and lists its callbacks
// use still exist.
struct WatchWorld {
    orvane::testing::ScratchFolder folder;
    QSettings defaults{QString::fromStdString((folder.path() / "settings.conf").string()), QSettings::IniFormat};
    AppSettings settings{defaults};
    std::shared_ptr<orvane::testing::ManualTimers> timers = std::make_shared<orvane::testing::ManualTimers>();
    // In the order the regions were started. The sessions own the streams, so a pointer here must
    // not be used once its session has stopped and destroyed the stream.
    std::vector<orvane::testing::FakeWatchStream*> streams;
    bool lowPower = false;
    std::function<void()> powerChanged;
    QObject powerSource;
    std::vector<std::pair<std::string, std::optional<std::string>>> notified;
    std::vector<std::string> sounds, alerts, errors;
    std::vector<CaptureEvent> hung;
    std::unique_ptr<WatchFeature> feature;

    WatchWorld() {
        orvane::testing::ensureWidgetApplication();
        WatchFeature::Context c;
        c.settings = &settings;
        c.lowPower = [this] { return lowPower; };
        // Fixed to true, so the flare can be checked as one plain opacity instead of a running
        // animation.
        c.reduceMotion = [] { return true; };
        // A change of the object's name stands for a change of the power state. Qt emits
        // objectNameChanged only when the name differs, so a test has to set a new one each time,
        // after it has set lowPower.
        c.observePower = [this](std::function<void()> changed) {
            powerChanged = changed;
            return QObject::connect(&powerSource, &QObject::objectNameChanged, &powerSource, [changed] { changed(); });
        };
        c.notify = [this](const std::string& s, const std::optional<std::string>& b, std::function<void(std::optional<std::string>)> done) {
            notified.emplace_back(s, b);
            done(std::nullopt);
        };
        c.checkNotifications = [](std::function<void(std::optional<std::string>)> done) { done(std::nullopt); };
        // Every name asked for is recorded, but only Ping reports that it played. Any other sound
        // therefore takes the feature down its fallback path.
        c.playSound = [this](const std::string& s) {
            sounds.push_back(s);
            return s == "Ping";
        };
        c.applicationAt = [](QPointF) { return std::optional<std::string>("Terminal"); };
        c.hangCapture = [this](const CaptureEvent& e) { hung.push_back(e); };
        c.madeFolder = [this] { return folder.path() / "Made"; };
        // The time never moves on, so two captures are bound to want the same file name.
        c.timestamp = [] { return std::string("2026-12-17 at 10.00.00"); };
        c.showAlert = [this](const std::string& m) { alerts.push_back(m); };
        c.logError = [this](const std::string& m) { errors.push_back(m); };
        c.logInfo = [](const std::string&) {};
        c.displayID = [](QScreen&) { return std::optional<std::uint32_t>(1); };
        c.screenUnderMouse = [] { return QGuiApplication::primaryScreen(); };
        c.sessionServices = [this] {
            WatchSession::Services s;
            s.makeStream = [this](RegionStream::FrameHandler onFrame, RegionStream::StopHandler onStop) {
                auto made = std::make_unique<orvane::testing::FakeWatchStream>();
                made->onFrame = std::move(onFrame);
                made->onStop = std::move(onStop);
                // The raw pointer is noted before ownership passes to the session, as the test has
                // no other way to reach the stream.
                streams.push_back(made.get());
                return made;
            };
            s.readText = [](const QImage&) { return std::string(); };
            s.uptime = [this] { return timers->now; };
            s.logError = [this](const std::string& m) { errors.push_back(m); };
            s.timers = timers;
            return s;
        };
        c.activeWindow = [] { return std::optional<std::uint32_t>(); };
        c.activate = [](std::uint32_t) {};
        std::filesystem::create_directories(folder.path() / "Made");
        feature = std::make_unique<WatchFeature>(std::move(c));
    }
    ~WatchWorld() {
        // Loops over a copy, since an alert that closes when pressed would change the open list
        // under the loop. The list is shared by the whole process, so an alert left open would be
        // counted by a later test.
        for (NonModalAlert* alert : std::vector<NonModalAlert*>(NonModalAlert::open())) alert->press(0);
    }
    WatchSession* watch(QRect rect = {100, 100, 400, 300}) {
        return feature->startWatching(rect, *QGuiApplication::primaryScreen());
    }
    // The item is made under a parent that ends with this call, so only its text is handed out.
    QString menuTitle() {
        QObject parent;
        return feature->statusItem(&parent)->text();
    }
};

QImage flatFrame(QRgb colour) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(WatchFeature, TheStatusItemCountsTheRegionsAndStopsAtThree) {
    WatchWorld f;
    orvane::testing::useEnglishTexts();
    EXPECT_EQ(f.menuTitle(), "Watch a Screen Region…");
    f.watch();
    EXPECT_EQ(f.menuTitle(), "Watching 1 Region");
    f.watch();
    QObject parent;
    QAction* item = f.feature->statusItem(&parent);
    EXPECT_EQ(item->text(), "Watching 2 Regions");
    ASSERT_TRUE(item->menu());
    const auto entries = item->menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->text(), "Watch Another Region…");
    EXPECT_TRUE(entries[0]->isEnabled());
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(entries[2]->text(), "Stop Watching All");
    f.watch();
    // Asked for anew, because the earlier item was built when two regions were running.
    EXPECT_FALSE(f.feature->statusItem(&parent)->menu()->actions()[0]->isEnabled());

    // A fourth asks for a closed one first and starts nothing.
    f.feature->watchRegion();
    ASSERT_EQ(NonModalAlert::open().size(), 1u);
    EXPECT_EQ(NonModalAlert::open()[0]->box().text(), "Orvane watches up to 3 regions at once.");
    EXPECT_EQ(f.feature->sessions().size(), 3u);
    EXPECT_EQ(f.feature->selection(), nullptr);

    // Stopping all removes the power observer; a new region installs it again.
    f.feature->stopWatchingAll();
    EXPECT_TRUE(f.feature->sessions().empty());
    EXPECT_FALSE(f.feature->observesPower());
    f.watch();
    EXPECT_TRUE(f.feature->observesPower());
}

TEST(WatchFeature, LowPowerRetimesTheRunningRegionsButLeavesOneTheSystemEnded) {
    WatchWorld f;
    orvane::testing::useEnglishTexts();
    f.settings.setWatchFramesPerSecond(5);
    WatchSession* running = f.watch();
    WatchSession* ended = f.watch();
    ASSERT_EQ(f.streams.size(), 2u);
    // Five frames a second is one every 1 / 5 = 0.2 seconds.
    EXPECT_EQ(f.streams[0]->intervals, std::vector<double>{0.2});
    EXPECT_EQ(running->panel().view().statusText(), "Watching · 5 frames a second · Esc to stop");
    f.streams[1]->onStop(nullptr);
    // Gives the session a few turns of the event loop to deal with the end before the power state
    // changes.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

    f.lowPower = true;
    f.powerSource.setObjectName("power-saver");
    EXPECT_EQ(running->panel().view().statusText(), "Watching · one frame every 2 seconds in power saver mode");
    // The second interval is on the same stream, so the running stream was retimed and not
    // replaced.
    EXPECT_EQ(f.streams[0]->intervals, (std::vector<double>{0.2, 2.0}));
    // Retiming must not write its own status over the message that the region has ended.
    EXPECT_EQ(ended->panel().view().statusText(), "Stopped: the screen can no longer be read. Close and watch again.");
    EXPECT_FALSE(ended->isLooking()) << "an ended region takes no more looks";

    f.lowPower = false;
    // Three does not come out as three frames a second: the region falls to one, an interval of
    // 1.0.
    f.settings.setWatchFramesPerSecond(3);
    // Called directly, as no power signal is sent this time; it picks up both the power state and
    // the new rate.
    f.feature->retime();
    EXPECT_EQ(running->panel().view().statusText(), "Watching · 1 frame a second · Esc to stop");
    EXPECT_EQ(f.streams[0]->intervals.back(), 1.0);
}

TEST(WatchFeature, ATriggerFlaresSoundsNotifiesAndHangsEachFrameUnderItsOwnName) {
    WatchWorld f;
    WatchSession* session = f.watch();
    session->panel().onConditions({"", true, true});
    f.streams[0]->onFrame(flatFrame(qRgb(10, 10, 10)));
    f.timers->advance(3);
    f.streams[0]->onFrame(flatFrame(qRgb(200, 200, 200)));
    f.timers->advance(1);
    // Two frames, one trigger: the first frame only gives the second something to be compared
    // with.
    ASSERT_EQ(f.notified.size(), 1u);
    EXPECT_EQ(f.notified[0].first, "The watched region changed");
    EXPECT_EQ(f.notified[0].second, "in Terminal");
    EXPECT_EQ(f.sounds, (std::vector<std::string>{"Glass", "Ping"})) << "Ping stands in when Glass cannot play";
    EXPECT_EQ(session->panel().view().halo()->opacity(), 0.5) << "the reduce-motion flare";

    // A second trigger in the same second gets the numbered name instead of replacing the first.
    f.timers->advance(2);
    // Going back from 200 to 10 is a change again, so frames are compared with a recent one and
    // not with the first for good.
    f.streams[0]->onFrame(flatFrame(qRgb(10, 10, 10)));
    f.timers->advance(1);
    ASSERT_EQ(f.notified.size(), 2u);
    // The frames are written on the feature's pool and hung back on this thread.
    for (int i = 0; i < 500 && f.hung.size() < 2; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_EQ(f.hung.size(), 2u);
    // A set, because the pool may finish the two files in either order.
    std::set<std::string> names;
    for (const CaptureEvent& e : f.hung) {
        names.insert(e.fileURL.filename().string());
        EXPECT_EQ(e.source, LanternSource::derived);
        EXPECT_TRUE(std::filesystem::exists(e.fileURL));
    }
    EXPECT_EQ(names, (std::set<std::string>{"Watched Region 2026-12-17 at 10.00.00.png",
                                            "Watched Region 2026-12-17 at 10.00.00 2.png"}));

    const std::size_t played = f.sounds.size();
    f.settings.setSoundEnabled(false);
    f.timers->advance(2);
    f.streams[0]->onFrame(flatFrame(qRgb(200, 200, 200)));
    f.timers->advance(1);
    // The third notification proves that the trigger fired, so the unchanged sound count is due to
    // the setting and not to a missed change.
    EXPECT_EQ(f.notified.size(), 3u);
    EXPECT_EQ(f.sounds.size(), played) << "no sound with sounds off";
}
