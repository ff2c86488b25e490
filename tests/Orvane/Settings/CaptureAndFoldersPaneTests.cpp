// The Screenshots, Watched Folders and Tools panes over a running hub: what each shows follows the
// settings, the pickers write only their choices, and every change goes through the hub.
#include "Orvane/Hub/HubFixture.h"

#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Settings/Panes/AppActionsSection.h"
#include "Orvane/Settings/Panes/CapturePane.h"
#include "Orvane/Settings/Panes/CaptureToolsSection.h"
#include "Orvane/Settings/Panes/FoldersPane.h"
#include "Orvane/Settings/Panes/ToolsPane.h"
#include "Orvane/Settings/Window/SettingsView.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/CaptureTools/SelectionWindow.h"
#include "Orvane/Watch/WatchFeature.h"
#include "Orvane/Watch/WatchSettingsSection.h"
#include "Orvane/Tools/SegmentedPicker.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The rows of a section, top to bottom, as title and the text of their accessory (a button's
// label or a label's text).
std::vector<std::pair<QString, QString>> rowsOf(const QWidget& section) {
    std::vector<std::pair<QString, QString>> rows;
    for (const SettingsRow* row : section.findChildren<SettingsRow*>()) {
        // Stays empty for a row without an accessory or with one of another kind, such as a
        // switch.
        QString accessory;
        if (const auto* button = qobject_cast<const QPushButton*>(row->accessory())) accessory = button->text();
        if (const auto* label = qobject_cast<const QLabel*>(row->accessory())) accessory = label->text();
        rows.emplace_back(row->titleLabel()->text(), accessory);
    }
    return rows;
}

// Gives the button of the first row with exactly this title, or null if there is no such row or
// its accessory is no button. Callers click the result directly, so the title has to match the
// shown text.
QPushButton* buttonOfRow(const QWidget& section, const QString& title) {
    for (const SettingsRow* row : section.findChildren<SettingsRow*>())
        if (row->titleLabel()->text() == title) return qobject_cast<QPushButton*>(row->accessory());
    return nullptr;
}

} // namespace

TEST(CapturePane, TheBasketPickerShowsTheStoredDaysAndWritesOnlyItsChoices) {
    // No stored value shows the default of 7. The settings limit 45 to 30, which is a choice. 3 is
    // allowed but not offered, so the picker selects nothing and its text is empty, leaving the
    // stored value visible as unmatched.
    const std::pair<const char*, QString> cases[] = {
        {"", "7 days"}, {"basketDays=1\n", "1 day"}, {"basketDays=3\n", ""}, {"basketDays=45\n", "30 days"}};
    for (const auto& [ini, shown] : cases) {
        Hub h(ini);
        // The callback is the question asked before restoring; these cases never restore, so it
        // just says no.
        CapturePane pane(settingsFaces(h.started()).captures, [] { return false; });
        EXPECT_EQ(pane.basketPicker()->currentText(), shown) << ini;
    }
    Hub h("basketDays=3\n");
    CapturePane pane(settingsFaces(h.started()).captures, [] { return false; });
    QStringList choices;
    for (int i = 0; i < pane.basketPicker()->count(); ++i) choices << pane.basketPicker()->itemText(i);
    EXPECT_EQ(choices, (QStringList{"1 day", "7 days", "30 days"}));
    // Emits the signal a pick by the user raises; setCurrentIndex would not emit it. Index 2 is
    // "30 days", and only now does the stored 3 change.
    pane.basketPicker()->activated(2);
    EXPECT_EQ(h.settings->basketDays(), 30);
    EXPECT_EQ(pane.basketCount()->text(), "In the basket now: 0 images");
}

TEST(CapturePane, TheInboxBannerAndFolderFollowTheSettingsAndRestoreAsksFirst) {
    Hub h;
    auto& hub = h.started();
    bool answer = false;
    int asked = 0;
    // `answer` is captured by reference, so the test can switch from cancel to restore between
    // clicks on the same pane.
    CapturePane pane(settingsFaces(hub).captures, [&] {
        ++asked;
        return answer;
    });
    // isHidden and not isVisible, here and below: the pane is never shown, so isVisible would be
    // false for every child whatever the pane decided.
    EXPECT_TRUE(pane.banner()->isHidden());
    EXPECT_TRUE(pane.useOwnFolder()->isHidden());
    EXPECT_EQ(pane.folderPath()->text().toStdString(), h.directories.captures().string());

    hub.setInboxEnabled(true);
    EXPECT_FALSE(pane.banner()->isHidden());
    fs::create_directories(h.folder / "Shots");
    // The fixture returns this path in place of a folder dialog, so it has to be set before
    // chooseInboxFolder is called.
    h.nextChoice = h.folder / "Shots";
    hub.chooseInboxFolder();
    EXPECT_FALSE(pane.useOwnFolder()->isHidden());
    EXPECT_EQ(pane.folderPath()->text().toStdString(), (h.folder / "Shots").string());
    // The button is offered only while another folder is in use, so going back to the own folder
    // hides it again.
    pane.useOwnFolder()->click();
    EXPECT_TRUE(pane.useOwnFolder()->isHidden());

    // "Cancel" changes nothing; "Restore" gives the settings back and turns the Inbox off.
    pane.restoreButton()->click();
    // The question was asked once and answered with no, so the Inbox must still be on.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(h.settings->inboxEnabled());
    answer = true;
    pane.restoreButton()->click();
    EXPECT_FALSE(h.settings->inboxEnabled());
    EXPECT_TRUE(pane.banner()->isHidden());
    EXPECT_FALSE(h.makeInbox()->pointsAtCaptureFolder());
}

