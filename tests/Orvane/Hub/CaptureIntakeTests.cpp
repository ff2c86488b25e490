/*
 * Follows captures from where they arrive (watched folders, the clipboard, direct calls of
 * hangCapture) to the strip, the basket or the list of refused captures. The tests cover the
 * choice of folders, the decisions taken before a capture is stored, batching, retries while the
 * database refuses writes, capacity, the context saved with a capture and the burning of private
 * ones. Saves and strip updates can finish on a worker or in a later turn of the event loop, so
 * most results are awaited with serveUntil. Time that matters to the order or age of lanterns
 * comes from the fixture's clock, which a test advances by hand.
 */
#include "Orvane/Hub/HubFixture.h"

#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Privacy/PrivateCaptures.h"
#include <QTimer>

using namespace orvane;
using namespace orvane::testing;

TEST(CaptureIntake, FoldersAreListedOnceWithTheirFlagsAndOnlyThreeWatched) {
    Hub h;
    h.settings->setInboxEnabled(true);
    h.makeInbox()->takeOver();
    std::vector<std::string> watched;
    // Five folders go straight into the settings, past watchFolder() and its limit, so it is
    // captureFolders() that has to cut the list.
    for (int i = 1; i <= 5; ++i) watched.push_back((h.folder / ("w" + std::to_string(i))).string());
    h.settings->setWatchedFolders(watched);
    auto& hub = h.make();
    const auto folders = hub.captureFolders();
    // Six entries: the application's own capture folder, the desktop, the screenshot folder and
    // the first three of the five watched ones, which puts "w3" at index 5.
    ASSERT_EQ(folders.size(), 6u);
    EXPECT_EQ(folders[0].url, h.directories.captures());
    EXPECT_FALSE(folders[0].requireScreenCaptureAttribute);
    EXPECT_EQ(folders[1].url, h.desktop);
    // The desktop holds files of every kind, so a file there must be marked as a screen capture;
    // the application's own folder asks for no such mark.
    EXPECT_TRUE(folders[1].requireScreenCaptureAttribute);
    EXPECT_EQ(folders[2].url, h.screenshots); // the recording folder is the same and not listed twice
    EXPECT_EQ(folders[5].url, h.folder / "w3");
    EXPECT_EQ(folders[5].source, LanternSource::watchedFolder);
}

TEST(CaptureIntake, WatchingAFourthFolderDropsTheOldestAndRebuildsTheSources) {
    Hub h;
    auto& hub = h.started();
    const std::size_t before = h.madeSources.size();
    // After "a", "b", "c" the list is full. Watching "b" again moves it to the end, giving a, c,
    // b, and "d" then pushes out "a". Without that move the result would be b, c, d.
    for (const char* name : {"a", "b", "c", "b", "d"}) hub.watchFolder(h.folder / name);
    EXPECT_EQ(h.settings->watchedFolders(),
              (std::vector<std::string>{(h.folder / "c").string(), (h.folder / "b").string(), (h.folder / "d").string()}));
    EXPECT_GT(h.madeSources.size(), before);
    hub.unwatchFolder((h.folder / "b").string());
    EXPECT_EQ(h.settings->watchedFolders().size(), 2u);
    // Nothing moved: the periodic check builds nothing.
    const std::size_t made = h.madeSources.size();
    hub.checkCaptureFolders();
    EXPECT_EQ(h.madeSources.size(), made);
}

TEST(CaptureIntake, FilesInTheScreenshotAndWatchedFoldersHang) {
    Hub h;
    const auto watched = h.folder / "Exports";
    fs::create_directories(watched);
    h.settings->setWatchedFolders({watched.string()});
    auto& hub = h.started();
    h.writeImage(h.screenshots, "Screenshot.png");
    // The first file has to hang before the second is written; only then is index 0 certain to be
    // the screenshot.
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
    EXPECT_EQ(hub.lanterns()[0].source, LanternSource::screenshotFolder);
    h.writeImage(watched, "export.png");
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 2; }));
    EXPECT_EQ(named(hub.lanterns(), "export.png").source, LanternSource::watchedFolder);
}

