/*
 * Works the rule editor through its menus, rows, fields and keys, and compares the rule it holds
 * after each step with the one expected. EditorWorld starts a hub, opens editors over its rules
 * feature and replaces the dialogs, the shortcut listing and the background runner with fakes.
 * What the editor hands back on saving is collected in saved, so an empty list shows that nothing
 * was. A row may be rebuilt after a change, so the tests mostly look its widgets up again after
 * each click.
 */
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Rules/RuleEditor.h"
#include "Orvane/Rules/RulesFeature.h"
#include "Support/KeyPresses.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The main strip and one other, "W". A rule that names any other id, such as "gone", points to a
// strip that no longer exists.
const std::vector<Strip> editorStrips{Strip{StripID::main(), "", -1, {}, std::nullopt}, Strip{StripID("W"), "Work", 1, {}, std::nullopt}};

// The editor over a started hub's rules, with fakes for the dialogs and the shortcuts folder.
struct EditorWorld {
    // Must come before feature, which is a reference into the started hub.
    Hub h;
    RulesFeature& feature;
    // One entry for each time an editor hands back a rule. Deleting or cancelling adds none.
    std::vector<std::pair<CaptureRule, std::optional<Strip>>> saved;
    // Holds a blank, a duplicate, mixed case and two numbered names, so that one list tests the
    // clean-up and the sorting together.
    std::vector<std::string> listed{"B", "", "a", "B", "Shortcut 10", "Shortcut 2"};
    // Without a value, this and chosenFolder act as a dialog closed without a choice.
    std::optional<std::string> chosenApp;
    std::optional<fs::path> chosenFolder;
    // Records where each folder dialog was asked to start.
    std::vector<fs::path> folderStarts;

    EditorWorld() : feature(*h.started().rulesFeature()) {}

    // The fakes read the world's fields when they are called, not when the editor opens, so a test
    // can change the next answer at any time. They hold this, so the world must outlive its
    // editors; the tests declare it first.
    RuleEditor::Services services() {
        RuleEditor::Services s;
        s.rows.chooseApplication = [this] { return chosenApp; };
        s.rows.chooseFolder = [this](const fs::path& start) {
            folderStarts.push_back(start);
            return chosenFolder;
        };
        s.rows.home = h.folder.path();
        s.listShortcuts = [this] { return listed; };
        // Runs the job at once on the calling thread, so no test depends on thread timing.
        s.background = [](std::function<void()> job) { job(); };
        return s;
    }
    std::unique_ptr<RuleEditor> open(CaptureRule rule, bool isNew, std::optional<Strip> newStrip = std::nullopt) {
        auto editor = std::make_unique<RuleEditor>(
            feature, editorStrips, isNew, std::move(newStrip), std::move(rule),
            [this](const CaptureRule& r, const std::optional<Strip>& s) { saved.emplace_back(r, s); }, services());
        editor->show();
        return editor;
    }
};

// Each call draws a new random id, so two rules made here are never the same stored rule. The name
// is empty unless given.
CaptureRule editedRule(std::vector<RuleCondition> conditions, std::vector<RuleAction> actions, std::string name = "") {
    return CaptureRule{Uuid::random(), std::move(name), true, std::move(conditions), std::move(actions)};
}

// Keeps the menu's order, which the tests compare, and leaves out separators because they are not
// choices.
std::vector<QString> menuTexts(QToolButton* button) {
    std::vector<QString> texts;
    for (QAction* action : button->menu()->actions())
        if (!action->isSeparator()) texts.push_back(action->text());
    return texts;
}

// Needs the exact text, including the curly apostrophe in "Don’t Hang". Returns null when the kind
// is not on offer, so a caller that triggers the result directly relies on it being there.
QAction* menuItem(QToolButton* button, const QString& text) {
    for (QAction* action : button->menu()->actions())
        if (action->text() == text) return action;
    return nullptr;
}

} // namespace