TEST(CapturePane, TurningRecordingsOnOrOffStartsTheFolderSourcesAfresh) {
    Hub h;
    auto& hub = h.started();
    CapturePane pane(settingsFaces(hub).captures, [] { return false; });
    // Found by its visible title; rewording the row makes the ASSERT below stop the test before a
    // null pointer is used.
    ToggleRow* recordings = nullptr;
    for (ToggleRow* row : pane.findChildren<ToggleRow*>())
        if (row->titleLabel()->text() == "Screen recordings hang on the strip too") recordings = row;
    ASSERT_TRUE(recordings);
    // Remembered after the start, because starting the hub may already have made sources. Only the
    // growth counts, not how many are made.
    const std::size_t before = h.madeSources.size();
    recordings->toggle()->click();
    EXPECT_FALSE(h.settings->recordingsOnStrip());
    EXPECT_GT(h.madeSources.size(), before);
}

TEST(CaptureToolsSection, StartOpensTheRegionSelectionAndACancelledOneWatchesNothing) {
    Hub h;
    auto& hub = h.started();
    CaptureToolsSection section(settingsFaces(hub).captures);
    EXPECT_EQ(section.watchRow()->titleLabel()->text(), "Watch a Screen Region…");
    EXPECT_EQ(section.watchButton()->text(), "Start…");
    EXPECT_TRUE(section.watchButton()->isEnabled());
    EXPECT_TRUE(section.stopAllButton()->isHidden());

    WatchFeature* watch = hub.watchFeature();
    ASSERT_TRUE(watch);
    section.watchButton()->click();
    ASSERT_TRUE(watch->selection());
    EXPECT_TRUE(watch->selection()->isVisible());
    // Ends the selection with neither of its two optional values, which is how a cancelled one is
    // reported.
    watch->finishSelection(std::nullopt, std::nullopt, QGuiApplication::primaryScreen());

    // Brings the section up to date before its label is read: with no session running, the button
    // has to offer a start again.
    section.refresh();
    EXPECT_EQ(watch->sessions().size(), 0u);
    EXPECT_EQ(section.watchButton()->text(), "Start…");
}

TEST(FoldersPane, AddFolderWaitsBelowThreeAndStopWatchingTakesAFolderOut) {
    Hub h;
    auto& hub = h.started();
    // The search for screenshot apps is replaced by an empty answer, so the result does not depend
    // on what is installed on the machine.
    FoldersPane pane(settingsFaces(hub).captures, [] { return std::vector<ScreenshotApp>{}; });
    const QString note =
        "Up to 3 folders, such as Flameshot's or an export folder. Removing a lantern never deletes the file there.";
    // With no folder watched, the note with its button is the only row; watched folders are listed
    // above it.
    EXPECT_EQ(rowsOf(*pane.folderSection()), (std::vector<std::pair<QString, QString>>{{note, "Add Folder…"}}));
    EXPECT_TRUE(pane.addFolderButton()->isEnabled());
    for (const char* name : {"One", "Two", "Three"}) {
        fs::create_directories(h.folder / name);
        hub.watchFolder(h.folder / name);
    }
    // Three folders and the note make four rows. At this limit the add button has to be disabled.
    ASSERT_EQ(rowsOf(*pane.folderSection()).size(), 4u);
    EXPECT_EQ(rowsOf(*pane.folderSection())[0], std::make_pair(QString("One"), QString("Stop Watching")));
    EXPECT_FALSE(pane.addFolderButton()->isEnabled());
    // Taking out the middle one shows that the right folder goes and the other two keep their
    // order; with two left, adding is possible again.
    buttonOfRow(*pane.folderSection(), "Two")->click();
    EXPECT_EQ(h.settings->watchedFolders(),
              (std::vector<std::string>{(h.folder / "One").string(), (h.folder / "Three").string()}));
    EXPECT_TRUE(pane.addFolderButton()->isEnabled());
}