// A burst renamed into the screenshot folder at once hangs in a few batches, each one save and
// one update of the strip, not one of each a file.
TEST(CaptureIntake, ABurstInTheScreenshotFolderHangsInBatchesOfOneSaveAndOneUpdate) {
    Hub h("capacity=5");
    auto& hub = h.started();
    const auto staging = h.folder / "Staging";
    std::vector<fs::path> files;
    // Written to a folder that is not watched and renamed afterwards, so that complete files
    // appear in the screenshot folder in quick succession instead of trickling in as they are
    // written.
    for (int i = 0; i < 450; ++i) files.push_back(h.writeImage(staging, "Shot " + std::to_string(i) + ".png"));
    const int saves = h.repository->saves;
    const auto applied = hub.appliedUpdates();
    for (const auto& file : files) fs::rename(file, h.screenshots / file.filename());
    ASSERT_TRUE(serveUntil([&] { return h.store->allLanterns().size() == files.size(); }, 20000));
    // With a capacity of 5, 445 of the 450 files end in the basket.
    ASSERT_TRUE(serveUntil([&] { return hub.basket().size() == files.size() - 5; }));
    EXPECT_LE(h.repository->saves - saves, 6) << "a save a batch";
    // Twelve is twice the six batches allowed above: each may cause one update for the lanterns it
    // hangs and one for those it pushes out.
    EXPECT_LE(hub.appliedUpdates() - applied, 12u) << "an update a batch, and one for the lanterns it put out";
    EXPECT_EQ(hub.lanterns().size(), 5u);
}