TEST(RuleEditor, ANewDraftAddsAndAStoredRuleSavesOrDeletes) {
    EditorWorld w;
    auto fresh = w.open(editedRule({}, {}), true);
    EXPECT_EQ(fresh->windowTitle(), "New Rule");
    EXPECT_EQ(fresh->confirmButton()->text(), "Add Rule");
    EXPECT_EQ(fresh->deleteButton(), nullptr);
    EXPECT_EQ(fresh->windowModality(), Qt::WindowModal);
    EXPECT_EQ(fresh->width(), 560);

    const CaptureRule stored = editedRule({RuleCondition::hasSecret()}, {RuleAction::pin()}, "Secrets");
    // Stored first, so that Delete has a rule to remove from the feature.
    w.feature.upsert(stored);
    auto existing = w.open(stored, false);
    EXPECT_EQ(existing->windowTitle(), "Edit Rule");
    EXPECT_EQ(existing->confirmButton()->text(), "Save");
    ASSERT_NE(existing->deleteButton(), nullptr);
    existing->deleteButton()->click();
    // Delete works on the feature directly and closes the editor. The save callback is not
    // involved, so saved stays empty.
    EXPECT_TRUE(w.feature.rules().empty());
    EXPECT_FALSE(existing->isVisible());
    EXPECT_TRUE(w.saved.empty());
}

TEST(RuleEditor, OnlyACompleteRuleCanBeHandedBackAndItsBlankNameIsEmpty) {
    EditorWorld w;
    auto editor = w.open(editedRule({}, {}), true);
    EXPECT_FALSE(editor->confirmButton()->isEnabled());
    menuItem(editor->addConditionButton(), "Text Contains")->trigger();
    menuItem(editor->addActionButton(), "Copy to Folder")->trigger();
    auto* words = editor->conditionRows()[0]->content()->findChild<QLineEdit*>();
    ASSERT_NE(words, nullptr);
    // Only spaces and three kinds of comma, which separate words, so there is no word to look for
    // and the rule is incomplete. The text itself is still kept exactly as typed.
    orvane::test::typeText(*words, " ,，、 ");
    EXPECT_FALSE(editor->confirmButton()->isEnabled());
    EXPECT_EQ(editor->rule().conditions[0], RuleCondition::textContains(" ,，、 "));
    // Typing adds to what the field already holds, so the condition becomes " ,，、 invoice", as the
    // saved rule shows further down.
    orvane::test::typeText(*words, "invoice");
    EXPECT_FALSE(editor->confirmButton()->isEnabled()) << "the folder is still empty";
    // Return does nothing while the rule cannot be saved.
    orvane::test::pressKey(*editor, Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());

    // Set only now, because the fake dialog reads it when the button is clicked.
    w.chosenFolder = w.h.folder / "Invoices";
    editor->actionRows()[0]->content()->findChild<QPushButton*>()->click();
    EXPECT_EQ(editor->rule().actions[0], RuleAction::copyToFolder((w.h.folder / "Invoices").string()));
    EXPECT_TRUE(editor->confirmButton()->isEnabled());

    // Spaces around a no-break space: a name with nothing visible in it counts as blank and is
    // saved as "".
    orvane::test::typeText(*editor->nameField(), QString::fromUtf8("  \u00a0 "));
    // The placeholder describes the rule from its parts. It shows the word without the separators
    // and only the last part of the folder's path.
    EXPECT_EQ(editor->nameField()->placeholderText().toStdString(), "text has “invoice” → copy to Invoices");
    // The same key that did nothing before now saves and closes, since the rule is complete.
    orvane::test::pressKey(*editor, Qt::Key_Return);
    ASSERT_EQ(w.saved.size(), 1u);
    EXPECT_EQ(w.saved[0].first.name, "");
    EXPECT_EQ(w.saved[0].first.conditions[0], RuleCondition::textContains(" ,，、 invoice"));
    EXPECT_FALSE(editor->isVisible());

    // A stored folder of spaces is no folder.
    auto blank = w.open(editedRule({RuleCondition::hasSecret()}, {RuleAction::copyToFolder("   ")}), false);
    EXPECT_FALSE(blank->confirmButton()->isEnabled());
    // Escape closes without saving, so the count of saved rules stays at one.
    orvane::test::pressKey(*blank, Qt::Key_Escape);
    EXPECT_FALSE(blank->isVisible());
    EXPECT_EQ(w.saved.size(), 1u);
}