// The real folder source under the hub: a watched folder deleted shows as missing, and once made
// again it is watched again, its row plain and a new picture in it hanging.
TEST(FoldersPane, AWatchedFolderDeletedShowsAsMissingAndIsWatchedAgainOnceMadeAgain) {
    Hub h;
    auto& hub = h.started();
    const fs::path shots = h.folder / "Shots";
    fs::create_directories(shots);
    hub.watchFolder(shots);
    FoldersPane pane(settingsFaces(hub).captures, [] { return std::vector<ScreenshotApp>{}; });
    // Looks the row up on each call, because the section may replace its rows when a folder's
    // state changes and a kept pointer would then dangle. "no row" makes a missing row readable in
    // the failure.
    const auto subtitle = [&] {
        for (const SettingsRow* row : pane.folderSection()->findChildren<SettingsRow*>())
            if (row->titleLabel()->text() == "Shots") return row->subtitleLabel()->text();
        return QString("no row");
    };
    const QString shown = subtitle();
    EXPECT_TRUE(shown.endsWith("Shots")) << shown.toStdString();

    fs::remove_all(shots);
    // The change arrives through the event loop, so serveUntil keeps it running until the
    // condition holds. ASSERT, because the later steps make no sense if it never does.
    ASSERT_TRUE(serveUntil([&] { return hub.isFolderMissing(shots); }));
    EXPECT_EQ(subtitle(), shown + " — missing; watched again once it is back");
    // A missing folder stays in the settings; otherwise there would be nothing to watch again once
    // it is back.
    EXPECT_EQ(h.settings->watchedFolders(), std::vector<std::string>{shots.string()});

    fs::create_directories(shots);
    ASSERT_TRUE(serveUntil([&] { return !hub.isFolderMissing(shots); }));
    EXPECT_EQ(subtitle(), shown);
    // Written only after the folder counts as present again, so the picture has to arrive through
    // the renewed watching.
    h.writeImage(shots, "back.png");
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
    EXPECT_EQ(hub.lanterns()[0].fileURL, shots / "back.png");
}

TEST(FoldersPane, ScreenshotAppsAreWatchedInOneClickAndOnlyTheSamePathCountsAsWatched) {
    Hub h;
    for (const char* name : {"Shottr", "Snagit", "Old1", "Old2"}) fs::create_directories(h.folder / name);
    // Stored before the hub starts, so it begins with three folders, the most it keeps. Snagit's
    // path ends in a slash, unlike the one the app reports below.
    h.settings->setWatchedFolders({(h.folder / "Old1").string(), (h.folder / "Old2").string(),
                                   (h.folder / "Snagit").string() + "/"});
    auto& hub = h.started();
    // Covers the three kinds of row: a folder not watched yet, one stored under a differently
    // written path, and an app whose folder is unknown.
    const std::vector<ScreenshotApp> apps{
        {"cc.ffitch.shottr", "Shottr", "/apps/shottr.desktop", h.folder / "Shottr"},
        {"com.TechSmith.Snagit2025", "Snagit 2025", "/apps/snagit.desktop", h.folder / "Snagit"},
        {"com.skitch.skitch", "Skitch", "/apps/skitch.desktop", std::nullopt},
    };
    QWidget window;
    // The window owns the pane and deletes it, so no delete follows here.
    auto* pane = new FoldersPane(settingsFaces(hub).captures, [apps] { return apps; }, &window);
    ScreenshotAppsSection& section = *pane->screenshotApps();
    // The search starts only when the pane is shown, and its answer comes later; before that the
    // section has to be empty.
    EXPECT_TRUE(section.findChildren<SettingsRow*>().isEmpty()) << "nothing before the search answers";
    window.show();
    ASSERT_TRUE(serveUntil([&] { return section.apps().size() == 3; }));
    using Rows = std::vector<std::pair<QString, QString>>;
    // A trailing slash is another path.
    EXPECT_EQ(rowsOf(section), (Rows{{"Shottr", "Watch"}, {"Snagit 2025", "Watch"}, {"Skitch", "Choose Its Folder…"}}));

    // At three folders "Watch" drops the oldest and adds the app's folder last.
    buttonOfRow(section, "Shottr")->click();
    // Old1, the first in the list, made room, and the other two moved up in their order.
    EXPECT_EQ(h.settings->watchedFolders(),
              (std::vector<std::string>{(h.folder / "Old2").string(), (h.folder / "Snagit").string() + "/",
                                        (h.folder / "Shottr").string()}));
    // The replaced rows go once the click is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Before the deferred deletes were delivered, findChildren could still return the old row with
    // its "Watch" button.
    EXPECT_EQ(rowsOf(section)[0], std::make_pair(QString("Shottr"), QString("Watched")));

    // Skitch reports no folder, so its button asks for one; the chosen folder then goes to the end
    // of the list like any other.
    h.nextChoice = h.folder / "Old1";
    buttonOfRow(section, "Skitch")->click();
    EXPECT_EQ(h.settings->watchedFolders().back(), (h.folder / "Old1").string());
    EXPECT_EQ(h.prompts.back(), "Watch");
}

