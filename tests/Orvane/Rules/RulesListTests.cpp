/*
 * Drives the rules pane as a user would, through its buttons, row menus, switches and moves, and
 * checks both what it shows and what the feature behind it holds. A small world starts a hub,
 * builds the pane over the hub's rules and shows it. Changes run both ways: the tests edit the
 * feature and expect the rows to follow, or work the widgets and expect the feature to change.
 * Drafts made from templates and the note about text recognition also reach the hub's strips and
 * settings.
 */
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/PaneContexts.h"
#include "Orvane/Rules/RulesFeature.h"
#include "Orvane/Rules/RulesList.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The pane over a started hub whose rules live in memory; the editor's dialogs are fakes.
struct ListWorld {
    explicit ListWorld(const std::string& ini = "textRecognitionEnabled=false\n") : h(ini) {}
    // Declared before the pane, so it is destroyed after it; the pane refers to this hub's
    // settings and feature.
    Hub h;
    std::unique_ptr<RulesList> pane;
    std::mutex readLock;
    std::vector<LanternID> read;
    // Takes the lock because images may be read on another thread while a test is waiting.
    std::size_t readCount() {
        std::lock_guard guard(readLock);
        return read.size();
    }
    RulesFeature& feature() { return *h.hub->rulesFeature(); }
    // The hub is started before the pane is built, since the pane takes its strips and its rules
    // feature from it. A test that wants strips of its own sets them before this call.
    RulesList& open() {
        HubServices s = h.services();
        // Images are "read" by noting them.
        s.analyzeImage = [this](const fs::path&, const LanternID& id) {
            std::lock_guard guard(readLock);
            read.push_back(id);
            // An analysis without text: the tests ask which lanterns were read, not what was found
            // in them.
            return LanternAnalysis{id, {}, {}, {}, Date{0}};
        };
        h.hub = std::make_unique<AppController>(*h.settings, std::move(s));
        h.hub->start();
        serveUntil([&] { return h.hub->appliedUpdates() > 0; });
        RuleEditor::Services services;
        services.listShortcuts = [] { return std::vector<std::string>{}; };
        services.background = [](std::function<void()> job) { job(); };
        pane = std::make_unique<RulesList>(ruleStrips(*h.hub), *h.settings, feature(), services);
        // Given a size and shown so that the rows are really laid out; one test compares positions
        // inside them.
        pane->resize(560, 600);
        pane->show();
        return *pane;
    }
};

CaptureRule listedRule(std::string name, bool enabled = true, RuleCondition condition = RuleCondition::source({RuleSource::screenshot})) {
    return CaptureRule{Uuid::random(), std::move(name), enabled, {std::move(condition)}, {RuleAction::pin()}};
}

// Reads the labels on screen and not the rules' names, as the two differ when a name is blank.
std::vector<std::string> titles(RulesList& pane) {
    std::vector<std::string> out;
    for (RuleRow* row : pane.rows()) out.push_back(row->titleLabel()->text().toStdString());
    return out;
}

} // namespace

TEST(RulesList, WithoutRulesItShowsTheEmptyStateAndCountsNone) {
    ListWorld w;
    RulesList& pane = w.open();
    EXPECT_EQ(pane.counter()->text(), "0 of 20 rules");
    ASSERT_NE(pane.emptyState(), nullptr);
    EXPECT_NE(pane.emptyState()->findChild<QLabel*>(QString(), Qt::FindChildrenRecursively), nullptr);
    QStringList texts;
    for (QLabel* label : pane.emptyState()->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("No rules yet"));
    EXPECT_EQ(pane.list(), nullptr);
    EXPECT_TRUE(pane.addButton()->isEnabled());
    QStringList items;
    // Menu entries without text, such as separators, are left out of the comparison.
    for (QAction* action : pane.addButton()->menu()->actions())
        if (!action->text().isEmpty()) items << action->text();
    EXPECT_EQ(items, (QStringList{"Empty Rule", "Templates", "OTP codes go out after 1 hour", "Invoices are copied to a folder",
                                  "Figma captures go to the Design strip"}));
}