TEST(CaptureIntake, TheFrontApplicationNamesTheSourceAndPicksTheStrip) {
    Hub h;
    // The second strip lists the GIMP identifier, which is what routes a capture to it. The strips
    // are set before the start.
    h.strips = {{StripID::main(), "Main Strip", 0, {}, std::nullopt},
                {StripID("design"), "Design", 1, {"org.gimp.GIMP"}, std::nullopt}};
    auto& hub = h.started();
    h.front = "org.gimp.GIMP";
    hub.hangCapture(h.capture("gimp.png"));
    // The capture lands on "design" and that strip also becomes the current one, so hub.lanterns()
    // shows its content.
    ASSERT_TRUE(serveUntil([&] { return hub.currentStrip() == StripID("design") && hub.lanterns().size() == 1; }));
    EXPECT_EQ(hub.lanterns()[0].sourceApp, "org.gimp.GIMP");
    EXPECT_EQ(hub.lanterns()[0].stripID, StripID("design"));

    // The application itself in front names no source and routes nowhere new.
    h.front = "orvane";
    hub.hangCapture(h.capture("own.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 2; }));
    EXPECT_FALSE(named(hub.lanterns(), "own.png").sourceApp.has_value());
}

TEST(CaptureIntake, RecordingsPrivacyAndRulesDecideBeforeTheStore) {
    Hub h;
    // Recordings are refused by their source: the same clip is dropped when it comes from the
    // screenshot folder and hangs when it comes from the shelf.
    h.settings->setRecordingsOnStrip(false);
    h.settings->setPrivateFromApps(true);
    h.settings->setPrivateApps({"org.keepassxc.KeePassXC"});
    auto& hub = h.started();
    fs::create_directories(h.folder / "Incoming");
    std::ofstream(h.folder / "Incoming" / "clip.mp4") << "video";
    hub.hangCapture({h.folder / "Incoming" / "clip.mp4", LanternSource::screenshotFolder, {}, std::nullopt, std::nullopt});
    hub.hangCapture({h.folder / "Incoming" / "clip.mp4", LanternSource::shelf, {}, std::nullopt, std::nullopt});
    // One lantern, not two, shows that the first of the two events was dropped.
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
    EXPECT_EQ(hub.lanterns()[0].source, LanternSource::shelf);

    h.front = "org.keepassxc.KeePassXC";
    hub.hangCapture(h.capture("secret.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 2; }));
    EXPECT_TRUE(named(hub.lanterns(), "secret.png").isPrivate());

    // The false in the outcome keeps the capture off the strip. The notice is checked without
    // serving events, so the rule has to be applied inside hangCapture() itself.
    hub.rules().setEvaluator([](const CaptureEvent&) { return RuleHooks::Outcome{false, std::nullopt}; });
    hub.hangCapture(h.capture("kept.png"));
    EXPECT_EQ(h.otherNotices(), std::vector<std::string>{"A rule kept kept.png off the strip"});
    EXPECT_EQ(h.store->lanterns().size(), 2u);
}

TEST(CaptureIntake, ARefusedCaptureIsLoggedOnceAndHangsAfterTheNextCaptureThatDoes) {
    Hub h;
    auto& hub = h.started();
    // Counts down with each failed save: the first is spent by hangCapture() below, the second by
    // the retry, and the save after that succeeds.
    h.repository->failSaves = 2;
    hub.hangCapture(h.capture("refused.png"));
    EXPECT_EQ(h.errors, std::vector<std::string>{"Could not hang refused.png: disk full"});
    ASSERT_EQ(hub.refusedCaptures().entries().size(), 1u);
    // The timer's try, on the intake worker, fails as well: kept, and not told again.
    hub.retryRefusedCaptures();
    ASSERT_TRUE(serveUntil([&] { return h.repository->failSaves == 0; }));
    // The condition never holds, so this just serves events for a short while and lets the
    // worker's result arrive before the list is checked.
    serveUntil([] { return false; }, 50);
    EXPECT_EQ(hub.refusedCaptures().entries().size(), 1u);
    EXPECT_EQ(h.errors.size(), 1u);

    h.clock->advance(1);
    hub.hangCapture(h.capture("later.png"));
    // No retry is asked for here. The save of later.png succeeds, and that alone brings
    // refused.png onto the strip as well.
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 2; }));
    EXPECT_TRUE(hub.refusedCaptures().empty());
    EXPECT_EQ(h.errors.size(), 1u);
}

// A write that meets another process's hold on the database is refused as busy (on the main thread
// at once); the captures after it wait with the refused ones without a try of their own, and all
// hang, in order, once a try goes through. The log says it twice, whatever the size of the burst:
// when the database is found busy, and when the captures that waited have hung.
TEST(CaptureIntake, OnceTheDatabaseIsBusyLaterCapturesWaitWithoutATryUntilItTakesWritesAgain) {
    Hub h;
    auto& hub = h.started();
    const std::size_t hung = hub.lanterns().size();
    h.repository->busy = true;
    // The counter includes saves that were refused, so differences from this value count attempts,
    // not successes.
    const int saves = h.repository->saves;
    for (const char* name : {"one.png", "two.png", "three.png"}) hub.hangCapture(h.capture(name));
    EXPECT_EQ(h.repository->saves - saves, 1) << "only the first capture tried the busy database";
    ASSERT_EQ(hub.refusedCaptures().entries().size(), 3u);
    EXPECT_EQ(h.errors, (std::vector<std::string>{"Could not hang one.png: SQLite error 5: database is locked; "
                                                  "the captures that come while it is held wait for it"}));
    // The timer's try still finds it busy: one try for all of them, on the intake worker.
    hub.retryRefusedCaptures();
    ASSERT_TRUE(serveUntil([&] { return h.repository->saves - saves == 2; }));
    // Leaves time for a further attempt to show up, so that the count of 2 (the first capture and
    // this retry) is not read too early.
    serveUntil([] { return false; }, 100);
    EXPECT_EQ(h.repository->saves - saves, 2);
    EXPECT_EQ(hub.refusedCaptures().entries().size(), 3u);
    EXPECT_EQ(h.errors.size(), 1u);

    h.repository->busy = false;
    hub.retryRefusedCaptures();
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == hung + 3 && hub.refusedCaptures().empty(); }));
    // Three attempts in total: the first capture, the retry that still found the database busy,
    // and the one that saved the three together.
    EXPECT_EQ(h.repository->saves - saves, 3) << "the three in one batch";
    EXPECT_EQ(h.otherNotices(), std::vector<std::string>{"The 3 captures that waited for the database have hung"});
    // Once the waiting captures have hung, a new one is tried at once again and does not join a
    // queue.
    hub.hangCapture(h.capture("after.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == hung + 4; }));

    // Held again later: said again.
    h.repository->busy = true;
    hub.hangCapture(h.capture("four.png"));
    EXPECT_EQ(h.errors.size(), 2u);
    // Searching backwards from position 0 can match at the start of the text only, so this checks
    // the beginning of the message and leaves its ending open.
    EXPECT_EQ(h.errors.back().rfind("Could not hang four.png: ", 0), 0u) << h.errors.back();
}

// The timer's tries while another process holds the database ask a worker first: the main
// thread never waits for the database again once it met it busy.
TEST(CaptureIntake, WhileTheDatabaseIsHeldTheRetriesAskAWorkerBeforeTryingOnTheMainThread) {
    Hub h;
    // Atomic because the question below is asked on a worker while the test reads and writes these
    // on its own thread.
    std::atomic<int> asked = 0;
    std::atomic<bool> takesWrites = false;
    // Stands in for the check whether the database takes writes. It has to be in place before the
    // start, and it counts how often it is asked.
    h.databaseTakesWrites = [&] {
        ++asked;
        return takesWrites.load();
    };
    auto& hub = h.started();
    const std::size_t hung = hub.lanterns().size();
    h.repository->busy = true;
    const int saves = h.repository->saves;
    for (const char* name : {"one.png", "two.png", "three.png"}) hub.hangCapture(h.capture(name));
    ASSERT_EQ(h.repository->saves - saves, 1);

    hub.retryRefusedCaptures();
    ASSERT_TRUE(serveUntil([&] { return asked == 1; }));
    // The answer reaches the main thread, which tries nothing on it.
    serveUntil([] { return false; }, 100);
    EXPECT_EQ(h.repository->saves - saves, 1) << "a try on the main thread while the database is held";
    EXPECT_EQ(hub.refusedCaptures().entries().size(), 3u);

    // The repository and the answer are changed together: the answer lets the try go ahead, and
    // the repository lets it succeed.
    h.repository->busy = false;
    takesWrites = true;
    hub.retryRefusedCaptures();
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == hung + 3; }));
    // One question for each retry, not one for each of the three waiting captures.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(hub.refusedCaptures().empty());
}

