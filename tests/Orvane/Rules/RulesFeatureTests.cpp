/*
 * Runs capture rules end to end, from a stored rule to what happens to the lantern and its file.
 * Each test starts a hub over a temporary folder, adds rules through the feature, hands captures
 * to the hub, and then looks at the store, the disk, the notices and the errors. Some effects
 * arrive after hangCapture has returned, so the tests wait for them with serveUntil before they
 * check. The later tests turn to the stored list itself: saves in order, a read that fails, and a
 * table with more rules than may run.
 */
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/PaneContexts.h"
#include "Orvane/Rules/RulesFeature.h"
#include "Orvane/Rules/RulesList.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteRuleRepository.h"
#include "OrvaneCore/Rules/RuleTemplate.h"
#include "OrvaneCore/Rules/RuleText.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The hub with its rules kept in a database of their own, the shortcuts it starts recorded, and
// snoozes reckoned in UTC.
struct RulesHub : Hub {
    // Text recognition starts switched off, so the tests that need recognized text save an
    // analysis themselves.
    RulesHub() : Hub("textRecognitionEnabled=false\n") {}

    // Replaces the fixture's rule, analysis, calendar and shortcut services before the hub is
    // made, then returns once the stored rules are loaded. Rules written with storeRules must
    // therefore be in the table before this call.
    AppController& start() {
        HubServices s = services();
        s.rules = repository;
        s.analysis = analysis;
        s.calendar = [] { return Calendar{}; };
        // Keeps the name and the file's path as one string and reports success, so a test can
        // compare exactly what a shortcut was given without starting one.
        s.runShortcut = [this](const std::string& name, const fs::path& file) {
            shortcuts.push_back(name + " " + file.string());
            return true;
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        EXPECT_TRUE(serveUntil([&] { return feature().isLoaded(); }));
        return *hub;
    }
    // Needs a hub, so it may be used after start() or after a test has made the hub itself.
    RulesFeature& feature() { return *hub->rulesFeature(); }
    // Written straight into the table, as an earlier run left them.
    void storeRules(const std::vector<CaptureRule>& rules) { repository->save(rules); }
    // Waits until what the table holds is what the feature holds.
    bool saved() {
        // Compares whole rules in their order, not just their number, so a save that lost the
        // latest change or the latest move keeps this waiting.
        return serveUntil([&] { return repository->load().rules == feature().rules(); });
    }
    // A capture whose file lies in the clipboard directory, a copy of the app's own. That is what
    // separates it from a screenshot: when a rule keeps it off the strip, its file may be trashed.
    CaptureEvent own(const std::string& name) {
        return CaptureEvent{writeImage(directories.clipboard(), name), LanternSource::clipboard, CaptureOrigin::unknown(),
                            std::nullopt, std::nullopt};
    }

    // The order of these members matters: the database opens in the base's folder, and the
    // repository and the analysis index below are built from it.
    OrvaneDatabase database = OrvaneDatabase::open(folder / "rules.sqlite");
    std::shared_ptr<SQLiteRuleRepository> repository = std::make_shared<SQLiteRuleRepository>(database);
    std::shared_ptr<SQLiteAnalysisIndex> analysis = std::make_shared<SQLiteAnalysisIndex>(database);
    std::vector<std::string> shortcuts;
};

CaptureRule featureRule(std::vector<RuleCondition> conditions, std::vector<RuleAction> actions) {
    return CaptureRule{Uuid::random(), "", true, std::move(conditions), std::move(actions)};
}

const RuleCondition fromClipboard = RuleCondition::source({RuleSource::clipboard});
const RuleCondition fromScreenshots = RuleCondition::source({RuleSource::screenshot});

// UTC instants: Tuesday 2 January 2024 at 18:30 and 21:00, Monday 1 January 2024 at 10:00.
constexpr double tuesdayEvening = 1704220200, tuesdayNight = 1704229200, mondayMorning = 1704103200;

// A writer whose reads fail while `failReads` is set, over a real one; it counts the writes.
class ReadFailingWriter final : public DatabaseWriter {
public:
    // The base takes the inner writer's configuration, read before the pointer is moved into the
    // member.
    explicit ReadFailingWriter(std::shared_ptr<DatabaseWriter> inner)
        : DatabaseWriter(inner->configuration()), inner_(std::move(inner)) {}
    void close() override { inner_->close(); }
    // Atomic, as is the counter below, because the test's thread sets and reads them while
    // database work may run on another.
    std::atomic<bool> failReads = false;
    std::atomic<int> writes = 0;

private:
    void runRead(const Body& body) override {
        // Thrown before the inner writer is reached, so the stored rows stay as they were. The
        // code 5 and the message come back in the text the hub reports: "SQLite error 5: database
        // is locked".
        if (failReads) throw DatabaseError(DatabaseErrorKind::sqlite, "database is locked", {}, 5);
        inner_->read(body);
    }
    void runWrite(const Body& body) override {
        // Counted before the write is passed on, so a write that fails counts as well.
        ++writes;
        inner_->write(body);
    }
    // Passed on without being counted; the counter stands for writes in a transaction.
    void runWriteWithoutTransaction(const Body& body) override { inner_->writeWithoutTransaction(body); }
    std::shared_ptr<DatabaseWriter> inner_;
};

} // namespace

