/*
 * Checks how capture rules are picked and merged into one outcome. A rule takes part when it is
 * enabled, complete, among the first active ones up to the limit, due in the phase being run, and
 * matched by the subject. The actions of the rules that took part are then merged in list order,
 * with first-wins, no-duplicates and cancelling rules applied on top. The outcome also lists the
 * ids that ran, which the caller hands back in the second phase so that no rule runs twice.
 */
#include "OrvaneCore/Rules/RuleEngine.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The id is new on each call, so tests compare against the id of the rule object they kept.
CaptureRule engineRule(std::vector<RuleCondition> conditions, std::vector<RuleAction> actions) {
    return CaptureRule{Uuid::random(), "", true, std::move(conditions), std::move(actions)};
}

const RuleCondition screenshotSource = RuleCondition::source({RuleSource::screenshot});

// Without an argument the text is nullopt, which stands for a capture not yet analysed. The source
// and kind keep their defaults, and the default source is one that screenshotSource matches.
RuleSubject engineSubject(std::optional<std::string> text = std::nullopt) {
    RuleSubject subject;
    subject.sourceApp = "org.gnome.Terminal";
    subject.text = std::move(text);
    return subject;
}

RuleOutcome beforeHanging(const std::vector<CaptureRule>& rules, const RuleSubject& subject = engineSubject()) {
    return RuleEngine::evaluate(rules, RulePhase::beforeHanging, subject, CaptureRule::limit);
}

} // namespace

TEST(RuleEngine, NoMatchLeavesAFreshOutcome) {
    // This rule would match the subject, so being disabled is the sole reason it does not run.
    CaptureRule disabled = engineRule({screenshotSource}, {RuleAction::pin()});
    disabled.enabled = false;
    // Four ways to end with nothing: no rules, a source that differs, a disabled rule, and a rule
    // whose condition matches but whose blank folder makes it incomplete.
    const std::vector<std::vector<CaptureRule>> lists{
        {},
        {engineRule({RuleCondition::source({RuleSource::clipboard})}, {RuleAction::pin()})},
        {disabled},
        {engineRule({screenshotSource}, {RuleAction::copyToFolder("  ")})},
    };
    for (const auto& rules : lists) {
        const RuleOutcome outcome = beforeHanging(rules);
        // Equality with a default outcome also covers ran, so a rule that was passed over must not
        // leave its id behind.
        EXPECT_EQ(outcome, RuleOutcome{});
        EXPECT_TRUE(outcome.isEmpty());
        EXPECT_FALSE(outcome.appliesToLantern());
    }
}

TEST(RuleEngine, RulesMergeInOrderAndTheFirstStripExpiryAndWakeWin) {
    const RuleWake evening = RuleWake::preset(SnoozeChoice::thisEvening);
    const CaptureRule a = engineRule({screenshotSource}, {RuleAction::moveToStrip("A"), RuleAction::expire(RuleExpiry::hour),
                                              RuleAction::snooze(evening), RuleAction::copyToFolder("~/A")});
    const CaptureRule b = engineRule({screenshotSource}, {RuleAction::moveToStrip("B"), RuleAction::expire(RuleExpiry::week),
                                              RuleAction::snooze(RuleWake::app("x")), RuleAction::copyToFolder("~/A "),
                                              RuleAction::copyToFolder("~/A"), RuleAction::runShortcut(" Resize "),
                                              RuleAction::runShortcut("Resize")});
    const RuleOutcome outcome = beforeHanging({a, b});
    // Both rules count as having run, though b loses its strip, expiry and wake to a.
    EXPECT_EQ(outcome.ran, (std::vector<Uuid>{a.id, b.id}));
    EXPECT_EQ(outcome.strip, StripID("A"));
    EXPECT_EQ(outcome.expiry, RuleExpiry::hour);
    EXPECT_EQ(outcome.wake, evening);
    // Folders are compared exactly as written: "~/A " with its trailing blank is a second folder,
    // while the repeated "~/A" is dropped.
    EXPECT_EQ(outcome.folders, (std::vector<std::string>{"~/A", "~/A "}));
    // Shortcut names are trimmed before duplicates are dropped, so " Resize " and "Resize" become
    // one entry.
    EXPECT_EQ(outcome.shortcuts, std::vector<std::string>{"Resize"});
    EXPECT_TRUE(outcome.hang);
    EXPECT_TRUE(outcome.appliesToLantern());
}

