// The Clipboard settings over a running hub: the pickers show and write only their choices, the
// pause, the applications never recorded, the actions that follow a paste queue, and the note when
// the copied texts they asked to keep sealed are kept in memory only, for want of a keyring.
#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Settings/ApplicationNames.h"
#include "Orvane/Settings/Window/SettingsView.h"

#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/PasteQueue/PasteQueueFeature.h"
#include "Orvane/Settings/Panes/ClipboardActionsSection.h"
#include "Orvane/Settings/Panes/ClipboardPane.h"
#include "Orvane/Settings/Rows/SettingsRow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The settings row a control stands in.
const SettingsRow* clipboardRowOf(const QWidget* control) {
    // The walk begins at the control itself, so a SettingsRow passed in is its own answer. A null
    // control never enters the loop and gives nullptr, as does a control outside a row.
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (const auto* row = qobject_cast<const SettingsRow*>(w)) return row;
    return nullptr;
}

// Whether the pane shown says the history is in memory.
bool saysInMemory(const SettingsView& view) {
    // isVisibleTo asks whether the note would show if the view did, so the view need not be on
    // screen. A note that was never built counts as not said.
    const auto* note = view.findChild<QLabel*>("ClipHistoryInMemory");
    return note && note->isVisibleTo(&view);
}

// The titles and subtitles of the applications' rows, the closing row left out.
// The applications' rows: each one's name and its note.
std::vector<std::pair<QString, QString>> excludedRows(const ClipboardPane& pane) {
    std::vector<std::pair<QString, QString>> rows;
    // A row without an accessory is skipped, and so is the one that carries the add button. The
    // others keep the order in which findChildren meets them, which the check of the last row
    // further down relies on.
    for (const SettingsRow* row : pane.excludedSection()->findChildren<SettingsRow*>())
        if (row->accessory() && row->accessory() != pane.addAppButton())
            rows.emplace_back(row->titleLabel()->text(), row->subtitleLabel() ? row->subtitleLabel()->text() : QString());
    return rows;
}

QPushButton* removeButton(const ClipboardPane& pane, const QString& name) {
    // The title must match exactly and the first match wins. The cast is unchecked: it relies on
    // the accessory of each application's row being its remove button. An unknown name gives
    // nullptr, so callers that click the result at once must name a row that is there.
    for (const SettingsRow* row : pane.excludedSection()->findChildren<SettingsRow*>())
        if (row->accessory() != pane.addAppButton() && row->titleLabel()->text() == name)
            return static_cast<QPushButton*>(row->accessory());
    return nullptr;
}

} // namespace

TEST(ClipboardPane, TheHistoryKeptInMemoryForWantOfAKeyIsSaidWhereThePersonLooks) {
    for (const bool fellBack : {false, true}) {
        Hub world("clipboardStorage=encrypted\n");
        HubServices services = world.services();
        // The setting asks for encryption in both rounds, and this answer alone differs. The hub
        // is therefore built by hand from changed services instead of through started().
        services.clipHistoryFellBack = [fellBack] { return fellBack; };
        world.hub = std::make_unique<AppController>(*world.settings, std::move(services));
        world.hub->start();
        // The feature is asked about its storage after the settings have been applied and one
        // repository has been made; earlier, a "not in memory" could just mean that nothing had
        // been opened yet.
        ASSERT_TRUE(serveUntil([&] { return world.hub->appliedUpdates() > 0 && world.madeRepositories.size() == 1; }));
        // The result of the wait is itself compared. With fellBack true the state has up to 5000
        // ms to appear. With false the wait has to run out its 300 ms and return false, which
        // shows that the state did not turn up late.
        EXPECT_EQ(serveUntil([&] { return world.hub->clipboardFeature().historyInMemory(); }, fellBack ? 5000 : 300), fellBack);

        SettingsView view(SettingsPane::clipboard, settingsPaneMaker(*world.hub));
        EXPECT_EQ(saysInMemory(view), fellBack);
        if (fellBack) EXPECT_NE(view.findChild<QLabel*>("ClipHistoryInMemory")->text().indexOf("until Orvane quits"), -1);
    }
}