TEST(RulesFeature, AKeptOffOwnCopyIsCopiedThenTrashedAndStaysForAShortcutOrAFailedCopy) {
    RulesHub h;
    AppController& hub = h.start();
    // A plain file with this name makes the folder "blocked" impossible to create, which is how
    // the third capture's copy is made to fail.
    std::ofstream(h.folder / "blocked") << "a file where a folder should be";
    h.feature().upsert(featureRule({fromClipboard, RuleCondition::kind({RuleKind::image})},
                                   {RuleAction::copyToFolder("~/Clips"), RuleAction::dontHang()}));

    const CaptureEvent plain = h.own("plain.png");
    // The empty result says at once that nothing was hung, while the copying and the trashing
    // still go on.
    EXPECT_FALSE(hub.hangCapture(plain));
    // The trash is waited for and the copy then checked without a wait, because the copy has to be
    // finished before the original may go.
    ASSERT_TRUE(serveUntil([&] { return fs::exists(h.folder / "Trash" / "plain.png"); }));
    EXPECT_TRUE(fs::exists(h.folder / "Clips" / "plain.png"));
    EXPECT_FALSE(fs::exists(plain.fileURL));
    EXPECT_EQ(h.notices, std::vector<std::string>{"A rule kept plain.png off the strip"});

    // A shortcut still needs the file: it stays where the shortcut was told it is.
    h.feature().upsert(featureRule({fromClipboard}, {RuleAction::runShortcut(" Resize "), RuleAction::dontHang()}));
    // Both rules match this capture: the first still copies it to Clips, and the second keeps it
    // for the shortcut.
    const CaptureEvent forShortcut = h.own("shortcut.png");
    EXPECT_FALSE(hub.hangCapture(forShortcut));
    // The shortcut's name was stored as " Resize " and arrives without its blanks.
    EXPECT_EQ(h.shortcuts, std::vector<std::string>{"Resize " + forShortcut.fileURL.string()});
    ASSERT_TRUE(serveUntil([&] { return fs::exists(h.folder / "Clips" / "shortcut.png"); }));
    EXPECT_TRUE(fs::exists(forShortcut.fileURL));

    // One copy fails: the file is the only one left and is not trashed.
    h.feature().remove(h.feature().rules().back().id);
    // With the shortcut rule removed, the capture matches the first rule and this one, so one file
    // has a copy that works and a copy that fails.
    h.feature().upsert(featureRule({fromClipboard}, {RuleAction::copyToFolder("blocked")}));
    const CaptureEvent failing = h.own("failing.png");
    EXPECT_FALSE(hub.hangCapture(failing));
    ASSERT_TRUE(serveUntil([&] { return h.errors.size() == 1; }));
    // rfind from position 0 tests for a beginning; the rest of the message is the system's reason
    // and is not pinned.
    EXPECT_EQ(h.errors[0].rfind("A rule could not copy failing.png: ", 0), 0u) << h.errors[0];
    // The failure of one copy doesn't hold back the other.
    EXPECT_TRUE(fs::exists(h.folder / "Clips" / "failing.png"));
    EXPECT_TRUE(fs::exists(failing.fileURL));
    EXPECT_FALSE(fs::exists(h.folder / "Trash" / "failing.png"));
    // None of the three captures was hung, whatever became of its file.
    EXPECT_TRUE(hub.lanterns().empty());
}