TEST(RuleEngine, DontHangClearsWhatActsOnAHangingCaptureAndAPinDropsTheWake) {
    const CaptureRule keepOff = engineRule({screenshotSource}, {RuleAction::dontHang()});
    const CaptureRule more = engineRule({screenshotSource}, {RuleAction::moveToStrip("B"), RuleAction::pin(),
                                                 RuleAction::copyToFolder("~/F"), RuleAction::runShortcut("S"),
                                                 RuleAction::expire(RuleExpiry::day)});
    // The rule with dontHang comes first, yet it also cancels the strip, pin and expiry that the
    // later rule adds. Clearing therefore has to follow the merge of all rules and cannot happen
    // when the action is met.
    RuleOutcome off = beforeHanging({keepOff, more});
    EXPECT_FALSE(off.hang);
    EXPECT_EQ(off.strip, std::nullopt);
    EXPECT_FALSE(off.pin);
    EXPECT_EQ(off.expiry, std::nullopt);
    // Folder copies and shortcuts do not need a hanging capture, so they survive.
    EXPECT_EQ(off.folders, std::vector<std::string>{"~/F"});
    EXPECT_EQ(off.shortcuts, std::vector<std::string>{"S"});
    EXPECT_EQ(off.ran, (std::vector<Uuid>{keepOff.id, more.id}));

    // The snooze stands before the pin in the action list, so the pin removes a wake that was
    // already set; the expiry is left alone.
    const RuleOutcome pinned = beforeHanging({engineRule({screenshotSource}, {RuleAction::snooze(RuleWake::preset(SnoozeChoice::nextWeek)),
                                                           RuleAction::pin(), RuleAction::expire(RuleExpiry::day)})});
    EXPECT_TRUE(pinned.pin);
    EXPECT_EQ(pinned.wake, std::nullopt);
    EXPECT_EQ(pinned.expiry, RuleExpiry::day);
}

TEST(RuleEngine, OnlyTheFirstTwentyActiveRulesOfBothPhasesAreConsidered) {
    std::vector<CaptureRule> rules;
    CaptureRule disabled = engineRule({screenshotSource}, {RuleAction::copyToFolder("~/disabled")});
    // It stands first in the list and would match, so if disabled rules used up places, the counts
    // below would be one short.
    disabled.enabled = false;
    rules.push_back(disabled);
    for (int i = 0; i < 25; ++i) {
        // Even numbers become rules for beforeHanging and odd ones, with a text condition, rules
        // for afterAnalysis.
        const bool afterAnalysis = i % 2 == 1;
        rules.push_back(engineRule(afterAnalysis ? std::vector{RuleCondition::textContains("word")} : std::vector{screenshotSource},
                             {RuleAction::copyToFolder("~/" + std::to_string(i))}));
    }
    EXPECT_EQ(RuleEngine::activeRules(rules, 20).size(), 20u);
    EXPECT_TRUE(RuleEngine::activeRules(rules, 0).empty());
    const RuleOutcome first = beforeHanging(rules);
    // The limit is applied before the split by phase: the twenty active rules are 0 to 19, ten of
    // them even, ending at 18. A limit per phase would let through all thirteen even rules, up to
    // 24.
    ASSERT_EQ(first.folders.size(), 10u);
    EXPECT_EQ(first.folders.back(), "~/18");
    const RuleOutcome second = RuleEngine::evaluate(rules, RulePhase::afterAnalysis, engineSubject("a word"), 20);
    ASSERT_EQ(second.folders.size(), 10u);
    // The odd half of the same twenty, 1 to 19; rules 21 and 23 match the text too but lie past
    // the limit.
    EXPECT_EQ(second.folders.back(), "~/19");
}