TEST(RuleEditor, TheAddMenusOfferEachKindOnceAndKeepDontHangApartFromWhatNeedsAHangingCapture) {
    struct Case {
        const char* what;
        std::vector<RuleAction> actions;
        std::vector<RuleAction::Field> offered;
    };
    using F = RuleAction::Field;
    // A kind already in the rule is not offered again. Don't Hang also rules out strip, pin,
    // expire and snooze, and any one of those rules out Don't Hang. Folder and shortcut go with
    // both sides: with a folder and Don't Hang, only the shortcut is left.
    const std::vector<Case> cases{
        {"nothing yet", {}, {F::strip, F::pin, F::folder, F::expire, F::snooze, F::shortcut, F::dontHang}},
        {"don't hang", {RuleAction::dontHang()}, {F::folder, F::shortcut}},
        {"don't hang and a folder", {RuleAction::copyToFolder("~/A"), RuleAction::dontHang()}, {F::shortcut}},
        {"a strip", {RuleAction::moveToStrip("W")}, {F::pin, F::folder, F::expire, F::snooze, F::shortcut}},
        {"a pin", {RuleAction::pin()}, {F::strip, F::folder, F::expire, F::snooze, F::shortcut}},
        {"a put-out time", {RuleAction::expire(RuleExpiry::day)}, {F::strip, F::pin, F::folder, F::snooze, F::shortcut}},
        {"a snooze", {RuleAction::snooze(RuleWake::preset(SnoozeChoice::inAnHour))}, {F::strip, F::pin, F::folder, F::expire, F::shortcut}},
        {"a shortcut", {RuleAction::runShortcut("S")}, {F::strip, F::pin, F::folder, F::expire, F::snooze, F::dontHang}},
    };
    for (const Case& c : cases) EXPECT_EQ(RuleEditor::addableActions(editedRule({}, c.actions)), c.offered) << c.what;

    EditorWorld w;
    auto editor = w.open(editedRule({}, {RuleAction::dontHang()}), true);
    // The real menu must agree with addableActions() for the same rule.
    EXPECT_EQ(menuTexts(editor->addActionButton()), (std::vector<QString>{"Copy to Folder", "Run Shortcut"}));
    std::vector<RuleCondition> all;
    for (RuleCondition::Field field : allConditionFields) all.push_back(RuleCondition::defaultCondition(field));
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The button has to stay enabled until the last kind is added and be disabled straight
        // after, which the check below the loop covers.
        ASSERT_TRUE(editor->addConditionButton()->isEnabled()) << i;
        menuItem(editor->addConditionButton(), RuleTitles::title(all[i].field()))->trigger();
    }
    EXPECT_FALSE(editor->addConditionButton()->isEnabled());
    EXPECT_EQ(editor->conditionRows().size(), 6u);
    // Removing one brings its kind back, in its place in the order.
    editor->conditionRows()[1]->removeButton()->click();
    EXPECT_EQ(menuTexts(editor->addConditionButton()), std::vector<QString>{"Text Contains"});
}

