#include "Orvane/Hub/HubFixture.h"

#include "Orvane/Hub/AnalysisQueue.h"
#include "OrvaneCore/Database/DatabaseError.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteLanternSearch.h"
#include "OrvaneCore/Database/SQLiteRuleRepository.h"
#include "OrvaneCore/Rules/RuleTemplate.h"
#include "Orvane/Rules/RulesFeature.h"
#include "OrvaneSystem/Vision/TextRecognizer.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <set>
#include <sstream>

using namespace orvane;
using namespace orvane::testing;

namespace {

Lantern lanternNamed(const std::string& name, LanternKind kind = LanternKind::image) {
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = fs::path("/nowhere") / name;
    lantern.kind = kind;
    return lantern;
}

std::string nameOf(const Lantern& lantern) { return lantern.fileURL.filename().string(); }

// Holds every job until the test lets its lantern go, and counts how many run at once.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::string> released;
    std::vector<std::string> entered;
    std::vector<std::string> failing;
    int running = 0;
    int mostAtOnce = 0;

    void pass(const Lantern& lantern) {
        const std::string name = nameOf(lantern);
        std::unique_lock lock(mutex);
        entered.push_back(name);
        mostAtOnce = std::max(mostAtOnce, ++running);
        changed.notify_all();
        changed.wait(lock, [&] { return released.contains(name); });
        --running;
        if (std::find(failing.begin(), failing.end(), name) != failing.end())
            throw std::runtime_error("unreadable " + name);
    }
    void release(const std::string& name) {
        std::lock_guard lock(mutex);
        released.insert(name);
        changed.notify_all();
    }
    std::size_t enteredCount() {
        std::lock_guard lock(mutex);
        return entered.size();
    }
};

// Completions, with whether each ran on the main thread.
struct Completions {
    std::vector<std::string> names;
    bool allOnMain = true;
    AnalysisQueue::Completion record() {
        return [this](const Lantern& lantern) {
            allOnMain = allOnMain && QThread::currentThread() == QCoreApplication::instance()->thread();
            names.push_back(nameOf(lantern));
        };
    }
};

// A stand-in for the recogniser: an image's text is what the test wrote for its file name; a file
// it has no text for cannot be read. Called on the analysis workers.
struct FakeVision {
    std::mutex mutex;
    std::map<std::string, std::string> texts;
    std::vector<std::string> analysed;
    std::map<LanternID, LanternAnalysis> stored;

    std::vector<std::string> analysedNames() {
        std::lock_guard lock(mutex);
        return analysed;
    }
};

HubServices withAnalysis(Hub& h, const std::shared_ptr<FakeVision>& vision) {
    HubServices s = h.services();
    s.analysisWorkers = 1;
    s.analyzeImage = [vision](const fs::path& file, const LanternID& id) {
        std::lock_guard lock(vision->mutex);
        const std::string name = file.filename().string();
        vision->analysed.push_back(name);
        const auto text = vision->texts.find(name);
        if (text == vision->texts.end()) throw VisionAnalyzerError(VisionAnalyzerErrorKind::fileReadCorruptFile);
        LanternAnalysis analysis;
        analysis.lanternID = id;
        std::istringstream lines(text->second);
        for (std::string line; std::getline(lines, line);) analysis.lines.push_back({line, Rect{0.1, 0.5, 0.8, 0.05}});
        return analysis;
    };
    s.analysis = std::make_shared<SQLiteAnalysisIndex>(OrvaneDatabase::open(h.folder / "analysis.sqlite"));
    s.saveAnalysis = [vision, index = s.analysis](const LanternAnalysis& analysis) {
        index->save(analysis);
        std::lock_guard lock(vision->mutex);
        vision->stored[analysis.lanternID] = analysis;
    };
    return s;
}

AppController& startHub(Hub& h, HubServices services) {
    h.hub = std::make_unique<AppController>(*h.settings, std::move(services));
    h.hub->start();
    serveUntil([&] { return h.hub->appliedUpdates() > 0; });
    return *h.hub;
}