TEST(RuleEngine, EachPhaseRunsOnlyItsRulesAndAfterAnalysisLeavesOutThoseThatRan) {
    const CaptureRule app = engineRule({RuleCondition::app({"org.gnome.Terminal"})}, {RuleAction::pin()});
    const CaptureRule text = engineRule({RuleCondition::textContains("invoice")}, {RuleAction::expire(RuleExpiry::day)});
    const CaptureRule tag = engineRule({RuleCondition::tag(ContentTag::chat)}, {RuleAction::runShortcut("T")});
    // One condition that needs analysis delays the whole rule, even though its source condition
    // could be answered at once.
    const CaptureRule secret = engineRule({RuleCondition::hasSecret(), screenshotSource}, {RuleAction::dontHang()});
    const std::vector<CaptureRule> rules{app, text, tag, secret};

    // The text is already there and would match, but the phase is decided by the kinds of
    // condition in a rule and not by what the subject happens to hold.
    EXPECT_EQ(beforeHanging(rules, engineSubject("Invoice 12")).ran, std::vector<Uuid>{app.id});

    RuleSubject analysed = engineSubject("Invoice 12");
    analysed.tags = {ContentTag::chat};
    analysed.hasSecret = true;
    // The app rule still matches the subject but belongs to the first phase, so it is not run
    // again.
    EXPECT_EQ(RuleEngine::evaluate(rules, RulePhase::afterAnalysis, analysed, 20).ran,
              (std::vector<Uuid>{text.id, tag.id, secret.id}));
    // The last argument names rules that have already run; with text and secret left out, the tag
    // rule remains.
    EXPECT_EQ(RuleEngine::evaluate(rules, RulePhase::afterAnalysis, analysed, 20, {text.id, secret.id}).ran,
              std::vector<Uuid>{tag.id});
}

TEST(RuleEngine, ConditionsMatchAsTheCaptureIs) {
    RuleSubject subject = engineSubject();
    // Each variant changes one field of the plain subject, so a differing result can come from
    // that field alone.
    RuleSubject noApp = subject;
    noApp.sourceApp.reset();
    RuleSubject derived = subject;
    derived.source = LanternSource::derived;
    RuleSubject folder = subject;
    folder.source = LanternSource::watchedFolder;
    RuleSubject video = subject;
    video.kind = LanternKind::video;
    struct Case {
        const char* what;
        RuleCondition condition;
        RuleSubject subject;
        bool matches;
    };
    // Application ids are compared with their case, and an empty list matches nothing. A field the
    // subject lacks, such as text before analysis, counts as no match. A derived capture is
    // matched by no rule source, even when a condition lists all of them.
    const std::vector<Case> cases{
        {"app", RuleCondition::app({"x", "org.gnome.Terminal"}), subject, true},
        {"app in another case", RuleCondition::app({"org.gnome.terminal"}), subject, false},
        {"app without a front application", RuleCondition::app({"org.gnome.Terminal"}), noApp, false},
        {"empty app list", RuleCondition::app({}), subject, false},
        {"text before analysis", RuleCondition::textContains("a"), subject, false},
        {"label before analysis", RuleCondition::tag(ContentTag::document), subject, false},
        {"source", RuleCondition::source({RuleSource::watchedFolder}), folder, true},
        {"derived capture", RuleCondition::source(std::vector(allRuleSources.begin(), allRuleSources.end())), derived, false},
        {"empty source list", RuleCondition::source({}), subject, false},
        {"kind", RuleCondition::kind({RuleKind::video}), video, true},
        {"other kind", RuleCondition::kind({RuleKind::image, RuleKind::file}), video, false},
        {"no secret", RuleCondition::hasSecret(), subject, false},
    };
    for (const Case& c : cases) EXPECT_EQ(RuleEngine::conditionMatches(c.condition, c.subject), c.matches) << c.what;
    // A rule without conditions matches no capture, rather than every one.
    EXPECT_FALSE(RuleEngine::ruleMatches(engineRule({}, {RuleAction::pin()}), subject));
}