TEST(ClipboardPane, PickersShowTheStoredChoiceAndWriteOnlyTheirOwn) {
    // A stored limit of 150 is not among the choices, so no item is marked and the text is empty,
    // while 800 shows as 500, the largest one. The unknown storage word "plain" shows as the
    // encrypted choice.
    const struct {
        const char* ini;
        QString storage, limit;
    } cases[] = {
        {"", "Encrypted on this computer", "100"},
        {"clipboardStorage=memory\nclipboardLimit=150\n", "Only in memory", ""},
        {"clipboardStorage=plain\nclipboardLimit=800\n", "Encrypted on this computer", "500"},
    };
    for (const auto& c : cases) {
        Hub h(c.ini);
        ClipboardPane pane(settingsFaces(h.started()).clipboard);
        EXPECT_EQ(pane.storagePicker()->currentText(), c.storage) << c.ini;
        EXPECT_EQ(pane.limitPicker()->currentText(), c.limit) << c.ini;
    }
    Hub h("clipboardStorage=memory\n");
    auto& hub = h.started();
    ClipboardPane pane(settingsFaces(hub).clipboard);
    QStringList limits;
    for (int i = 0; i < pane.limitPicker()->count(); ++i) limits << pane.limitPicker()->itemText(i);
    EXPECT_EQ(limits, (QStringList{"20", "50", "100", "200", "500"}));
    // The texts all differ, so the count does not depend on how repeated copies are treated.
    for (int i = 0; i < 25; ++i) h.clips->add("text " + std::to_string(i), std::nullopt, std::nullopt, false);
    // Index 0 is "20". The signal is raised directly because QComboBox emits activated for a
    // user's choice, not for an index set in code.
    pane.limitPicker()->activated(0);
    EXPECT_EQ(h.settings->clipboardLimit(), 20);
    // The list shrinks from 25 to 20 while events are served, not necessarily within the signal.
    // "text 24" at the front shows that the newest entry survived the cut.
    EXPECT_TRUE(serveUntil([&] { return h.clips->items().size() == 20; }));
    EXPECT_EQ(h.clips->items().front().text, "text 24");
}

TEST(ClipboardPane, PauseStartsFifteenMinutesAndResumeEndsThem) {
    Hub h;
    auto& hub = h.started();
    ClipboardPane pane(settingsFaces(hub).clipboard);
    EXPECT_EQ(pane.pauseButton()->text(), "Pause");
    pane.pauseButton()->click();
    ASSERT_TRUE(h.settings->clipboardPausedUntil());
    // 15 × 60 = 900 seconds, measured from the hub's clock and not from the system's.
    EXPECT_EQ(h.settings->clipboardPausedUntil()->secondsSince(hub.now()), 900);
    EXPECT_EQ(pane.pauseButton()->text(), "Resume");
    pane.pauseButton()->click();
    EXPECT_FALSE(h.settings->clipboardPausedUntil());
    EXPECT_EQ(pane.pauseButton()->text(), "Pause");
    // A pause that ran out reads as none.
    h.settings->setClipboardPausedUntil(hub.now().adding(-1));
    EXPECT_EQ(pane.pauseButton()->text(), "Pause");
}