TEST(RulesList, RowsFollowTheRulesAndTheirMenusSwitchDuplicateAndDelete) {
    ListWorld w;
    RulesList& pane = w.open();
    w.feature().upsert(listedRule("  "));
    w.feature().upsert(listedRule("Off", false));
    w.feature().upsert(listedRule("Last"));
    auto rows = pane.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(pane.counter()->text(), "3 of 20 rules");
    // Three rows of 50 each: the list is as high as its rows.
    EXPECT_EQ(pane.list()->height(), 150);
    // A name of blanks is no name: the summary stands in for it.
    EXPECT_EQ(titles(pane), (std::vector<std::string>{"Screenshot → pin", "Off", "Last"}));
    EXPECT_EQ(rows[0]->summary(), "Screenshot → pin");
    // The summary is drawn in the grey given to it, not in the list's text colour.
    const QLabel* summary = rows[0]->summaryLabel();
    EXPECT_EQ(summary->palette().color(summary->foregroundRole()).name(QColor::HexArgb),
              SettingsStyle::secondaryText().name(QColor::HexArgb));
    EXPECT_TRUE(rows[0]->showsDivider());
    EXPECT_FALSE(rows[2]->showsDivider());
    // The last row, without a divider, holds its lines where the others do.
    const auto titleTop = [](RuleRow* row) { return row->titleLabel()->mapTo(row, QPoint()).y(); };
    // Positions settle once the event loop has run, so this waits. A top of 0 would mean a row not
    // laid out yet, and two such rows would look equal.
    EXPECT_TRUE(serveUntil([&] { return titleTop(rows[0]) > 0 && titleTop(rows[2]) == titleTop(rows[0]); }))
        << titleTop(rows[0]) << " " << titleTop(rows[2]);
    // The fading effect is on the widget around the title, so it is looked for there and not on
    // the label.
    auto* dim = qobject_cast<QGraphicsOpacityEffect*>(rows[1]->titleLabel()->parentWidget()->graphicsEffect());
    ASSERT_NE(dim, nullptr);
    EXPECT_DOUBLE_EQ(dim->opacity(), 0.55);
    EXPECT_FALSE(rows[1]->toggle()->isChecked());

    rows[1]->toggle()->click();
    EXPECT_TRUE(w.feature().rules()[1].enabled);
    // makeMenu hands its menu to the caller, who has to delete it. The rows are asked for again
    // because the switch has just changed the list.
    std::unique_ptr<QMenu> menu(pane.rows()[2]->makeMenu());
    menu->actions()[1]->trigger(); // Duplicate
    ASSERT_EQ(w.feature().rules().size(), 4u);
    EXPECT_EQ(w.feature().rules()[3].name, "Last");
    // A copy needs an identity of its own, because saving a rule under an id already in the list
    // replaces that rule.
    EXPECT_NE(w.feature().rules()[3].id, w.feature().rules()[2].id);
    // The copy is at index 3, behind the rule it was made from.
    menu.reset(pane.rows()[3]->makeMenu());
    EXPECT_EQ(menu->actions()[3]->text(), "Delete");
    menu->actions()[3]->trigger();
    EXPECT_EQ(titles(pane), (std::vector<std::string>{"Screenshot → pin", "Off", "Last"}));
    // Deleting the last row makes the one before it last, and that row loses its divider.
    EXPECT_FALSE(pane.rows()[2]->showsDivider());

    // Dragging the first row below the last.
    pane.moveRules({0}, 3);
    // The target 3 counts places before the move, so it means behind the last of three rows.
    EXPECT_EQ(titles(pane), (std::vector<std::string>{"Off", "Last", "Screenshot → pin"}));
    // Moves the row in the list's own model, from index 2 to the top. The feature takes over the
    // new order a little later, hence the wait.
    ASSERT_TRUE(pane.list()->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
    ASSERT_TRUE(serveUntil([&] { return w.feature().rules()[0].name == "  "; }));
    EXPECT_EQ(titles(pane), (std::vector<std::string>{"Screenshot → pin", "Off", "Last"}));
}

TEST(RulesList, AtTwentyRulesNothingMoreCanBeAddedOrDuplicated) {
    ListWorld w;
    RulesList& pane = w.open();
    for (int i = 0; i < 20; ++i) w.feature().upsert(listedRule("Rule " + std::to_string(i)));
    EXPECT_EQ(pane.counter()->text(), "20 of 20 rules");
    EXPECT_FALSE(pane.addButton()->isEnabled());
    // Duplicating would add a rule, so it is off in every row's menu, while the first entry stays
    // available at the limit.
    for (RuleRow* row : pane.rows()) {
        std::unique_ptr<QMenu> menu(row->makeMenu());
        EXPECT_FALSE(menu->actions()[1]->isEnabled()) << row->titleLabel()->text().toStdString();
        EXPECT_TRUE(menu->actions()[0]->isEnabled());
    }
}

TEST(RulesList, TheFigmaTemplateUsesADesignStripOrProposesOneStoredOnlyWithTheRuleThatUsesIt) {
    struct Case {
        const char* what;
        std::vector<Strip> strips;
        std::optional<std::string> found;
    };
    // A strip's name counts as a design strip without regard to capitals or blanks around it, in
    // Vietnamese and in the English plural too. The whole name has to fit: "Design team" is not
    // taken.
    const std::vector<Case> cases{
        {"Vietnamese with blanks", {Strip{StripID("a"), "Work", 2, {}, std::nullopt}, Strip{StripID("b"), " Thiết Kế ", 5, {}, std::nullopt}}, "b"},
        {"capitals", {Strip{StripID("c"), "DESIGNS", 1, {}, std::nullopt}}, "c"},
        {"a longer name", {Strip{StripID("d"), "Design team", 4, {}, std::nullopt}}, std::nullopt},
    };
    for (const Case& c : cases) {
        ListWorld w;
        w.h.strips = c.strips;
        RulesList& pane = w.open();
        const RuleDraft draft = pane.draft(RuleTemplate::figmaToDesign);
        EXPECT_TRUE(draft.isNew);
        EXPECT_EQ(draft.rule.name, "Figma captures go to the Design strip");
        const auto* move = draft.rule.actions.at(0).as<RuleAction::MoveToStrip>();
        if (c.found) {
            EXPECT_EQ(move->strip, StripID(*c.found)) << c.what;
            EXPECT_FALSE(draft.newStrip) << c.what;
            // With a strip found there is nothing to propose, so the rest is for the case without
            // one.
            continue;
        }
        ASSERT_TRUE(draft.newStrip) << c.what;
        EXPECT_EQ(draft.newStrip->name, "Design");
        // The one strip there is at position 4, so the proposed one goes behind it.
        EXPECT_EQ(draft.newStrip->position, 5);
        // The draft's rule already points to the proposed strip by id, although that strip is not
        // stored yet.
        EXPECT_EQ(move->strip, draft.newStrip->id);

        // Changed to another strip, the rule is stored and the proposed strip is not.
        CaptureRule elsewhere = draft.rule;
        elsewhere.actions = {RuleAction::moveToStrip(StripID::main())};
        pane.saveDraft(elsewhere, draft.newStrip);
        // No rule uses the proposed strip now, so the world still has its single strip.
        EXPECT_EQ(w.h.strips.size(), 1u);
        EXPECT_EQ(w.feature().rules().size(), 1u);
        // Still moving captures there, the strip is stored first and the hub knows it.
        pane.saveDraft(draft.rule, draft.newStrip);
        ASSERT_EQ(w.h.strips.size(), 2u);
        EXPECT_EQ(w.h.strips.back().name, "Design");
        EXPECT_EQ(w.h.hub->strips().size(), 2u);
        // The same rule, saved again.
        ASSERT_EQ(w.feature().rules().size(), 1u);
        // Both saves carried the same rule id, so the second replaced the first and the move leads
        // to the new strip.
        EXPECT_EQ(w.feature().rules()[0].actions, std::vector<RuleAction>{RuleAction::moveToStrip(draft.newStrip->id)});
        EXPECT_EQ(pane.rows().back()->summary(), "Figma → move to Design");
    }
    ListWorld none;
    // Without strips of the user's own, the proposed one takes position 1.
    EXPECT_EQ(none.open().draft(RuleTemplate::figmaToDesign).newStrip->position, 1);
    const RuleDraft invoices = none.pane->draft(RuleTemplate::invoicesToFolder);
    // This template leaves something for the user to fill in, so its draft can't count as complete
    // yet.
    EXPECT_FALSE(invoices.rule.isComplete());
}

TEST(RulesList, TheRecognitionNoteShowsWhileAnEnabledRuleNeedsTheTextAndItsSwitchTurnsReadingOn) {
    ListWorld w;
    RulesList& pane = w.open();
    // Hung while recognition is off, so it is still unread when the note's switch is turned on.
    const Lantern unread = w.h.hang("unread.png");
    w.feature().upsert(listedRule("Apps"));
    EXPECT_EQ(pane.recognitionNote(), nullptr);
    // Stored switched off at first: a rule that reads text but doesn't run is no reason for the
    // note.
    CaptureRule text = listedRule("Codes", false, RuleCondition::textContains("otp"));
    w.feature().upsert(text);
    EXPECT_EQ(pane.recognitionNote(), nullptr) << "the rule that reads text is off";
    w.feature().setEnabled(text.id, true);
    ASSERT_NE(pane.recognitionNote(), nullptr);
    EXPECT_EQ(pane.recognitionNote()->titleLabel()->text(), "Recognize text on this computer");
    pane.recognitionNote()->toggle()->click();
    EXPECT_TRUE(w.h.settings->textRecognitionEnabled());
    // The note goes as soon as the setting is on, although the rule still needs text.
    EXPECT_EQ(pane.recognitionNote(), nullptr);
    // The captures not read yet go to be read.
    ASSERT_TRUE(serveUntil([&] { return w.readCount() >= 1; }));
    // Held while the list is looked at, since further reads may still be added to it.
    std::lock_guard guard(w.readLock);
    EXPECT_EQ(w.read.front(), unread.id);
}