TEST(CaptureIntake, RefusedCapturesWaitForTheNextStartUntilTheyHangOrTheirFileIsGone) {
    Hub h("hangCopiedImages=true");
    h.started();
    // One failure for each of the two captures below, so the tries after the new start find a
    // repository that saves again.
    h.repository->failSaves = 2;
    const auto gone = h.capture("gone.png");
    h.hub->hangCapture(gone);
    const auto copied = h.writeImage(h.directories.clipboard(), "copied.png");
    // Published the way the clipboard hands over a copied image, so this capture does not come
    // through a direct call of hangCapture().
    h.clipboard->images.publish({copied, LanternSource::clipboard, {}, std::nullopt, std::nullopt});
    ASSERT_TRUE(serveUntil([&] { return h.hub->refusedCaptures().entries().size() == 2; }));
    EXPECT_TRUE(fs::exists(copied)) << "a copied image the store refused keeps its file";
    EXPECT_TRUE(h.store->allLanterns().empty());

    // A quit, a file removed meanwhile, a new start: what is left hangs, on its own.
    h.hub.reset();
    // Removed while no hub exists, so the new one meets a stored entry whose file is missing and
    // has to drop it instead of trying it forever.
    fs::remove(gone.fileURL);
    auto& hub = h.started();
    // Both entries leave the list but one lantern hangs, which tells the dropped entry from the
    // one that was saved.
    ASSERT_TRUE(serveUntil([&] { return hub.refusedCaptures().empty() && hub.lanterns().size() == 1; }));
    EXPECT_EQ(hub.lanterns()[0].fileURL, copied);
    EXPECT_EQ(hub.lanterns()[0].source, LanternSource::clipboard);
    // Removed on the intake worker, after the list became empty.
    EXPECT_TRUE(serveUntil([&] { return !fs::exists(h.directories.support / "refused-captures.json"); }));
}