TEST(ToolsPane, SixSectionsStandInTheirOrderAndNoneIsMissing) {
    Hub h;
    ToolsPane pane(toolsSections(h.started()));
    QStringList titles;
    for (QWidget* section : pane.sections()) {
        // A section without a title adds an empty text to the list, so the comparison fails in its
        // place instead of shifting the rest.
        const auto* title = section->findChild<QLabel*>("SectionTitle");
        titles << (title ? title->text() : QString());
    }
    EXPECT_EQ(titles, (QStringList{"Brand kit", "Ask your captures", "Secret shield", "Translation",
                                   "Where captures were taken", "Watched regions"}));
    // A section that stands in for an absent one would still have its title, so the placeholder
    // text has to be ruled out separately.
    for (QWidget* section : pane.sections())
        for (const QLabel* label : section->findChildren<QLabel*>())
            EXPECT_NE(label->text(), "Not available in this build");
}

TEST(ToolsPane, ASearchForASectionsTitleScrollsTheSettingsWindowToIt) {
    Hub h;
    SettingsView view(SettingsPane::general, settingsPaneMaker(h.started()));
    view.resize(760, 520);
    view.show();
    auto* detail = view.findChild<QScrollArea*>();
    ASSERT_TRUE(detail);
    // Each title found, wherever its section stands in the pane: below the pane's own heading
    // and the intelligence settings above it.
    for (const QString& wanted : {QString("Brand kit"), QString("Watched regions"), QString("brand KIT")}) {
        view.searchField()->setText(wanted);
        // Lets the search, the switch of pane and the scrolling take effect before positions are
        // measured.
        QApplication::processEvents();
        ASSERT_EQ(view.pane(), SettingsPane::tools) << wanted.toStdString();
        // Searched again on each pass, because the pane shown may have been built anew. The third
        // pass repeats the first title in other letter case after the view went elsewhere, so it
        // has to scroll back.
        const QLabel* title = nullptr;
        for (const QLabel* label : view.detail()->findChildren<QLabel*>("SectionTitle"))
            if (label->text().compare(wanted, Qt::CaseInsensitive) == 0) title = label;
        ASSERT_TRUE(title) << wanted.toStdString();
        // The title's place in the coordinates of the visible part; contains() demands that all of
        // it is in view, not just an edge.
        const QRect shown(title->mapTo(detail->viewport(), QPoint(0, 0)), title->size());
        EXPECT_TRUE(detail->viewport()->rect().contains(shown)) << wanted.toStdString() << " at " << shown.y();
    }
}

TEST(WatchSettingsSection, ARateOutsideTheChoicesShowsAsOneAndEachPickOrOutsideChangeFollows) {
    Hub h;
    h.started();
    // 3 lies within the allowed 1 to 5, so the settings keep it, but the picker offers only 1, 2
    // and 5.
    h.settings->setWatchFramesPerSecond(3);
    WatchSettingsSection section(*h.settings);
    const auto segments = section.picker()->findChildren<QPushButton*>();
    ASSERT_EQ(segments.size(), 3);
    // The three labels joined: "1", "2" and "5", in that order.
    EXPECT_EQ(segments[0]->text() + segments[1]->text() + segments[2]->text(), "125");
    EXPECT_TRUE(segments[0]->isChecked()) << "a stored 3 shows as 1";

    segments[2]->click();
    EXPECT_EQ(h.settings->watchFramesPerSecond(), 5);
    // The pick has to reach the stored key as well, not only the settings object in memory.
    EXPECT_EQ(h.defaults->value("watchFramesPerSecond").toInt(), 5);
    // Changed behind the section's back; the picker has to follow the setting's signal and check
    // the segment for 2.
    h.settings->setWatchFramesPerSecond(2);
    EXPECT_TRUE(segments[1]->isChecked());
}

TEST(AppActionsSection, ItsButtonsCheckForUpdatesAndQuit) {
    ensureApplication();
    std::vector<std::string> done;
    // The first callback belongs to the check and the second to quitting. Here both only note
    // their name, so clicking Quit leaves the test running and the order shows that the two are
    // not swapped.
    AppActionsSection section({[&] { done.push_back("check"); }, [&] { done.push_back("quit"); }});
    section.checkButton()->click();
    section.quitButton()->click();
    EXPECT_EQ(done, (std::vector<std::string>{"check", "quit"}));
    EXPECT_EQ(rowsOf(section), (std::vector<std::pair<QString, QString>>{{"Check for Updates…", "Check Now"},
                                                                          {"Quit Orvane", "Quit"}}));
}