TEST(RulesFeature, ScreenshotsAreCopiedUnderFreeNamesIntoFoldersMadeWithTheirParentsAndStayWhereTheyWere) {
    RulesHub h;
    AppController& hub = h.start();
    // "~/" and a path without a leading slash both end up under the fixture's folder.
    // "Invoices/2025" needs two folders made, as neither exists yet.
    h.feature().upsert(featureRule({fromScreenshots}, {RuleAction::copyToFolder("~/Invoices/2025"),
                                                       RuleAction::copyToFolder("Relative")}));
    // Three captures of one name from three folders.
    std::vector<CaptureEvent> shots;
    for (const char* from : {"A", "B", "C"}) {
        shots.push_back(h.capture("Shot.png"));
        // Each capture gets a source file in a folder of its own, so the names collide at the
        // destination and nowhere before.
        shots.back().fileURL = h.writeImage(h.folder / from, "Shot.png");
        ASSERT_TRUE(hub.hangCapture(shots.back())) << from;
    }
    // The third copy in the second folder stands for the end of the work; the first folder's names
    // are then checked without another wait.
    ASSERT_TRUE(serveUntil([&] { return fs::exists(h.folder / "Relative" / "Shot 3.png"); }));
    for (const char* name : {"Shot.png", "Shot 2.png", "Shot 3.png"})
        EXPECT_TRUE(fs::exists(h.folder / "Invoices" / "2025" / name)) << name;
    EXPECT_TRUE(fs::exists(shots[0].fileURL));
    EXPECT_TRUE(h.errors.empty());
}

TEST(RulesFeature, ARuleChoosesAnExistingStripAndANamedStripThatIsGoneChangesNothing) {
    RulesHub h;
    // The strips are set before the start, so the hub knows "B" when the first capture comes.
    h.strips = {Strip{StripID("B"), "Bee", 1, {}, std::nullopt}};
    AppController& hub = h.start();
    // The application in front is what the app conditions are compared with, so changing it
    // chooses which of the two rules matches.
    h.front = "org.example.Design";
    h.feature().upsert(featureRule({RuleCondition::app({"org.example.Design"})}, {RuleAction::moveToStrip("B")}));
    h.feature().upsert(featureRule({RuleCondition::app({"org.example.Gone"})}, {RuleAction::moveToStrip("gone")}));
    EXPECT_EQ(hub.hangCapture(h.capture("design.png"))->stripID, StripID("B"));
    h.front = "org.example.Gone";
    // The missing strip is passed over and the capture hangs where it would have without the rule;
    // it is neither dropped nor put on an unknown strip.
    EXPECT_EQ(hub.hangCapture(h.capture("gone.png"))->stripID, hub.currentStrip());
    EXPECT_NE(hub.currentStrip(), StripID("gone"));
    // Edited and synced captures never pass the rules.
    h.front = "org.example.Design";
    // The application in front is again the one whose rule moves captures to "B", so the derived
    // source alone makes the difference.
    const auto derived = hub.hangCapture(h.capture("edited.png", LanternSource::derived));
    EXPECT_NE(derived->stripID, StripID("B"));
}

TEST(RulesFeature, APinRefusedAtTheLimitIsLoggedAndThePutOutTimeIsStillSet) {
    RulesHub h;
    AppController& hub = h.start();
    for (int i = 0; i < 20; ++i) {
        // The pins go straight into the store, past the hub and its rules, and onto another strip.
        // They still use up the limit for the capture hung below.
        const auto pinned = h.store->ingest(h.capture("pinned " + std::to_string(i) + ".png"), 100, StripID("kept"), false);
        h.store->pin(pinned->id, LanternStore::pinLimit);
    }
    h.feature().upsert(featureRule({fromScreenshots}, {RuleAction::pin(), RuleAction::expire(RuleExpiry::day)}));
    const auto lantern = hub.hangCapture(h.capture("late.png"));
    ASSERT_TRUE(lantern);
    // The refused pin comes first in the rule, so a put-out time that arrives shows that the
    // remaining action was carried out.
    ASSERT_TRUE(serveUntil([&] { return h.store->lantern(lantern->id)->expiresAt.has_value(); }));
    // A day is 86400 seconds counted from the lantern's creation, not from the moment the rule was
    // carried out.
    EXPECT_EQ(*h.store->lantern(lantern->id)->expiresAt, lantern->createdAt.adding(86400));
    EXPECT_FALSE(h.store->lantern(lantern->id)->isPinned());
    // A refused pin is one notice and not an error, as the empty error list below confirms.
    ASSERT_EQ(h.notices.size(), 1u);
    EXPECT_EQ(h.notices[0].rfind("A rule could not pin a lantern: ", 0), 0u) << h.notices[0];
    EXPECT_TRUE(h.errors.empty());
}