TEST(CaptureIntake, SourcesLookBackToTheRunsStartOrAfterAnUncleanEndToTheUncleanRuns) {
    Hub h;
    h.launchedAt = Date{1000};
    // Earlier than the launch at 1000, so the first sources have to look back to 400 and pick up
    // what came during the runs that ended uncleanly.
    h.uncleanRunsSince = Date{400};
    auto& hub = h.started();
    ASSERT_FALSE(h.sourcesSince.empty());
    for (const auto& since : h.sourcesSince) EXPECT_EQ(since, Date{400});
    const std::size_t first = h.sourcesSince.size();
    // Watching another folder rebuilds the sources. Those built from index "first" on start at
    // 1000, since the longer look back is for the first set alone.
    hub.watchFolder(h.folder / "Exports");
    ASSERT_GT(h.sourcesSince.size(), first);
    for (std::size_t i = first; i < h.sourcesSince.size(); ++i) EXPECT_EQ(h.sourcesSince[i], Date{1000});

    // What hung already, even if it went to the basket since, is not new to a first scan; a file
    // made after its path's lantern is.
    const auto lantern = hub.hangCapture(h.capture("hung.png"));
    ASSERT_TRUE(lantern);
    // Moved to the basket to show that the check goes by what was ever stored and not by what
    // hangs now.
    h.store->takeDown({lantern->id}, RemovalDisposition::basket, false);
    ASSERT_TRUE(h.alreadyTaken);
    // For a path that has hung, the file's time decides: five seconds before the lantern was made
    // is the file it came from, five seconds after is a new file under the same name.
    EXPECT_TRUE(h.alreadyTaken(lantern->fileURL, lantern->createdAt.adding(-5)));
    EXPECT_FALSE(h.alreadyTaken(lantern->fileURL, lantern->createdAt.adding(5)));
    EXPECT_FALSE(h.alreadyTaken(h.folder / "Incoming" / "other.png", lantern->createdAt.adding(-5)));
}