TEST(RuleEditor, ThePhaseNoteSaysWhenTheRuleRuns) {
    EditorWorld w;
    auto editor = w.open(editedRule({}, {}), true);
    // An empty rule has no moment at which it runs, so the note is hidden.
    EXPECT_FALSE(editor->phaseLabel()->isVisibleTo(editor.get()));
    menuItem(editor->addConditionButton(), "Source")->trigger();
    EXPECT_EQ(editor->phaseLabel()->text(), "Runs as the capture arrives, before it hangs.");
    // The latest condition decides. Source alone is settled on arrival, but with Label added the
    // whole rule waits until the text in the image is read.
    menuItem(editor->addConditionButton(), "Label")->trigger();
    EXPECT_EQ(editor->phaseLabel()->text(), "Runs once the text in the image is read, a few seconds after it arrives. Images only.");
    // Combined with a condition that is settled late, Don't Hang cannot keep the capture from
    // hanging at first, and the note has to say so.
    menuItem(editor->addActionButton(), "Don’t Hang")->trigger();
    EXPECT_EQ(editor->phaseLabel()->text(), "Runs once the text in the image is read, a few seconds after it arrives; until "
                                            "then the capture hangs on the current strip. Images only.");
    EXPECT_TRUE(editor->phaseLabel()->isVisibleTo(editor.get()));
}

TEST(RuleEditor, TwoConditionsOfOneKindFromStoredDataAreEditedAsTheFirstAndRemovedTogether) {
    EditorWorld w;
    // The editor's own menus offer a kind only once, so a rule with two Source conditions is built
    // by hand here. They share one row.
    auto editor = w.open(editedRule({RuleCondition::source({RuleSource::shelf}), RuleCondition::source({RuleSource::clipboard})},
                                    {RuleAction::pin()}),
                         false);
    ASSERT_EQ(editor->conditionRows().size(), 1u);
    auto chips = editor->conditionRows()[0]->content()->findChildren<QPushButton*>();
    ASSERT_EQ(chips.size(), 4);
    // Chip 0 is the screenshot. It joins the first condition, ahead of shelf because the order of
    // the choices is kept, and the second condition stays as it was.
    chips[0]->click();
    EXPECT_EQ(editor->rule().conditions,
              (std::vector<RuleCondition>{RuleCondition::source({RuleSource::screenshot, RuleSource::shelf}),
                                          RuleCondition::source({RuleSource::clipboard})}));
    // The single row stands for both conditions, so removing it must not leave the second one
    // behind unseen.
    editor->conditionRows()[0]->removeButton()->click();
    EXPECT_TRUE(editor->rule().conditions.empty());
}