TEST(RulesFeature, ARulesSnoozeWakesAtThePresetMomentOfTheCapturesDay) {
    RulesHub h;
    AppController& hub = h.start();
    // Each rule listens to an application of its own, so one hub can try both presets without the
    // rules mixing.
    h.feature().upsert(featureRule({RuleCondition::app({"org.example.Evening"})},
                                   {RuleAction::snooze(RuleWake::preset(SnoozeChoice::thisEvening))}));
    h.feature().upsert(featureRule({RuleCondition::app({"org.example.Week"})},
                                   {RuleAction::snooze(RuleWake::preset(SnoozeChoice::nextWeek))}));
    // Sets the clock and the front application before the capture is made, since the capture's
    // time and the rule match depend on them.
    auto hangAt = [&](double at, const std::string& app, const std::string& name) {
        h.clock->time = Date{at};
        h.front = app;
        return *hub.hangCapture(h.capture(name));
    };
    const Lantern evening = hangAt(tuesdayEvening, "org.example.Evening", "evening.png");
    const Lantern night = hangAt(tuesdayNight, "org.example.Evening", "night.png");
    // This moment lies before the two Tuesday ones; the clock is set to it, not advanced.
    const Lantern monday = hangAt(mondayMorning, "org.example.Week", "monday.png");
    // Gives nothing until the lantern is snoozed with a date to wake at, so the same function
    // serves as the wait and as the value checked afterwards.
    auto wake = [&](const Lantern& lantern) -> std::optional<double> {
        const auto now = h.store->lantern(lantern.id);
        if (!now || now->state != LanternState::snoozed || !now->wake || !now->wake->wakeDate()) return std::nullopt;
        return now->wake->wakeDate()->secondsSince1970;
    };
    // The night capture was hung between these two, and it is looked at once both of them are
    // snoozed.
    ASSERT_TRUE(serveUntil([&] { return wake(evening) && wake(monday); }, 10000));
    EXPECT_EQ(*wake(evening), tuesdayEvening + 90 * 60);      // 20:00 the same day
    EXPECT_EQ(*wake(monday), mondayMorning + 7 * 86400 - 3600); // 09:00 the next Monday
    // At 21:00 that day's 20:00 is already past, so there is no evening moment left and the
    // lantern is not snoozed.
    EXPECT_EQ(h.store->lantern(night.id)->state, LanternState::lit);
}

TEST(RulesFeature, ALanternPinnedBeforeTheRulesSnoozeIsDueStaysLit) {
    RulesHub h;
    AppController& hub = h.start();
    h.feature().upsert(featureRule({fromScreenshots}, {RuleAction::snooze(RuleWake::preset(SnoozeChoice::inAnHour))}));
    // The hang returns a lit lantern and the snooze follows later; the pin on the next line falls
    // in between.
    const auto lantern = hub.hangCapture(h.capture("mine.png"));
    h.store->pin(lantern->id, LanternStore::pinLimit);
    const auto other = hub.hangCapture(h.capture("other.png"));
    // The second lantern, hung later under the same rule and left alone, shows that the snooze had
    // time to come due. Without this wait the last check would pass too early.
    ASSERT_TRUE(serveUntil([&] { return h.store->lantern(other->id)->state == LanternState::snoozed; }, 10000));
    EXPECT_EQ(h.store->lantern(lantern->id)->state, LanternState::lit);
}

TEST(RulesFeature, AnAfterAnalysisRuleOnAnOneTimeCodeSetsItsPutOutTimeAnHourAfterTheCapture) {
    RulesHub h;
    AppController& hub = h.start();
    h.feature().upsert(RuleTemplates::rule(RuleTemplate::otpExpires, "OTP"));
    const auto code = hub.hangCapture(h.capture("code.png"));
    const auto other = hub.hangCapture(h.capture("other.png"));
    ASSERT_TRUE(code && other);
    // The rule needs recognized text, so at hanging time it can't be decided for either capture,
    // and both are kept waiting.
    EXPECT_EQ(h.feature().awaitingAnalysis().size(), 2u);
    // Half a minute separates capture and analysis, so the expected time tells them apart: 3600
    // seconds after the capture, where counting from the analysis would give 3630.
    h.clock->advance(30);
    for (const auto& [lantern, line] : {std::pair{*code, "Your OTP 123456"}, std::pair{*other, "Lunch at noon"}}) {
        LanternAnalysis analysis{lantern.id, {{line, Rect{0, 0, 1, 0.1}}}, {}, {}, h.clock->now()};
        // The analysis is saved before the hub is told of it, so that the text is there when the
        // rule is tried again.
        h.analysis->save(analysis);
        hub.lanternAnalyzed(lantern);
    }
    ASSERT_TRUE(serveUntil([&] { return h.store->lantern(code->id)->expiresAt.has_value(); }));
    EXPECT_EQ(*h.store->lantern(code->id)->expiresAt, code->createdAt.adding(3600));
    EXPECT_FALSE(h.store->lantern(other->id)->expiresAt.has_value());
    // The capture that didn't match leaves the waiting list as well.
    EXPECT_TRUE(h.feature().awaitingAnalysis().empty());
}

