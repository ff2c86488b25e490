/*
 * Checks the wording that turns capture rules into text for people. The first test builds whole
 * rules through a small helper and compares the complete one-line summary with a table of expected
 * strings, so separators, quotes and empty pieces are pinned exactly. The second goes below that,
 * to application names and to the joining of alternatives that the summaries are built from. Both
 * work on plain values, without a hub or a database.
 */
#include "Orvane/Rules/RuleTitles.h"
#include "Orvane/WidgetApplication.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Wraps the parts in an enabled rule without a name, since the summary is made from conditions and
// actions alone. Unless a case passes its own strips, the main strip is the one strip known.
QString ruleLine(std::vector<RuleCondition> conditions, std::vector<RuleAction> actions,
                 const std::vector<Strip>& strips = {Strip{StripID::main(), "", -1, {}, std::nullopt}}) {
    return RuleTitles::summary(CaptureRule{Uuid::random(), "", true, std::move(conditions), std::move(actions)}, strips,
                               RuleTitles::stripDisplayName);
}

} // namespace

TEST(RuleTitles, SummariesReadConditionsThenAnArrowThenActions) {
    orvane::testing::ensureWidgetApplication();
    const std::vector<Strip> strips{Strip{StripID::main(), "", -1, {}, std::nullopt}, Strip{StripID("W"), "Work", 1, {}, std::nullopt}};
    struct Case {
        const char* what;
        QString line;
        QString expected;
    };
    // Conditions are joined by " · ", actions by ", ", and the values inside one condition by
    // commas with "or" before the last. A condition without values still takes its place, so its
    // separators stay: "labeled Chat ·  · has a secret". The arrow also stays when either side is
    // empty.
    const std::vector<Case> cases{
        {"the invoices example",
         ruleLine({RuleCondition::textContains("invoice, receipt"), RuleCondition::source({RuleSource::screenshot})},
                  {RuleAction::copyToFolder("~/Invoices")}),
         "text has “invoice” or “receipt” · Screenshot → copy to Invoices"},
        {"a strip that is gone", ruleLine({RuleCondition::hasSecret()}, {RuleAction::moveToStrip("gone")}, strips),
         "has a secret → move to a deleted strip"},
        {"the main strip and another",
         ruleLine({RuleCondition::kind({RuleKind::image, RuleKind::video, RuleKind::file})},
                  {RuleAction::moveToStrip(StripID::main()), RuleAction::moveToStrip("W")}, strips),
         "Image, Video or File → move to Main Strip, move to Work"},
        {"an empty source list is an empty piece",
         ruleLine({RuleCondition::tag(ContentTag::chat), RuleCondition::source({}), RuleCondition::hasSecret()},
                  {RuleAction::pin(), RuleAction::dontHang()}),
         "labeled Chat ·  · has a secret → pin, don’t hang"},
        {"no conditions", ruleLine({}, {RuleAction::expire(RuleExpiry::week)}), " → put out after 7 days"},
        {"no actions", ruleLine({RuleCondition::app({})}, {}), "App → "},
        {"commas and blanks only", ruleLine({RuleCondition::textContains(" ,， 、\t،")}, {RuleAction::runShortcut("Resize")}),
         "text has  → run “Resize”"},
        {"a word with blanks around and a line break inside",
         ruleLine({RuleCondition::textContains("  mã\nxác ,otp")}, {RuleAction::snooze(RuleWake::preset(SnoozeChoice::nextWeek))}),
         "text has “mã\nxác” or “otp” → light again: Next Monday"},
        {"a folder with a slash at its end", ruleLine({RuleCondition::hasSecret()}, {RuleAction::copyToFolder("/srv/Shared/Receipts/")}),
         "has a secret → copy to Receipts"},
    };
    // A mismatch doesn't end the loop, and the case's description tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(c.line.toStdString(), c.expected.toStdString()) << c.what;
}

TEST(RuleTitles, ApplicationsAreNamedByTheirInstalledNameTheKnownTableTheDesignAppOrTheirId) {
    orvane::testing::ensureWidgetApplication();
    EXPECT_EQ(RuleTitles::ruleAppName("org.keepassxc.keepassxc"), "KeePassXC");
    EXPECT_EQ(RuleTitles::ruleAppName("com.figma.Desktop"), "Figma");
    // An identifier that no source has a name for is shown as it is, never as an empty text.
    EXPECT_EQ(RuleTitles::ruleAppName("org.example.Missing"), "org.example.Missing");
    EXPECT_EQ(RuleTitles::summary(RuleCondition::app({"com.figma.Desktop", "org.keepassxc.keepassxc", "org.example.Missing"})),
              "Figma, KeePassXC or org.example.Missing");
    EXPECT_EQ(RuleTitles::title(RuleWake::app("com.figma.Desktop")), "When I open Figma");
    // The joining rule from nothing upward: no values give an empty text, one stands alone, and
    // two take "or" without a comma.
    EXPECT_EQ(RuleTitles::alternativesText({}), "");
    EXPECT_EQ(RuleTitles::alternativesText({"a"}), "a");
    EXPECT_EQ(RuleTitles::alternativesText({"a", "b"}), "a or b");
}