TEST(ClipboardPane, ApplicationsNeverRecordedAreNamedAddedAndRemovedEverywhere) {
    Hub h;
    std::optional<std::string> chosen;
    // The second argument stands in for the application chooser. It captures chosen by reference,
    // so assigning that variable later changes what the next click gets; nullopt is a cancelled
    // choice.
    ClipboardPane pane(settingsFaces(h.started()).clipboard, [&] { return chosen; });
    const auto rows = excludedRows(pane);
    const std::size_t stored = h.settings->excludedApps().size();
    // Each application once, however many of its builds the list names, and none by a Mac's id.
    ASSERT_EQ(rows.size(), listedApplications(h.settings->excludedApps()).size());
    ASSERT_LT(rows.size(), stored);
    std::set<QString> names;
    for (const auto& [name, note] : rows) {
        // insert reports false in second when the name is already in the set, which is how a
        // repeated row is caught.
        EXPECT_TRUE(names.insert(name).second) << name.toStdString();
        EXPECT_FALSE(name.contains("com.apple") || note.contains("com.apple")) << name.toStdString();
    }
    // A password manager that is not installed is named by the known names, and says so.
    EXPECT_NE(std::find(rows.begin(), rows.end(), std::make_pair(QString("Bitwarden"), QString("Not installed here"))),
              rows.end());
    EXPECT_EQ(names.count("Keychain Access"), 0u);

    // A cancelled chooser changes nothing; a chosen application comes last, even twice.
    pane.addAppButton()->click();
    EXPECT_EQ(h.settings->excludedApps().size(), stored);
    chosen = "org.example.Notes";
    pane.addAppButton()->click();
    pane.addAppButton()->click();
    EXPECT_EQ(excludedRows(pane).back(), std::make_pair(QString("org.example.Notes"), QString("Not installed here")));
    // Both clicks added an entry for the same application, hence stored + 2.
    EXPECT_EQ(h.settings->excludedApps().size(), stored + 2);
    // One press takes out both entries of that application: the count falls from stored + 2 to
    // stored.
    removeButton(pane, "org.example.Notes")->click();
    EXPECT_EQ(h.settings->excludedApps().size(), stored);

    // An empty list leaves no application rows, but the button for adding one has to remain, or
    // the list could not be filled again.
    h.settings->setExcludedApps({});
    EXPECT_TRUE(excludedRows(pane).empty());
    EXPECT_TRUE(pane.addAppButton());
}

TEST(ClipboardActionsSection, ShowsOnlyWhatThereIsAndFollowsARunningPasteQueue) {
    // With the history and the links both off there is no action to offer, so the section starts
    // hidden.
    Hub h("clipboardHistoryEnabled=false\nhangCopiedLinks=false\n");
    auto& hub = h.started();
    QWidget window;
    // The window is the parent and deletes the section, so it must not be deleted here. The window
    // is declared after the hub and thus goes before it.
    auto* shown = new ClipboardActionsSection(settingsFaces(hub).clipboard, &window);
    ClipboardActionsSection& section = *shown;
    window.show();
    EXPECT_TRUE(section.isHidden());

    hub.pasteQueue()->start({PasteQueueItem::text("one"), PasteQueueItem::text("two"), PasteQueueItem::text("three")});
    ASSERT_TRUE(serveUntil([&] { return !section.isHidden(); }, 1500));
    EXPECT_FALSE(section.openButton());
    ASSERT_TRUE(section.stopButton());
    const auto* row = clipboardRowOf(section.stopButton());
    // Three items were queued and none has been pasted, so the queue stands at the first.
    EXPECT_EQ(row->titleLabel()->text(), "Stop Paste Queue (1 of 3)");
    EXPECT_FALSE(row->showsDivider());

    h.settings->setClipboardHistoryEnabled(true);
    section.refresh();
    // The buttons are fetched anew after refresh() and not through the row pointer taken before
    // it. The open action comes with a divider, since the stop row now follows it.
    ASSERT_TRUE(section.openButton());
    EXPECT_TRUE(clipboardRowOf(section.openButton())->showsDivider());

    section.stopButton()->click();
    // Ending the queue removes the stop button, but the open action is still offered, so the
    // section stays visible.
    EXPECT_TRUE(serveUntil([&] { return !section.stopButton(); }, 1500));
    EXPECT_FALSE(section.isHidden());
}