TEST(RulesFeature, AnAfterAnalysisDontHangForgetsAScreenshotAndLeavesItsFile) {
    RulesHub h;
    AppController& hub = h.start();
    h.feature().upsert(featureRule({RuleCondition::textContains("password")}, {RuleAction::dontHang()}));
    // The text is not known yet, so the capture is hung first and taken down once the analysis
    // matches.
    const auto shot = hub.hangCapture(h.capture("login.png"));
    // The rule says "password" and the text "PASSWORD", so the match doesn't depend on capitals.
    h.analysis->save(LanternAnalysis{shot->id, {{"PASSWORD: hunter2", Rect{0, 0, 1, 0.1}}}, {}, {}, h.clock->now()});
    hub.lanternAnalyzed(*shot);
    ASSERT_TRUE(serveUntil([&] { return !h.store->lantern(shot->id); }));
    // The lantern is gone but the screenshot is the user's file, unlike the clipboard copies,
    // which are trashed.
    EXPECT_TRUE(fs::exists(shot->fileURL));
}

TEST(RulesFeature, ChangesAreSavedOneAfterAnotherSoTheLastListIsStored) {
    RulesHub h;
    h.start();
    std::vector<CaptureRule> made;
    for (int i = 0; i < 25; ++i) {
        made.push_back(featureRule({fromScreenshots}, {RuleAction::copyToFolder("~/" + std::to_string(i))}));
        h.feature().upsert(made.back());
    }
    // The list holds twenty; a 21st is left out.
    EXPECT_EQ(h.feature().rules().size(), 20u);
    // Seventy quick changes to rules 0, 3, 6 and so on up to 18. The tenth round has the odd
    // number 9, so the last one switches them on.
    for (int round = 0; round < 10; ++round)
        for (int i = 0; i < 20; i += 3) h.feature().setEnabled(made[std::size_t(i)].id, round % 2 == 1);
    // The target 20 is a position past the end: rules 0 and 1 go behind rule 19, and the list
    // begins with rule 2.
    h.feature().move({0, 1}, 20);
    h.feature().remove(made[5].id);
    ASSERT_TRUE(h.saved());
    const auto stored = h.repository->load().rules;
    // Twenty less the one removed. The order is now 2, 3, 4, 6 and so on to 19, then 0 and 1.
    ASSERT_EQ(stored.size(), 19u);
    EXPECT_EQ(stored.back().id, made[1].id);
    EXPECT_EQ(stored.front().id, made[2].id);
    // Position 1 holds rule 3, one of those switched off and on, so a stored "off" would mean that
    // an older list was saved last.
    EXPECT_TRUE(stored[1].enabled);
}