// Hangs the images one second apart, so their order on the strip is the order given.
std::vector<LanternID> hangAll(Hub& h, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        h.hub->hangCapture(h.capture(name));
        h.clock->advance(1);
    }
    serveUntil([&] { return h.hub->lanterns().size() + h.hub->basket().size() >= names.size(); });
    std::vector<LanternID> ids;
    for (const auto& name : names) {
        std::vector<Lantern> all = h.hub->lanterns();
        all.insert(all.end(), h.hub->basket().begin(), h.hub->basket().end());
        ids.push_back(named(all, name).id);
    }
    return ids;
}

std::size_t count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}

} // namespace

TEST(AnalysisQueue, AcceptsEachImageOnceAndNeverVideosOrFiles) {
    ensureApplication();
    AnalysisQueue queue(2);
    std::mutex mutex;
    std::vector<std::string> analysed;
    AnalysisQueue::Job job = [&](const Lantern& lantern) {
        std::lock_guard lock(mutex);
        analysed.push_back(nameOf(lantern));
    };
    Completions done;
    const Lantern a = lanternNamed("a.png"), b = lanternNamed("b.png");
    queue.enqueue({a, lanternNamed("clip.mov", LanternKind::video), lanternNamed("notes.pdf", LanternKind::file), a},
                  job, done.record());
    // Offered again before and after its job ran: still one analysis.
    queue.enqueue({a, b}, job, done.record());
    ASSERT_TRUE(serveUntil([&] { return !queue.isRunning(); }));
    queue.enqueue({b, a}, job, done.record());
    EXPECT_FALSE(queue.isRunning());
    EXPECT_EQ(done.names, (std::vector<std::string>{"a.png", "b.png"}));
    std::sort(analysed.begin(), analysed.end());
    EXPECT_EQ(analysed, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(done.allOnMain);
}

TEST(AnalysisQueue, RunsAtMostItsWorkersAtOnceAndCompletesInTheOrderAccepted) {
    ensureApplication();
    Gate gate;
    Completions done;
    AnalysisQueue queue(2);
    ASSERT_EQ(queue.workers(), 2);
    std::vector<Lantern> five;
    for (const char* name : {"1.png", "2.png", "3.png", "4.png", "5.png"}) five.push_back(lanternNamed(name));
    gate.failing = {"2.png"};
    queue.enqueue(five, [&](const Lantern& l) { gate.pass(l); }, done.record());
    ASSERT_TRUE(serveUntil([&] { return gate.enteredCount() == 2; }));
    EXPECT_EQ(queue.pendingCount(), 3u);

    // The second finishes first, and fails: its completion waits for the first, and then runs all the same.
    gate.release("2.png");
    ASSERT_TRUE(serveUntil([&] { return gate.enteredCount() == 3; }));
    EXPECT_TRUE(done.names.empty());
    gate.release("1.png");
    ASSERT_TRUE(serveUntil([&] { return done.names.size() == 2; }));
    EXPECT_EQ(done.names, (std::vector<std::string>{"1.png", "2.png"}));

    for (const char* name : {"5.png", "4.png", "3.png"}) gate.release(name);
    ASSERT_TRUE(serveUntil([&] { return !queue.isRunning(); }));
    EXPECT_EQ(done.names, (std::vector<std::string>{"1.png", "2.png", "3.png", "4.png", "5.png"}));
    // Each ran once; the first two started together, in either order.
    std::sort(gate.entered.begin(), gate.entered.end());
    EXPECT_EQ(gate.entered, done.names);
    EXPECT_EQ(gate.mostAtOnce, 2);
    EXPECT_TRUE(done.allOnMain);
}

TEST(AnalysisQueue, ReadsWithAnEnginePerCoreButOneAsFarAsTheMemoryForReadingHolds) {
    struct Case {
        int cores, memoryMiB, engines;
    };
    const int engine = AnalysisQueue::engineMiB;
    for (const Case& c : {Case{8, 8 * engine, 7}, Case{8, 3 * engine + engine / 2, 3}, Case{16, 2 * engine, 2},
                          Case{2, 8 * engine, 1}, Case{1, 8 * engine, 1}, Case{8, 0, 1}})
        EXPECT_EQ(AnalysisQueue::enginesAtOnce(c.cores, c.memoryMiB), c.engines) << c.cores << " cores, " << c.memoryMiB;
}

// Whatever niceness the process starts with (a session or a launcher may nice it), its readers run
// below its main thread, which keeps its own.
TEST(AnalysisQueue, JobsRunBelowTheApplicationsPriority) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ensureApplication();
    for (int startedAbove : {0, 6}) {
        EXPECT_EXIT(
            {
                const auto self = static_cast<id_t>(::gettid());
                ::setpriority(PRIO_PROCESS, self, ::getpriority(PRIO_PROCESS, self) + startedAbove);
                const int mainNiceness = ::getpriority(PRIO_PROCESS, self);
                std::atomic<int> jobNiceness{mainNiceness};
                Completions done;
                AnalysisQueue queue(1);
                queue.enqueue({lanternNamed("a.png")},
                              [&](const Lantern&) { jobNiceness = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())); },
                              done.record());
                const bool ran = serveUntil([&] { return done.names.size() == 1; });
                const bool below = jobNiceness.load() > mainNiceness || mainNiceness == 19;
                std::fprintf(stderr, "main thread at %d, job at %d\n", mainNiceness, jobNiceness.load());
                std::_Exit(ran && below && ::getpriority(PRIO_PROCESS, self) == mainNiceness ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << "started " << startedAbove << " above the test's niceness";
    }
}

TEST(AnalysisQueue, AQueueGoneBeforeItsJobEndsCompletesNothing) {
    ensureApplication();
    Gate gate;
    Completions done;
    auto queue = std::make_unique<AnalysisQueue>(1);
    queue->enqueue({lanternNamed("a.png"), lanternNamed("b.png")}, [&](const Lantern& l) { gate.pass(l); },
                   done.record());
    ASSERT_TRUE(serveUntil([&] { return gate.enteredCount() == 1; }));
    gate.release("a.png");
    gate.release("b.png");
    // Waits for the job on the worker; the one not started is dropped.
    queue.reset();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(done.names.empty());
    EXPECT_EQ(gate.entered, std::vector<std::string>{"a.png"});
}

// Each worker keeps its engine while work comes; after a while idle the workers end and the
// engines are released on the main thread, and the next image makes a new one.
TEST(AnalysisQueue, IdleWorkersEndWithTheirEnginesAndTheNextImageStartsThemAgain) {
    ensureApplication();
    static std::atomic<int> made{0}, ended{0};
    struct Engine {
        Engine() { ++made; }
        ~Engine() { ++ended; }
    };
    made = 0;
    ended = 0;
    const auto read = [](const Lantern&) { thread_local Engine engine; };
    int released = 0;
    bool releasedOnMain = true;
    const auto release = [&] {
        releasedOnMain = releasedOnMain && QThread::currentThread() == QCoreApplication::instance()->thread();
        ++released;
    };
    Completions done;
    AnalysisQueue queue(1, std::chrono::milliseconds(1), release);
    EXPECT_FALSE(queue.hasWorkers());
    queue.enqueue({lanternNamed("a.png"), lanternNamed("b.png")}, read, done.record());
    ASSERT_TRUE(serveUntil([&] { return done.names.size() == 2; }));
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(serveUntil([&] { return !queue.hasWorkers(); }));
    EXPECT_EQ(released, 1);
    // A thread's own objects end just after the thread is reported finished.
    EXPECT_TRUE(serveUntil([&] { return ended == 1; }));

    queue.enqueue({lanternNamed("c.png")}, read, done.record());
    ASSERT_TRUE(serveUntil([&] { return done.names.size() == 3; }));
    EXPECT_EQ(made, 2);
    ASSERT_TRUE(serveUntil([&] { return !queue.hasWorkers(); }));
    EXPECT_EQ(released, 2);
    EXPECT_TRUE(serveUntil([&] { return ended == 2; }));

    // With the application's idle time the engine is still there once the burst is read, and
    // the queue's end ends it.
    {
        AnalysisQueue kept(1, AnalysisQueue::engineIdleTime, release);
        kept.enqueue({lanternNamed("d.png")}, read, done.record());
        ASSERT_TRUE(serveUntil([&] { return done.names.size() == 4; }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(kept.hasWorkers());
        EXPECT_EQ(ended, 2);
        EXPECT_EQ(released, 2);
    }
    EXPECT_EQ(released, 3);
    EXPECT_TRUE(releasedOnMain);
    EXPECT_TRUE(serveUntil([&] { return ended == 3; }));
}

TEST(AnalysisQueueHub, ABurstIsAnalysedOnceEachInOrderAndEachResultFansOut) {
    Hub h;
    auto vision = std::make_shared<FakeVision>();
    const std::vector<std::string> names{"a.png", "b.png", "c.png", "d.png", "e.png"};
    for (const auto& name : names) vision->texts[name] = "Text of " + name;
    auto& hub = startHub(h, withAnalysis(h, vision));
    std::vector<LanternID> ruled;
    std::vector<std::size_t> refreshesWhenRuled;
    hub.rules().setAfterAnalysis([&](const LanternID& id) {
        // Marked analysed before the rules run, and its card is redrawn after them.
        EXPECT_TRUE(hub.analyzed().contains(id));
        ruled.push_back(id);
        refreshesWhenRuled.push_back(count(h.surface->calls, "refresh"));
    });
    const auto ids = hangAll(h, names);
    ASSERT_TRUE(serveUntil([&] { return hub.analyzed().size() == names.size() && !hub.isAnalyzing(); }));

    EXPECT_EQ(vision->analysedNames(), names);
    EXPECT_EQ(ruled, ids);
    EXPECT_EQ(refreshesWhenRuled, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(count(h.surface->calls, "refresh"), names.size());
    EXPECT_EQ(vision->stored.size(), names.size());
    EXPECT_EQ(vision->stored.at(ids[2]).text(), "Text of c.png");
    // No embedder in this hub: each analysed image asks for one again, and each refusal is said.
    EXPECT_GE(std::count(h.notices.begin(), h.notices.end(),
                         "Sentence embedding unavailable: questions use full-text search only"),
              1);

    // Later updates offer the same lanterns again: nothing is analysed twice.
    hub.enqueue(StripUpdate{StripChange::reloaded(), hub.lanterns(), hub.basket(), hub.currentStrip()});
    ASSERT_TRUE(serveUntil([&] { return !hub.isAnalyzing(); }));
    EXPECT_EQ(vision->analysedNames().size(), names.size());
}

// A burst larger than the strip hangs in batches whose overflow goes straight to the basket: those
// captures were never on the strip, and are read all the same.
TEST(AnalysisQueueHub, ABurstLargerThanTheStripIsReadWholeTheBasketsShareToo) {
    Hub h("capacity=3");
    auto vision = std::make_shared<FakeVision>();
    const auto staging = h.folder / "Staging";
    std::vector<fs::path> files;
    for (int i = 0; i < 12; ++i) {
        files.push_back(h.writeImage(staging, "Burst " + std::to_string(i) + ".png"));
        vision->texts[files.back().filename().string()] = "Text " + std::to_string(i);
    }
    auto& hub = startHub(h, withAnalysis(h, vision));
    // In a few scans, each pushing out what the last one hung, faster than they are read.
    for (std::size_t i = 0; i < files.size(); ++i) {
        fs::rename(files[i], h.screenshots / files[i].filename());
        if (i % 4 == 3) serveUntil([&] { return hub.lanterns().size() + hub.basket().size() >= i + 1; }, 5000);
    }
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() + hub.basket().size() >= files.size(); }, 20000));
    EXPECT_TRUE(serveUntil([&] { return hub.analyzed().size() >= files.size() && !hub.isAnalyzing(); }, 20000))
        << hub.analyzed().size() << " of " << files.size() << " read";
}

TEST(AnalysisQueueHub, OnlyImagesAreAnalysedOnlyWhileRecognitionIsOnAndTheStripComesFirst) {
    Hub h("capacity=3\ntextRecognitionEnabled=false");
    auto vision = std::make_shared<FakeVision>();
    vision->texts = {{"old.png", "old"}, {"new.png", "new"}, {"clip.mov", "x"}, {"notes.pdf", "x"}};
    auto& hub = startHub(h, withAnalysis(h, vision));
    hub.hangCapture(h.capture("old.png"));
    h.clock->advance(1);
    hub.hangCapture(h.capture("clip.mov"));
    h.clock->advance(1);
    CaptureEvent file = h.capture("notes.pdf");
    file.kind = LanternKind::file;
    hub.hangCapture(file);
    h.clock->advance(1);
    hub.hangCapture(h.capture("new.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 3 && hub.basket().size() == 1; }));
    EXPECT_EQ(hub.basket()[0].fileURL.filename(), "old.png");
    EXPECT_TRUE(vision->analysedNames().empty());

    h.settings->setTextRecognitionEnabled(true);
    ASSERT_TRUE(serveUntil([&] { return hub.analyzed().size() == 2 && !hub.isAnalyzing(); }));
    EXPECT_EQ(vision->analysedNames(), (std::vector<std::string>{"new.png", "old.png"}));
}

TEST(AnalysisQueueHub, AnImageThatCannotBeReadIsLoggedWithItsReasonAndCountsAsAnalysed) {
    Hub h;
    auto vision = std::make_shared<FakeVision>();
    vision->texts["fine.png"] = "fine";
    auto& hub = startHub(h, withAnalysis(h, vision));
    const auto ids = hangAll(h, {"broken.png", "fine.png"});
    ASSERT_TRUE(serveUntil([&] { return hub.analyzed().size() == 2 && !hub.isAnalyzing(); }));
    EXPECT_EQ(vision->stored.size(), 1u);
    EXPECT_TRUE(vision->stored.contains(ids[1]));
    EXPECT_TRUE(hub.analyzed().contains(ids[0]));
    EXPECT_TRUE(h.errors.empty());
    EXPECT_EQ(count(h.notices, "Could not analyse broken.png: The file could not be read as an image."), 1u);
    EXPECT_EQ(std::count_if(h.notices.begin(), h.notices.end(),
                            [](const std::string& line) { return line.find("analyse") != std::string::npos; }),
              1);
    EXPECT_EQ(count(h.surface->calls, "refresh"), 2u);
}

// A reading that ends while the database refuses writes is kept, written once the database takes
// writes again, and only then does its text make the capture private.
TEST(AnalysisQueueHub, AnAnalysisTheDatabaseRefusedIsWrittenOnceItTakesWritesAgain) {
    Hub h;
    auto vision = std::make_shared<FakeVision>();
    vision->texts["shot.png"] = "password: hunter22";
    HubServices services = withAnalysis(h, vision);
    auto refusing = std::make_shared<std::atomic<bool>>(true);
    services.saveAnalysis = [save = services.saveAnalysis, refusing](const LanternAnalysis& analysis) {
        if (*refusing) throw DatabaseError(DatabaseErrorKind::sqlite, "database is locked", {}, 5);
        save(analysis);
    };
    auto& hub = startHub(h, std::move(services));
    const auto id = hangAll(h, {"shot.png"})[0];
    ASSERT_TRUE(serveUntil([&] { return hub.analyzed().contains(id); }));
    EXPECT_EQ(count(h.notices, "The analysis of shot.png waits to be written: SQLite error 5: database is locked"), 1u);
    EXPECT_FALSE(h.store->lantern(id)->isPrivate());

    *refusing = false;
    // A capture that hangs shows the database takes writes again.
    hub.hangCapture(h.capture("next.png"));
    ASSERT_TRUE(serveUntil([&] {
        std::lock_guard lock(vision->mutex);
        return vision->stored.contains(id);
    }));
    EXPECT_TRUE(serveUntil([&] { return h.store->lantern(id)->isPrivate(); }));
}

// A hung capture whose tool writes its file again is pictured and read anew.
TEST(AnalysisQueueHub, ACaptureWhoseFileIsWrittenAgainIsPicturedAndReadAnew) {
    Hub h;
    h.pictureSizes["shot.png"] = {40, 30};
    auto vision = std::make_shared<FakeVision>();
    vision->texts["shot.png"] = "the first bytes";
    auto& hub = startHub(h, withAnalysis(h, vision));
    const auto id = hangAll(h, {"shot.png"})[0];
    const auto storedText = [&] {
        std::lock_guard lock(vision->mutex);
        const auto found = vision->stored.find(id);
        return found == vision->stored.end() ? std::string() : found->second.text();
    };
    ASSERT_TRUE(serveUntil([&] { return storedText() == "the first bytes"; }));
    ASSERT_TRUE(serveUntil([&] { return hub.analyzed().contains(id); }));
    const std::size_t pictures = h.askedSizes.size();
    {
        std::lock_guard lock(vision->mutex);
        vision->texts["shot.png"] = "the whole picture";
    }
    hub.captureRewritten(h.store->lantern(id)->fileURL);
    ASSERT_TRUE(serveUntil([&] { return storedText() == "the whole picture"; }));
    EXPECT_TRUE(serveUntil([&] { return h.askedSizes.size() == pictures + 1; }));
    EXPECT_EQ(count(vision->analysedNames(), "shot.png"), 2u);
    // A file no lantern holds changes nothing.
    hub.captureRewritten(h.folder / "elsewhere.png");
    EXPECT_EQ(count(vision->analysedNames(), "shot.png"), 2u);
}

TEST(AnalysisQueueHub, TextWithASecretMakesTheCapturePrivateOnlyWhenTheSettingAsks) {
    struct Case {
        std::string text;
        bool settingOn;
        bool becomesPrivate;
    };
    for (const Case& c : std::vector<Case>{{"Card 4111 1111 1111 1111 exp 12/29", true, true},
                                          {"Card 4111 1111 1111 1111 exp 12/29", false, false},
                                          {"Write to anna@example.com or call +1 415 555 0100", true, false},
                                          {"password: hunter22", true, true},
                                          {"token: ghp_abcdefghijklmnopqrstuvwxyz0123", true, true}}) {
        Hub h(c.settingOn ? "" : "privateFromContent=false");
        auto vision = std::make_shared<FakeVision>();
        vision->texts["shot.png"] = c.text;
        auto& hub = startHub(h, withAnalysis(h, vision));
        const auto id = hangAll(h, {"shot.png"})[0];
        ASSERT_TRUE(serveUntil([&] { return hub.analyzed().contains(id); }));
        EXPECT_EQ(h.store->lantern(id)->isPrivate(), c.becomesPrivate) << c.text;
    }
}

// The real recogniser on a rendered screenshot, stored in the real index and found by its words.
TEST(AnalysisQueueHub, ACaptureARuleHangsOnAnotherStripIsReadAndItsAfterAnalysisRuleRuns) {
    Hub h;
    h.strips = {Strip{StripID("Design"), "Design", 1, {}, std::nullopt}};
    auto vision = std::make_shared<FakeVision>();
    vision->texts = {{"code.png", "Your OTP 123456"}, {"here.png", "Lunch at noon"}};
    HubServices s = withAnalysis(h, vision);
    auto rulesDatabase = OrvaneDatabase::open(h.folder / "rules.sqlite");
    auto rules = std::make_shared<SQLiteRuleRepository>(rulesDatabase);
    const CaptureRule toDesign{Uuid::random(), "", true, {RuleCondition::app({"org.example.Design"})},
                               {RuleAction::moveToStrip(StripID("Design"))}};
    rules->save({toDesign, RuleTemplates::rule(RuleTemplate::otpExpires, "OTP")});
    s.rules = rules;
    auto& hub = startHub(h, std::move(s));
    ASSERT_TRUE(serveUntil([&] { return hub.rulesFeature()->isLoaded(); }));

    h.front = "org.example.Design";
    const auto code = hub.hangCapture(h.capture("code.png"));
    ASSERT_TRUE(code);
    ASSERT_EQ(code->stripID, StripID("Design"));
    ASSERT_NE(hub.currentStrip(), StripID("Design"));
    // Read while another strip is shown, and its put-out time follows from what it says.
    ASSERT_TRUE(serveUntil([&] { return h.store->lantern(code->id)->expiresAt.has_value(); }));
    EXPECT_EQ(*h.store->lantern(code->id)->expiresAt, code->createdAt.adding(3600));
    EXPECT_EQ(vision->analysedNames(), std::vector<std::string>{"code.png"});
    EXPECT_TRUE(hub.analyzed().contains(code->id));

    // One on the strip shown is read as before, once.
    h.front = std::nullopt;
    const auto here = hub.hangCapture(h.capture("here.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.analyzed().contains(here->id) && !hub.isAnalyzing(); }));
    EXPECT_EQ(vision->analysedNames(), (std::vector<std::string>{"code.png", "here.png"}));
}

TEST(AnalysisQueueHub, ARealScreenshotIsReadStoredAndJoinsTheOpenSearch) {
    Hub h;
    auto database = OrvaneDatabase::open(h.folder / "index.sqlite");
    auto index = std::make_shared<SQLiteAnalysisIndex>(database);
    HubServices s = h.services();
    s.analyzeImage = [](const fs::path& file, const LanternID& id) { return VisionAnalyzer{4096}.analyze(file, id); };
    s.releaseAnalysisEngines = &VisionAnalyzer::releaseEngines;
    s.analysis = index;
    s.saveAnalysis = [index](const LanternAnalysis& analysis) { index->save(analysis); };
    auto search = std::make_shared<SQLiteLanternSearch>(database);
    s.searchLanterns = [search](const std::string& text, bool withTitles, const std::vector<LanternID>* among) {
        return among ? search->lanternsMatching(text, withTitles, *among) : search->lanternsMatching(text, withTitles);
    };
    auto& hub = startHub(h, std::move(s));
    // A search already open when the capture comes finds it once its text is read.
    hub.beginSearch(std::nullopt);
    hub.setSearchQuery("invoice");
    hub.runSearch();

    // The installed font, not an application font: the shared application outlives the font
    // cache at exit and would crash dropping one.
    QFont font("DejaVu Sans");
    font.setPixelSize(34);
    ASSERT_EQ(QFontInfo(font).family(), "DejaVu Sans") << "fonts-dejavu-core is missing";
    QImage image(900, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(60, 130, "Quarterly invoice 2024");
    painter.end();
    fs::create_directories(h.folder / "Incoming");
    const fs::path file = h.folder / "Incoming" / "invoice.png";
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));

    hub.hangCapture(CaptureEvent{file, LanternSource::screenshotFolder, CaptureOrigin::unknown(), std::nullopt,
                                 std::nullopt});
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
    const LanternID id = hub.lanterns()[0].id;
    // A cold engine under a loaded machine may take longer than the usual wait.
    QElapsedTimer timer;
    timer.start();
    while (!hub.analyzed().contains(id) && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(hub.analyzed().contains(id));

    const auto stored = index->analysis(id);
    ASSERT_TRUE(stored.has_value());
    EXPECT_NE(stored->text().find("Quarterly invoice 2024"), std::string::npos) << stored->text();
    EXPECT_EQ(index->search("invoice"), std::vector<LanternID>{id});
    // The search it set off runs on a worker.
    ASSERT_TRUE(serveUntil([&] { return hub.searchMatches() && !hub.searchMatches()->empty(); }));
    EXPECT_EQ(*hub.searchMatches(), std::unordered_set<LanternID>{id});

    // The hub's end releases the engines the reading made, on the main thread, not as the
    // workers' threads end (which may be while the process exits).
    h.hub.reset();
    EXPECT_EQ(TextRecognizer::engineCount(), 0);
}
