#include "Orvane/Hub/HubFixture.h"

#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Privacy/PrivateCaptures.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

#include <condition_variable>
#include <fstream>
#include <mutex>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The hub with the user's shortcuts and the clipboard replaced by records of what they were asked.
struct NewLanternHub : Hub {
    explicit NewLanternHub(const std::string& ini = "") : Hub("textRecognitionEnabled=false\n" + ini) {}

    AppController& start() {
        HubServices s = services();
        s.runShortcut = [this](const std::string& name, const fs::path& file) {
            shortcutRuns.push_back(name + " " + file.filename().string());
            return true;
        };
        s.writePasteboard = [this](const PasteboardContent& content) {
            copied.push_back(content.items.front().imageFile->filename().string());
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }

    // Hangs the file and serves the loop until the update that lit it is applied whole.
    void hangFile(const fs::path& file, LanternSource source) {
        const std::size_t applied = hub->appliedUpdates();
        ASSERT_TRUE(hub->hangCapture({file, source, CaptureOrigin::unknown(), std::nullopt, std::nullopt}));
        ASSERT_TRUE(serveUntil([&] { return hub->appliedUpdates() > applied; })) << file;
    }
    void hang(const std::string& name, LanternSource source = LanternSource::screenshotFolder) {
        hangFile(capture(name).fileURL, source);
    }

    std::vector<std::string> shortcutRuns;
    std::vector<std::string> copied;
};

} // namespace

TEST(NewLantern, TheCaptureShortcutRunsOnEveryNewCaptureButThoseMadeHere) {
    NewLanternHub h;
    h.defaults->setValue("captureShortcut", " \tRename to date \t");
    h.start();
    h.hang("shot.png");
    h.hang("made.png", LanternSource::derived);
    h.hang("export.png", LanternSource::watchedFolder);
    EXPECT_EQ(h.shortcutRuns,
              (std::vector<std::string>{"Rename to date shot.png", "Rename to date export.png"}));

    // The name is read for each capture: blank or gone, nothing runs.
    h.defaults->setValue("captureShortcut", " \t ");
    h.hang("blank.png");
    h.defaults->remove("captureShortcut");
    h.hang("none.png");
    EXPECT_EQ(h.shortcutRuns.size(), 2u);
}

TEST(NewLantern, OnlyNewScreenshotImagesThatAreNotPrivateAreCopiedAndOnlyWhenAsked) {
    NewLanternHub h;
    h.settings->setPrivateFromApps(true);
    h.settings->setPrivateApps({"org.keepassxc.KeePassXC"});
    h.start();
    h.hang("before.png");
    EXPECT_TRUE(h.copied.empty()) << "the setting is off";

    h.settings->setCopyNewScreenshots(true);
    h.hang("shot.png");
    h.hang("export.png", LanternSource::watchedFolder);
    h.hang("copied.png", LanternSource::clipboard);
    h.hang("made.png", LanternSource::derived);
    fs::create_directories(h.folder / "Incoming");
    std::ofstream(h.folder / "Incoming" / "recording.mp4") << "video";
    h.hangFile(h.folder / "Incoming" / "recording.mp4", LanternSource::screenshotFolder);
    h.front = "org.keepassxc.KeePassXC";
    h.hang("secret.png");
    ASSERT_TRUE(named(h.hub->lanterns(), "secret.png").isPrivate());
    EXPECT_EQ(h.copied, std::vector<std::string>{"shot.png"});

    // In the half minute after the owner's check private captures show, but nobody asked for this copy.
    h.hub->authenticate();
    h.answerOwner(true);
    h.hang("while open.png");
    const Lantern& open = named(h.hub->lanterns(), "while open.png");
    ASSERT_TRUE(open.isPrivate());
    ASSERT_NE(h.hub->privacyLock().veilLevel(open), VeilLevel::sealed);
    EXPECT_EQ(h.copied, std::vector<std::string>{"shot.png"});
}

namespace {

// The hub reading new screenshots with a text engine that answers, from a table of file names,
// only once the test lets it; the readings go to a real analysis table. The clipboard is a record
// of what was put on it and what was taken back.
struct ReadingHub : Hub {
    ReadingHub() : Hub("copyNewScreenshots=true\n") {}
    // The reading still running on a worker uses this fixture's table: the hub, which waits for
    // its workers, goes before it.
    ~ReadingHub() {
        release();
        hub.reset();
    }

    AppController& start() {
        HubServices s = services();
        s.analysis = analysisIndex;
        s.analysisWorkers = 1;
        s.analyzeImage = [this](const fs::path& file, const LanternID& id) {
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return open; });
            LanternAnalysis analysis{id, {}, {}, {}, Date{0}};
            for (const auto& line : recognised[file.filename().string()]) analysis.lines.push_back(TextLine{line, {}});
            return analysis;
        };
        s.saveAnalysis = [index = analysisIndex](const LanternAnalysis& analysis) { index->save(analysis); };
        s.writePasteboard = [this](const PasteboardContent& content) { written.push_back(content); };
        s.withdrawPasteboard = [this](const PasteboardContent& content) {
            withdrawn.push_back(content);
            return true;
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }

    Lantern hangShot(const std::string& name) {
        const std::size_t applied = hub->appliedUpdates();
        EXPECT_TRUE(hub->hangCapture(capture(name)));
        EXPECT_TRUE(serveUntil([&] { return hub->appliedUpdates() > applied; }));
        return named(hub->lanterns(), name);
    }
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        released.notify_all();
    }
    bool isPrivate(const Lantern& lantern) const { return store->lantern(lantern.id)->isPrivate(); }
    std::vector<std::string> copiedNames() const {
        std::vector<std::string> names;
        for (const auto& content : written) names.push_back(content.items.front().imageFile->filename().string());
        return names;
    }

    OrvaneDatabase database = OrvaneDatabase::open(folder / "analysis.sqlite");
    std::shared_ptr<SQLiteAnalysisIndex> analysisIndex = std::make_shared<SQLiteAnalysisIndex>(database);
    std::map<std::string, std::vector<std::string>> recognised{
        {"terminal.png", {"$ export AWS_SECRET_ACCESS_KEY=wJalrXUtnFEMI/K7MDENG/bPxRfiCYzEXAMPLEKEY"}},
        {"invoice.png", {"Quarterly invoice 2024"}}};
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    std::vector<PasteboardContent> written, withdrawn;
};

} // namespace

// With text able to make a capture private, the copy waits for the reading: a screenshot the
// reading makes private never reaches the clipboard, and a plain one goes once it is read.
TEST(NewLantern, TheCopyWaitsForTheReadingThatMayMakeTheScreenshotPrivate) {
    ReadingHub h;
    h.start();
    const Lantern invoice = h.hangShot("invoice.png");
    ASSERT_EQ(h.timers->dueTimes(), std::vector<double>{10}) << "the wait is bounded";
    h.timers->advance(9.5);
    EXPECT_TRUE(h.written.empty()) << "still unread";
    h.release();
    ASSERT_TRUE(serveUntil([&] { return !h.written.empty(); }));
    EXPECT_EQ(h.copiedNames(), std::vector<std::string>{"invoice.png"});
    EXPECT_EQ(h.timers->pending(), 0u) << "the reading ended the wait";

    const Lantern terminal = h.hangShot("terminal.png");
    ASSERT_TRUE(serveUntil([&] { return h.isPrivate(terminal); }));
    h.timers->advance(11);
    orvane::test::serveFor(200);
    EXPECT_EQ(h.copiedNames(), std::vector<std::string>{"invoice.png"});
    EXPECT_TRUE(h.withdrawn.empty());
    EXPECT_FALSE(h.isPrivate(invoice));
}

// A reading slower than the wait's bound (a large screenshot on a busy machine): nothing is
// copied when the bound is over, since any other clipboard keeper would keep a copy taken back
// later; the end of the reading decides, the private one is never copied and the plain one is.
// Without text that can make it private, nothing waits; one marked private by hand after its
// copy takes the copy back.
TEST(NewLantern, AReadingSlowerThanTheBoundCopiesNothingBeforeItEndsAndThePrivateScreenshotNever) {
    ReadingHub h;
    h.start();
    const Lantern terminal = h.hangShot("terminal.png");
    const Lantern invoice = h.hangShot("invoice.png");
    h.timers->advance(60);
    orvane::test::serveFor(100);
    EXPECT_TRUE(h.written.empty()) << "copied before its private check";
    // The older screenshot's copy gave way to the newer one's as it came: only that one waits.
    EXPECT_EQ(h.otherNotices(), (std::vector<std::string>{
                                    "The copy of invoice.png waits for its private check, which is taking longer than usual"}));
    h.release();
    ASSERT_TRUE(serveUntil([&] { return h.isPrivate(terminal) && !h.written.empty(); }));
    orvane::test::serveFor(100);
    EXPECT_EQ(h.copiedNames(), std::vector<std::string>{"invoice.png"});
    EXPECT_TRUE(h.withdrawn.empty());

    h.settings->setPrivateFromContent(false);
    const Lantern plain = h.hangShot("plain.png");
    ASSERT_TRUE(serveUntil([&] { return h.written.size() == 2; }));
    EXPECT_EQ(h.copiedNames(), (std::vector<std::string>{"invoice.png", "plain.png"}));
    EXPECT_EQ(h.timers->pending(), 0u);
    h.hub->privateCaptures().togglePrivate({plain});
    ASSERT_TRUE(serveUntil([&] { return h.withdrawn.size() == 1; }));
    EXPECT_EQ(h.withdrawn.front(), h.written.back());
    EXPECT_FALSE(h.isPrivate(invoice));
}

// Two screenshots waiting for their readings: the newer one is the one left on the clipboard,
// whichever reading ends last; the older one's late copy would put it over the newer.
TEST(NewLantern, ANewerScreenshotsCopyTakesThePlaceOfAnOlderOneStillWaiting) {
    ReadingHub h;
    h.start();
    h.hangShot("first.png");
    h.hangShot("second.png");
    h.release();
    ASSERT_TRUE(serveUntil([&] { return !h.written.empty(); }));
    orvane::test::serveFor(200);
    EXPECT_EQ(h.copiedNames(), std::vector<std::string>{"second.png"});
}