TEST(CaptureIntake, AFourthCaptureAtCapacityThreePutsTheOldestUnpinnedInTheBasket) {
    Hub h("capacity=3");
    auto& hub = h.started();
    for (const char* name : {"1.png", "2.png", "3.png"}) {
        hub.hangCapture(h.capture(name));
        // The step gives each lantern its own time, so that which one is oldest is not left to
        // chance.
        h.clock->advance(1);
    }
    hub.hangCapture(h.capture("4.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.basket().size() == 1 && hub.lanterns().size() == 3; }));
    EXPECT_EQ(hub.basket()[0].fileURL.filename(), "1.png");

    // A pinned lantern never counts, so the oldest unpinned one goes next.
    h.store->pin(named(hub.lanterns(), "2.png").id, LanternStore::pinLimit);
    h.clock->advance(1);
    // The strip holds 2 (pinned), 3 and 4. Adding 5 makes three unpinned, which still fits; 6
    // makes four, so 3 goes and four lanterns stay, the pinned one among them.
    hub.hangCapture(h.capture("5.png"));
    h.clock->advance(1);
    hub.hangCapture(h.capture("6.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.basket().size() == 2 && hub.lanterns().size() == 4; }));
    // The basket lists the latest arrival first: 3.png stands before 1.png, which went in earlier.
    EXPECT_EQ(hub.basket()[0].fileURL.filename(), "3.png");
    EXPECT_EQ(hub.lanterns().size(), 4u);
}

TEST(CaptureIntake, TheContextOfANewCaptureIsKeptWhenWantedAndOnlyFromWhereItWasTaken) {
    const std::pair<std::string, std::string> document{"Report.pdf \u2014 Document Viewer", "file:///home/ann/Report.pdf"};
    // The order differs from the pair above: here the address comes first and the title second.
    const std::pair<std::string, std::string> tab{"https://example.com/plan", "The plan"};
    const struct {
        const char* name;
        std::string ini;
        std::optional<std::string> front;
        LanternSource source;
        // Where the event says it came from, as opposed to "front", the application in front when
        // it is hung. If the two differ, as in the case with GIMP, no context may be kept, because
        // it would describe the wrong window.
        std::optional<std::string> sourceApp;
        bool expected;
    } cases[] = {
        {"a document", "captureContextEnabled=true\nautoPaste=true", "org.gnome.Evince", LanternSource::screenshotFolder,
         std::nullopt, true},
        // Other applications' windows are read only with the grant of "Paste for me".
        {"no accessibility grant", "captureContextEnabled=true", "org.gnome.Evince", LanternSource::screenshotFolder,
         std::nullopt, false},
        {"a browser page", "captureContextEnabled=true\npremium.context.allowedBrowsers=firefox-esr", "firefox-esr",
         LanternSource::clipboard, "firefox-esr", true},
        {"a refused browser", "captureContextEnabled=true\npremium.context.deniedBrowsers=firefox-esr", "firefox-esr",
         LanternSource::clipboard, "firefox-esr", false},
        {"setting off", "", "org.gnome.Evince", LanternSource::screenshotFolder, std::nullopt, false},
        {"watched folder", "captureContextEnabled=true", "org.gnome.Evince", LanternSource::watchedFolder, std::nullopt, false},
        {"another app in front", "captureContextEnabled=true", "org.gnome.Evince", LanternSource::clipboard, "org.gimp.GIMP", false},
        {"private app", "captureContextEnabled=true\nprivateApps=org.gnome.Evince", "org.gnome.Evince",
         LanternSource::screenshotFolder, std::nullopt, false},
        {"own window", "captureContextEnabled=true", "orvane", LanternSource::screenshotFolder, std::nullopt, false},
    };
    // Each case gets a fixture of its own, since the settings come from its ini text. Window and
    // page are offered in all cases, so an empty result comes from a refusal and not from a lack
    // of context.
    for (const auto& c : cases) {
        Hub h(c.ini);
        h.front = c.front;
        h.window = document;
        h.page = tab;
        auto& hub = h.started();
        CaptureEvent event = h.capture("shot.png", c.source);
        event.sourceApp = c.sourceApp;
        const auto lantern = hub.hangCapture(event);
        // The capture hangs in each case; the rules tested here decide about its context alone.
        ASSERT_TRUE(lantern) << c.name;
        // Its end waits for the context being read.
        h.hub.reset();
        // Contexts are saved on another thread, so the list is read under its lock.
        std::lock_guard guard(h.contextsLock);
        ASSERT_EQ(h.savedContexts.size(), c.expected ? 1u : 0u) << c.name;
        if (!c.expected) continue;
        const auto& saved = h.savedContexts.front();
        EXPECT_EQ(saved.lanternID, lantern->id);
        // For a browser the page supplies both address and title, and the title of the document
        // window is ignored. For other applications the title is kept and the file address becomes
        // a plain path.
        if (*c.front == "firefox-esr") {
            EXPECT_EQ(saved.url, "https://example.com/plan");
            EXPECT_EQ(saved.windowTitle, "The plan");
        } else {
            EXPECT_EQ(saved.windowTitle, document.first);
            EXPECT_EQ(saved.documentPath, "/home/ann/Report.pdf");
        }
    }
}

TEST(CaptureIntake, PrivateCapturesBurnAfterTheirLifetimeButPinnedOnesStay) {
    Hub h("privateLifetimeMinutes=1\nprivateApps=org.gnome.Evince");
    h.front = "org.gnome.Evince";
    auto& hub = h.started();
    const auto secret = hub.hangCapture(h.capture("secret.png"));
    const auto pinned = hub.hangCapture(h.capture("pinned.png"));
    ASSERT_TRUE(secret && secret->isPrivate());
    h.store->pin(pinned->id, LanternStore::pinLimit);
    ASSERT_TRUE(hub.privateCaptures().burnTimer() && hub.privateCaptures().burnTimer()->isActive());
    // One minute of lifetime is 60000 ms on the timer; the tolerance of a second covers the time
    // the test itself takes.
    EXPECT_NEAR(hub.privateCaptures().burnTimer()->interval(), 60000, 1000);

    // Moves the fixture's clock past the 60 seconds but not the QTimer, which runs on real time.
    // The call after it makes the hub compare the ages again.
    h.clock->advance(61);
    hub.privateCaptures().rescheduleBurn();
    // Waits for the end of the burning too, not just for the lantern to leave the store, so that
    // the timer has settled before it is checked.
    ASSERT_TRUE(serveUntil([&] { return h.store->allLanterns().size() == 1 && !hub.privateCaptures().isBurning(); }));

    const auto left = h.store->allLanterns();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left.front().isPinned());
    EXPECT_EQ(left.front().fileURL.filename(), "pinned.png");
    // The one capture left is pinned and will not burn, so there is nothing to wait for.
    EXPECT_FALSE(hub.privateCaptures().burnTimer()->isActive());

    // No lifetime keeps them.
    h.settings->setPrivateLifetimeMinutes(0);
    // The private application is still in front, so this capture is private too; a lifetime of 0
    // is what lets it outlast the hour.
    const auto kept = hub.hangCapture(h.capture("kept.png"));
    h.clock->advance(3600);
    hub.privateCaptures().rescheduleBurn();
    EXPECT_TRUE(h.store->lantern(kept->id));
}