TEST(RuleEditor, TheShortcutsAreListedOffTheMainThreadSortedAndOfferedBesideTheNameField) {
    EditorWorld w;
    auto editor = w.open(editedRule({RuleCondition::hasSecret()}, {RuleAction::runShortcut("")}), true);
    ASSERT_TRUE(serveUntil([&] { return !editor->shortcuts().empty(); }));
    // Six names become four: the blank is dropped and the second "B" is merged. Case is ignored in
    // the order, so "a" comes before "B", and digits compare as numbers, so 2 comes before 10.
    EXPECT_EQ(editor->shortcuts(), (std::vector<std::string>{"a", "B", "Shortcut 2", "Shortcut 10"}));
    // The button that opens the list appears in the row only after the shortcuts are known, so it
    // is waited for separately.
    ASSERT_TRUE(serveUntil([&] { return editor->actionRows()[0]->content()->findChild<QToolButton*>() != nullptr; }));
    auto* menu = editor->actionRows()[0]->content()->findChild<QToolButton*>();
    EXPECT_EQ(menu->accessibleName(), "Your Shortcuts");
    // Index 3 is "Shortcut 10", the last of the four sorted names.
    menu->menu()->actions()[3]->trigger();
    EXPECT_EQ(editor->rule().actions[0], RuleAction::runShortcut("Shortcut 10"));
    ASSERT_TRUE(serveUntil([&] { return editor->actionRows()[0]->content()->findChild<QLineEdit*>() != nullptr; }));
    EXPECT_EQ(editor->actionRows()[0]->content()->findChild<QLineEdit*>()->text(), "Shortcut 10");

    // An empty folder, or none: the name field alone.
    for (const std::vector<std::string>& listed : {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        w.listed = listed;
        auto plain = w.open(editedRule({RuleCondition::hasSecret()}, {RuleAction::runShortcut("")}), true);
        // The condition is never true, so this only runs the event loop for a while. It gives a
        // wrongly added button time to show up before its absence is checked.
        serveUntil([] { return false; }, 100);
        EXPECT_TRUE(plain->shortcuts().empty());
        EXPECT_EQ(plain->actionRows()[0]->content()->findChild<QToolButton*>(), nullptr);
        EXPECT_NE(plain->actionRows()[0]->content()->findChild<QLineEdit*>(), nullptr);
    }
}

TEST(RuleRows, ChipsAppsStripsAndFoldersWriteWholeValues) {
    EditorWorld w;
    // Tapping clipboard, then screenshot, keeps the order of the choices.
    auto editor = w.open(editedRule({RuleCondition::source({})}, {RuleAction::moveToStrip("gone"), RuleAction::copyToFolder("")}), false);
    // Finds the chips anew on each call, because a click can rebuild the row and leave older
    // pointers stale. Index 0 is the screenshot and 1 the clipboard.
    auto chip = [&](int index) { return editor->conditionRows()[0]->content()->findChildren<QPushButton*>()[index]; };
    chip(1)->click();
    chip(0)->click();
    EXPECT_EQ(editor->rule().conditions[0], RuleCondition::source({RuleSource::screenshot, RuleSource::clipboard}));
    EXPECT_TRUE(chip(0)->isChecked());
    chip(0)->click();
    chip(1)->click();
    EXPECT_EQ(editor->rule().conditions[0], RuleCondition::source({}));
    EXPECT_FALSE(editor->confirmButton()->isEnabled());

    // A strip that is gone shows last, chosen, until another is picked.
    auto* strips = editor->actionRows()[0]->content()->findChild<QComboBox*>("StripPicker");
    ASSERT_NE(strips, nullptr);
    // The two strips of editorStrips plus an extra entry for the missing one.
    ASSERT_EQ(strips->count(), 3);
    EXPECT_EQ(strips->itemText(0), "Main Strip");
    EXPECT_EQ(strips->itemText(2), "Deleted strip");
    EXPECT_EQ(strips->currentIndex(), 2);
    // Showing the missing strip must not change the rule; it keeps the old id until the user picks
    // another.
    EXPECT_EQ(editor->rule().actions[0], RuleAction::moveToStrip("gone"));

    // An empty folder asks for one; a chosen one inside the home folder is kept whole, shown with "~".
    auto* folderRow = editor->actionRows()[1]->content();
    EXPECT_NE(folderRow->findChild<QLabel*>()->text().indexOf("Choose a folder"), -1);
    w.chosenFolder = w.h.folder / "Receipts" / "2025";
    folderRow->findChild<QPushButton*>()->click();
    EXPECT_EQ(editor->rule().actions[1], RuleAction::copyToFolder((w.h.folder / "Receipts" / "2025").string()));
    // With no folder yet the choice starts in the home folder, not wherever Orvane was started from;
    // with one, in that folder.
    ASSERT_EQ(w.folderStarts.size(), 1u);
    EXPECT_EQ(w.folderStarts[0], w.h.folder.path());
    // This click is for the start folder: the dialog must now open in the folder the rule already
    // has.
    editor->actionRows()[1]->content()->findChild<QPushButton*>()->click();
    ASSERT_EQ(w.folderStarts.size(), 2u);
    EXPECT_EQ(w.folderStarts[1], w.h.folder / "Receipts" / "2025");
    QStringList shown;
    // The short form with "~" is read from the tooltips, while the rule itself keeps the full
    // path.
    for (QLabel* label : editor->actionRows()[1]->content()->findChildren<QLabel*>()) shown << label->toolTip();
    EXPECT_TRUE(shown.contains("~/Receipts/2025")) << shown.join("|").toStdString();

    // Applications: one already listed changes nothing; removing takes it out.
    auto apps = w.open(editedRule({RuleCondition::app({"org.example.A"})}, {RuleAction::pin()}), false);
    // The add button is the last button in the row. The ones before it remove listed applications,
    // which is why front() is used further down.
    auto* add = apps->conditionRows()[0]->content()->findChildren<QPushButton*>().back();
    EXPECT_EQ(add->text(), "Add App…");
    w.chosenApp = "org.example.A";
    add->click();
    EXPECT_EQ(apps->rule().conditions[0], RuleCondition::app({"org.example.A"}));
    w.chosenApp = "org.example.B";
    apps->conditionRows()[0]->content()->findChildren<QPushButton*>().back()->click();
    EXPECT_EQ(apps->rule().conditions[0], RuleCondition::app({"org.example.A", "org.example.B"}));
    // Acts as a dialog closed without a choice, which must leave the list unchanged.
    w.chosenApp.reset();
    apps->conditionRows()[0]->content()->findChildren<QPushButton*>().back()->click();
    EXPECT_EQ(apps->rule().conditions[0], RuleCondition::app({"org.example.A", "org.example.B"}));
    // The first button belongs to "org.example.A", so only B is left.
    apps->conditionRows()[0]->content()->findChildren<QPushButton*>().front()->click();
    EXPECT_EQ(apps->rule().conditions[0], RuleCondition::app({"org.example.B"}));
}

// Each row added makes the sheet taller, with room for every row's hints, until it reaches the
// screen's height; past that its rows scroll and its buttons stay in view.
TEST(RuleEditor, TheSheetGrowsWithItsRowsUpToTheScreenAndScrollsPastIt) {
    EditorWorld w;
    auto editor = w.open(editedRule({RuleCondition::app({"org.gnome.Terminal"})}, {RuleAction::pin()}), true);
    auto* scroller = editor->findChild<QScrollArea*>();
    ASSERT_TRUE(scroller);
    // Sends the deferred deletions by hand, since running events in a test does not reliably do
    // so. Rows from the last rebuild would otherwise still be around while sizes are measured. The
    // loop then runs briefly so that the layout can settle.
    const auto settle = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        orvane::test::serveFor(30);
    };
    // Wrapped text needs more height the narrower it is, so the height needed is asked for at the
    // content's present width. Anything less would cut off a row.
    const auto nothingCut = [&] {
        QWidget* content = scroller->widget();
        return content->height() >= content->layout()->totalHeightForWidth(content->width());
    };
    settle();
    const QRect available = editor->screen()->availableGeometry();
    const int screen = available.height();
    // Opened low on the screen, it grows upwards once its bottom would pass the screen's.
    editor->move(editor->x(), available.bottom() - editor->frameGeometry().height() - 30);
    int last = editor->height();
    EXPECT_TRUE(nothingCut());
    // With the application row already there, these five make six rows, one for each kind.
    for (const char* title : {"Text Contains", "Label", "Source", "Kind", "Has a Secret"}) {
        QAction* item = menuItem(editor->addConditionButton(), title);
        ASSERT_TRUE(item) << title;
        item->trigger();
        settle();
        EXPECT_TRUE(nothingCut()) << "a row is cut after adding " << title;
        EXPECT_LE(editor->height(), screen);
        EXPECT_TRUE(available.contains(editor->frameGeometry())) << "off the screen after adding " << title;
        // Growth is only demanded while the last height was more than 40 pixels below the
        // screen's. Closer than that, the limit may leave no room to grow.
        if (last < screen - 40) EXPECT_GT(editor->height(), last) << "the sheet did not grow for " << title;
        last = editor->height();
    }
    EXPECT_EQ(editor->conditionRows().size(), 6u) << "rows of the last rebuild are not counted twice";
    // Relies on six rows being taller than the test screen, so that part of them has to be
    // scrolled to.
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0) << "past the screen the rows scroll";
    EXPECT_TRUE(editor->rect().contains(editor->confirmButton()->geometry())) << "the buttons stay in view";

    // As rows go, it shrinks again.
    for (int i = 0; i < 4; ++i) {
        editor->conditionRows().back()->removeButton()->click();
        settle();
    }
    // last still holds the height from after the final row was added, so this compares with the
    // sheet at its fullest.
    EXPECT_LT(editor->height(), last);
    EXPECT_TRUE(available.contains(editor->frameGeometry()));
}