TEST(RulesFeature, AfterAFailedReadNothingIsSavedUntilTheListCouldBeReadAgain) {
    RulesHub h;
    // The rules' table on a writer whose reads fail while told to; its writes still work, so a
    // save made before a read succeeded would replace the stored rules.
    auto writer = std::make_shared<ReadFailingWriter>(OrvaneDatabase::inMemory().writer());
    OrvaneDatabase database(writer);
    // Replaces the repository of the fixture, so that saved() and storeRules use the table with
    // the failing reads.
    h.repository = std::make_shared<SQLiteRuleRepository>(database);
    const CaptureRule a = featureRule({fromScreenshots}, {RuleAction::pin()}), b = featureRule({fromClipboard}, {RuleAction::pin()});
    // Stored while reads still work. This is the single write the counter shows later.
    h.storeRules({a, b});
    writer->failReads = true;
    // The hub is made by hand here because start() expects the rules to be loaded, which must not
    // happen yet.
    HubServices s = h.services();
    s.rules = h.repository;
    h.hub = std::make_unique<AppController>(*h.settings, std::move(s));
    h.hub->start();
    ASSERT_TRUE(serveUntil([&] { return !h.errors.empty(); }));
    EXPECT_EQ(h.errors[0], "Could not read rules: SQLite error 5: database is locked");
    EXPECT_FALSE(h.feature().isLoaded());
    EXPECT_TRUE(h.feature().rules().empty());

    // The edit tries the read again, which fails too: it stays in memory and nothing is written.
    const CaptureRule c = featureRule({RuleCondition::kind({RuleKind::video})}, {RuleAction::pin()});
    h.feature().upsert(c);
    EXPECT_EQ(h.errors, (std::vector<std::string>{"Could not read rules: SQLite error 5: database is locked",
                                                  "Could not read rules: SQLite error 5: database is locked"}));
    EXPECT_EQ(h.feature().rules(), std::vector<CaptureRule>{c});
    // The condition is never true, so this just keeps the event loop running for a while, giving
    // an unwanted save the time to show up in the counter.
    serveUntil([] { return false; }, 300);
    EXPECT_EQ(writer->writes, 1);

    // The next edit reads the stored rules first and is saved on top of them.
    writer->failReads = false;
    const CaptureRule d = featureRule({RuleCondition::hasSecret()}, {RuleAction::dontHang()});
    h.feature().upsert(d);
    EXPECT_TRUE(h.feature().isLoaded());
    // The list read from the table takes the place of the one in memory, so c, which was never
    // saved, is not in it, and d comes after the stored two.
    EXPECT_EQ(h.feature().rules(), (std::vector<CaptureRule>{a, b, d}));
    ASSERT_TRUE(h.saved());
    EXPECT_EQ(h.errors.size(), 2u);
}

// A table edited by hand with 26 readable rules, one of them a 5 MB word list: the first twenty
// run, the rest are set aside and stay stored through every save, the word list is cut, and the
// Rules list says both, its counter never past twenty.
TEST(RulesFeature, RulesPastTheMostAreSetAsideAndKeptAndAHugeWordListIsCutAndSaidSo) {
    RulesHub h;
    std::vector<CaptureRule> stored;
    for (int i = 0; i < 26; ++i) {
        stored.push_back(featureRule({fromScreenshots}, {RuleAction::pin()}));
        stored.back().name = "Rule " + std::to_string(i);
    }
    // "receipt, " has 9 bytes, so the loop ends after 555,556 repeats with 5,000,004 bytes.
    std::string words;
    while (words.size() < 5'000'000) words += "receipt, ";
    // The long list sits at index 2, among the rules that run, so its cut has to be reported under
    // the name "Rule 2".
    stored[2].conditions = {RuleCondition::textContains(words)};
    h.storeRules(stored);
    h.start();
    auto& feature = h.feature();
    ASSERT_EQ(feature.rules().size(), 20u);
    EXPECT_EQ(feature.setAsideCount(), 6u);
    EXPECT_EQ(feature.cutRules(), std::vector<Uuid>{stored[2].id});
    EXPECT_LE(feature.rules()[2].conditions[0].as<RuleCondition::TextContains>()->text.size(), RuleText::maximumBytes);

    RuleEditor::Services services;
    // Runs the job at once on the calling thread, so nothing of the editor's is left to wait for.
    services.background = [](std::function<void()> job) { job(); };
    RulesList pane(ruleStrips(*h.hub), *h.settings, feature, services);
    EXPECT_EQ(pane.counter()->text(), "20 of 20 rules");
    ASSERT_TRUE(pane.storedNote());
    const std::string note = pane.storedNote()->text().toStdString();
    // The searched text stops before a possible plural ending, so the check doesn't depend on it.
    EXPECT_NE(note.find("6 stored rule"), std::string::npos) << note;
    EXPECT_NE(note.find("after the first 20 were set aside"), std::string::npos) << note;
    EXPECT_NE(note.find("“Rule 2” were cut to their first 10"), std::string::npos) << note;

    // Deleting one of the twenty keeps the six in the table; the next read runs the first of them.
    feature.remove(stored[0].id);
    // 26 stored rules less one are 25: the read gives the first twenty and sets five aside.
    ASSERT_TRUE(serveUntil([&] {
        const auto table = h.repository->load();
        return table.rules.size() == 20 && table.setAside.size() == 5;
    }));
    // Rules 1 to 19 fill the first nineteen places, so the twentieth falls to Rule 20, until now
    // the first one set aside.
    EXPECT_EQ(h.repository->load().rules.back().name, "Rule 20");
}
