/*
 * Exercises the tray item and its menu against a fake hub that holds plain state and records the
 * calls made on it as strings. A test sets hub state or settings, has the controller rebuild its
 * menu or refresh its button, then reads items by title or triggers them and compares the recorded
 * calls in order. Rebuilding by hand leaves no call behind, while emitting aboutToShow also counts
 * as a click on the item. Items are looked up through the whole menu tree, so a choice in a
 * submenu is triggered by its title alone.
 */
#include "Orvane/App/StatusItemController.h"

#include "FakeStatusMenuHub.h"
#include "Orvane/App/Updater.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "OrvaneCore/Input/KeyCombo.h"
#include "OrvaneSystem/GuiApplication.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

using namespace orvane;
using orvane::testing::FakeStatusMenuHub;

namespace {

// An item's text is its title, then optionally a tab and a value, with "&&" standing for a literal
// ampersand in Qt menus. "Keep on Strip\t50" gives "Keep on Strip" here and "50" from value().
QString plain(const QAction* item) { return item->text().section('\t', 0, 0).replace("&&", "&"); }
// Without a tab there is no second section and the result is empty.
QString value(const QAction* item) { return item->text().section('\t', 1).replace("&&", "&"); }

// The titles of a menu's items, separators as "-".
QStringList titles(const QMenu& menu) {
    QStringList out;
    for (const QAction* item : menu.actions()) out << (item->isSeparator() ? QString("-") : plain(item));
    return out;
}

// Searches depth first and returns the first match, testing an item before its submenu. Titles
// must match whole, so "Strip" does not find "Strips". A title used twice yields the earlier one.
QAction* find(const QMenu& menu, const QString& title) {
    for (QAction* item : menu.actions()) {
        if (plain(item) == title) return item;
        if (item->menu())
            if (QAction* inner = find(*item->menu(), title)) return inner;
    }
    return nullptr;
}

// Readable in a failure message.
std::string joined(const QStringList& list) { return list.join(" | ").toStdString(); }

QMenu& submenu(const QMenu& menu, const QString& title) {
    QAction* item = find(menu, title);
    // A reference cannot stand for "not found", so this throws, and GoogleTest reports the
    // exception as a failure of the running test.
    if (!item || !item->menu()) throw std::runtime_error("no submenu " + title.toStdString());
    return *item->menu();
}

class StatusItem : public ::testing::Test {
protected:
    void TearDown() override {
        // Open alerts are reached through a static list and would outlast the test that raised
        // them. The loop walks a copy because pressing a button may change that list.
        for (NonModalAlert* alert : std::vector<NonModalAlert*>(NonModalAlert::open())) alert->press(0);
    }

    // Unlike emitting aboutToShow, this records no "revealFromMenuBar", so tests can compare
    // hub->calls without it.
    QMenu& rebuilt() {
        controller.rebuildMenu();
        return controller.menu();
    }
    void choose(const QString& title) {
        QAction* item = find(controller.menu(), title);
        // A failed ASSERT returns from this helper only. The calling test carries on and may then
        // report further mismatches.
        ASSERT_NE(item, nullptr) << title.toStdString();
        item->trigger();
    }

    // Before the controller: its menu is a widget.
    bool application_ = (test::ensureGuiApplication(), true);
    // Declared before the controller, which is constructed from it, and so destroyed after it. The
    // last test resets this pointer and expects the controller to notice, so the controller must
    // not keep the hub alive itself.
    std::shared_ptr<FakeStatusMenuHub> hub = std::make_shared<FakeStatusMenuHub>();
    StatusItemController controller{hub};
};

} // namespace

TEST_F(StatusItem, TheTooltipCountsTheStripAndTheGlyphCarriesADotWhileCopiedImagesHang) {
    EXPECT_EQ(controller.statusItem().toolTip(), "The strip is empty");
    hub->lanterns = 3;
    controller.refreshButton();
    EXPECT_EQ(controller.statusItem().toolTip(), "3 images on the strip");

    // value(0) gives an invalid size for an icon without pixmaps, where indexing would be out of
    // range.
    const auto size = [](const QIcon& icon) { return icon.availableSizes().value(0); };
    // The first argument adds the dot and widens the glyph from 16 to 18, the second dims it, and
    // the third is the pixel scale.
    EXPECT_EQ(size(StatusItemController::glyph(false, false, 1)), QSize(16, 16));
    EXPECT_EQ(size(StatusItemController::glyph(true, false, 1)), QSize(18, 16));
    hub->settings().setHangCopiedImages(true);
    controller.refreshButton();
    EXPECT_EQ(controller.statusItem().icon().availableSizes().value(0), QSize(36, 32)) << "18 by 16 at twice the pixels";

    // The dot sits in the top-right corner; an empty strip dims the glyph.
    const QImage dotted = StatusItemController::glyph(true, false, 1).pixmap(QSize(18, 16)).toImage();
    // Alpha runs to 255, so a bound of 200 leaves room for a softened edge. The same pixel must be
    // fully clear without the dot, which ties the opacity to the dot.
    EXPECT_GT(qAlpha(dotted.pixel(15, 2)), 200);
    EXPECT_EQ(qAlpha(StatusItemController::glyph(false, false, 1).pixmap(QSize(16, 16)).toImage().pixel(15, 2)), 0);
    const QImage bright = StatusItemController::glyph(false, false, 1).pixmap(QSize(16, 16)).toImage();
    const QImage dimmed = StatusItemController::glyph(false, true, 1).pixmap(QSize(16, 16)).toImage();
    // Compares one pixel of the same shape in both states, so the test does not fix how strong the
    // dimming is.
    EXPECT_LT(qAlpha(dimmed.pixel(8, 14)), qAlpha(bright.pixel(8, 14)));
}

TEST_F(StatusItem, TheMenuIsBuiltBeforeItFirstOpensForAHostThatReadsItEarly) {
    // Nothing opened it yet: a desktop's host reading the menu now finds it whole.
    const QStringList before = titles(controller.menu());
    // A loose bound, because the exact list depends on settings this test leaves alone. The next
    // test sets them and checks the full list.
    EXPECT_GT(before.size(), 30) << joined(before);
    EXPECT_EQ(before.back(), "Quit Orvane");
    EXPECT_TRUE(hub->calls.empty()) << "building it is no click on the item";
    hub->shown = true;
    // Emitting the signal by hand runs the controller's handler without popping a menu up. Index 1
    // is the item just below the "Strip" header.
    emit controller.menu().aboutToShow();
    EXPECT_EQ(plain(controller.menu().actions()[1]), "Hide Strip") << "opening it makes it current";
}

TEST_F(StatusItem, TheMenuHoldsItsSectionsInOrderAndOpeningItRebuildsItAndCountsAsAMenuBarClick) {
    // With both settings off the menu has no "Clipboard History" item, which the exact list below
    // relies on.
    hub->settings().setClipboardHistoryEnabled(false);
    hub->settings().setHangCopiedLinks(false);
    emit controller.menu().aboutToShow();
    EXPECT_EQ(joined(titles(controller.menu())), joined(QStringList({"Strip", "Show Strip", "Search the Strip…", "Put Back", "Remove All", "Basket…", "-",
                           "Screenshots", "Keep Screenshots", "Open Captures Folder", "Watch More Folders",
                           "Copy Each New Screenshot", "Scrolling Capture…", "-", "Hang What You Copy", "Images", "Text",
                           "Links", "-", "Privacy", "Veil Captures", "Wipe Everything", "-", "How the Strip Behaves",
                           "Drop Strip When", "Keep on Strip", "Lantern Size", "Strips", "Shortcut", "Zoom on Hover",
                           "Take Off After Dragging Into an App", "Sound", "-", "Open at Login", "Check for Updates…",
                           "Roadmap & Ideas…", "Report a Problem…", "Settings…", "About Orvane", "-", "Quit Orvane"})));
    EXPECT_EQ(hub->calls, std::vector<std::string>{"revealFromMenuBar"});
    EXPECT_FALSE(find(controller.menu(), "Strip")->isEnabled()) << "a header is a label";
    EXPECT_EQ(find(controller.menu(), "Quit Orvane")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(find(controller.menu(), "Settings…")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));

    hub->shown = true;
    hub->putBackPossible = true;
    hub->snoozed = true;
    hub->featureItems = {"River", "Watched Regions"};
    // The second opening must pick up the state set above rather than show the items built by the
    // first.
    emit controller.menu().aboutToShow();
    EXPECT_EQ(plain(controller.menu().actions()[1]), "Hide Strip");
    EXPECT_TRUE(find(controller.menu(), "Put Back")->isEnabled());
    // The first section fills indexes 0 to 5, from "Strip" to "Basket…", so "Snoozed" takes index
    // 6, where the separator stood before.
    EXPECT_EQ(plain(controller.menu().actions()[6]), "Snoozed");
    const QStringList all = titles(controller.menu());
    EXPECT_EQ(joined(all.mid(all.indexOf("Scrolling Capture…"), 3)), "Scrolling Capture… | River | Watched Regions");
}

TEST_F(StatusItem, StripItemsCarryTheStoredShortcutsAndSearchEndsAnOpenSearch) {
    hub->settings().setToggleShortcut(KeyCombo::defaultToggle);
    hub->settings().setSearchShortcut(std::nullopt);
    QMenu& menu = rebuilt();
    EXPECT_EQ(find(menu, "Show Strip")->shortcut(), keySequence(KeyCombo::defaultToggle));
    EXPECT_TRUE(find(menu, "Search the Strip…")->shortcut().isEmpty());
    EXPECT_EQ(value(find(menu, "Shortcut")), "Ctrl+Alt+L");
    EXPECT_FALSE(find(menu, "Put Back")->isEnabled());

    choose("Search the Strip…");
    // The menu is not rebuilt between the two choices, yet the same item must begin a search first
    // and end it now. The hub's state therefore has to be read at the click.
    hub->shown = true;
    hub->searching = true;
    choose("Search the Strip…");
    choose("Remove All");
    choose("Basket…");
    // The comparison is exact, including the trailing space in "showBasket ".
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"beginSearch", "endSearch", "removeAll", "showBasket "}));

    hub->settings().setToggleShortcut(std::nullopt);
    rebuilt();
    EXPECT_TRUE(find(controller.menu(), "Hide Strip")->shortcut().isEmpty());
    EXPECT_EQ(value(find(controller.menu(), "Shortcut")), "") << "no combination, no value";
    hub->calls.clear();
    // The shortcut is already unset here, but the item is still offered and still asks for the hot
    // keys to be registered again.
    choose("Remove Shortcut");
    EXPECT_FALSE(hub->settings().toggleShortcut());
    EXPECT_EQ(hub->calls, std::vector<std::string>{"registerHotKeys"});
}

TEST_F(StatusItem, KeepOnStripShowsItsValueAndChecksTheChoiceInForce) {
    struct Case {
        std::int64_t capacity;
        QString value;
        QString checked;
    };
    // Capacity 0 stands for "Fit Screen". A stored 30 is not among the offered choices, so the
    // parent item shows "30" while nothing in the submenu is checked and checked stays empty.
    for (const Case& c : {Case{0, "Fit Screen", "Fit Screen"}, Case{50, "50", "50"}, Case{30, "30", ""}}) {
        hub->settings().setCapacity(c.capacity);
        QMenu& keep = submenu(rebuilt(), "Keep on Strip");
        EXPECT_EQ(value(find(controller.menu(), "Keep on Strip")), c.value);
        EXPECT_EQ(joined(titles(keep)), joined(QStringList({"Fit Screen", "25", "50", "100"})));
        QString checked;
        for (const QAction* item : keep.actions())
            if (item->isChecked()) checked = plain(item);
        EXPECT_EQ(checked, c.checked) << c.capacity;
    }
    hub->calls.clear();
    choose("100");
    EXPECT_EQ(hub->settings().capacity(), 100);
    choose("Fit Screen");
    EXPECT_EQ(hub->settings().capacity(), 0);
    // Each choice must both store its capacity and reload the lanterns, hence two identical calls.
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"reloadLanterns", "reloadLanterns"}));
}

TEST_F(StatusItem, BehaviourTogglesFlipTheirSettingsAndTheRevealHearsOfTheFirstThree) {
    // Known starting values make each flip visible in its own direction: true to false, false to
    // true, and true to false.
    hub->settings().setRevealOnHover(true);
    hub->settings().setSwipeFromMenuBar(false);
    hub->settings().setZoomOnHover(true);
    QMenu& menu = rebuilt();
    EXPECT_EQ(joined(titles(submenu(menu, "Drop Strip When"))), joined(QStringList({"Pointing at the Top of the Screen", "A Capture Arrives", "Even Over Full-Screen Apps",
                           "Swiping Down From the Top of the Screen"})));
    EXPECT_TRUE(find(menu, "Pointing at the Top of the Screen")->isChecked());
    choose("Pointing at the Top of the Screen");
    choose("Swiping Down From the Top of the Screen");
    choose("Zoom on Hover");
    choose("Large");
    EXPECT_FALSE(hub->settings().revealOnHover());
    EXPECT_TRUE(hub->settings().swipeFromMenuBar());
    EXPECT_FALSE(hub->settings().zoomOnHover());
    EXPECT_EQ(hub->settings().lanternSize(), LanternSize::large);
    // Four choices leave three calls. The swipe item, fourth in its submenu, changes its setting
    // without telling the reveal.
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"applyRevealSettings", "hoverZoom off", "applyAppearance"}));

    rebuilt();
    EXPECT_EQ(value(find(controller.menu(), "Lantern Size")), "Large");
    EXPECT_EQ(joined(titles(submenu(controller.menu(), "Strips"))), joined(QStringList({"Main Strip", "-", "New Strip…", "Manage Strips…"})));
    EXPECT_TRUE(find(controller.menu(), "Main Strip")->isChecked());
}

TEST_F(StatusItem, WatchMoreFoldersListsAStopItemPerFolderAndStopsAddingAtThree) {
    EXPECT_EQ(joined(titles(submenu(rebuilt(), "Watch More Folders"))), joined(QStringList({"Add Folder…"})));
    EXPECT_TRUE(find(controller.menu(), "Add Folder…")->isEnabled());

    // The items show the last part of each path, so "/home/me/Shots" becomes "Shots". The root has
    // no such part and shows as "/". The ampersand checks that titles are escaped, since an
    // unescaped one would mark a shortcut letter.
    hub->settings().setWatchedFolders({"/home/me/Shots", "/gone/Old & New", "/"});
    QMenu& folders = submenu(rebuilt(), "Watch More Folders");
    EXPECT_EQ(joined(titles(folders)), joined(QStringList({"Stop Watching “Shots”", "Stop Watching “Old & New”", "Stop Watching “/”",
                                            "-", "Add Folder…"})));
    // At three folders the item stays in the menu but is disabled.
    EXPECT_FALSE(find(folders, "Add Folder…")->isEnabled());
    choose("Stop Watching “Old & New”");
    // The title holds only the folder's name, yet the call must carry its full path.
    EXPECT_EQ(hub->calls, std::vector<std::string>{"unwatch /gone/Old & New"});
}

TEST_F(StatusItem, KeepScreenshotsAndTheCapturesFolderFollowTheInbox) {
    QMenu& menu = rebuilt();
    EXPECT_FALSE(find(menu, "Keep Screenshots")->isChecked());
    EXPECT_EQ(find(menu, "Keep Screenshots")->toolTip(), "Captures appear at once and stay in Orvane's own folder, not the screenshots folder");
    choose("Open Captures Folder");
    choose("Keep Screenshots");
    // Choosing "Keep Screenshots" is recorded by the fake as "inbox on". The setting is put in
    // place here by hand so that the second half starts with the inbox enabled.
    hub->settings().setInboxEnabled(true);
    rebuilt();
    choose("Open Captures Folder");
    choose("Keep Screenshots");
    choose("Copy Each New Screenshot");
    // The same folder item opens "/screenshots" before the setting is on and "/captures" after.
    // Copying new screenshots only changes a setting, so it adds no call.
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"open /screenshots", "inbox on", "open /captures", "inbox off"}));
    EXPECT_TRUE(hub->settings().copyNewScreenshots());
}

TEST_F(StatusItem, CopiedTextTogglesSendTheStripBackToImagesWhenNothingOffersText) {
    hub->settings().setClipboardHistoryEnabled(false);
    hub->settings().setHangCopiedLinks(false);
    EXPECT_EQ(find(rebuilt(), "Clipboard History"), nullptr);

    hub->settings().setClipboardHistoryEnabled(true);
    hub->settings().setClipboardShortcut(KeyCombo::defaultClipboard);
    QMenu& menu = rebuilt();
    EXPECT_EQ(find(menu, "Clipboard History")->shortcut(), keySequence(KeyCombo::defaultClipboard));
    EXPECT_TRUE(find(menu, "Text")->isChecked());
    choose("Clipboard History");
    // The order matters: the strip switches to the clipboard before the search begins.
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"mode clipboard", "beginSearch"}));

    hub->calls.clear();
    // Copied links are still off, so unticking "Text" leaves nothing that offers text. The strip
    // has to return to images before the watcher and the overlay are updated.
    choose("Text");
    EXPECT_FALSE(hub->settings().clipboardHistoryEnabled());
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"mode images", "updateClipboardWatcher", "configureStripOverlay"}));
    EXPECT_EQ(find(rebuilt(), "Clipboard History"), nullptr);
}

TEST_F(StatusItem, PrivacyOffersUnlockWhileLockedLockNowWhileTheLockIsOnAndNeitherOtherwise) {
    struct Case {
        bool locked, enabled;
        QStringList items;
    };
    for (const Case& c : {Case{false, true, {"Veil Captures", "Lock Orvane Now", "Wipe Everything"}},
                          Case{true, true, {"Veil Captures", "Unlock Orvane…", "Wipe Everything"}},
                          Case{false, false, {"Veil Captures", "Wipe Everything"}}}) {
        hub->locked = c.locked;
        hub->lockEnabled = c.enabled;
        const QStringList all = titles(rebuilt());
        // A missing header gives indexOf -1 and so a start of 0, which fails the comparison
        // because the menu opens with "Strip". An extra lock item would push "Wipe Everything" out
        // of the compared range and fail too.
        const auto from = all.indexOf("Privacy") + 1;
        EXPECT_EQ(joined(all.mid(from, c.items.size())), joined(c.items));
    }
    hub->calls.clear();
    choose("Wipe Everything");
    // With a wipe already pending, choosing it again must not reach the hub, so only one "wipe" is
    // recorded.
    hub->pendingWipe = true;
    choose("Wipe Everything");
    choose("Veil Captures");
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"wipe", "toggleVeil"})) << "a pending wipe keeps its undo time";
}

TEST_F(StatusItem, ApplicationItemsReachTheirPanesAndCheckForUpdatesSaysNoFeedIsSetUp) {
    hub->openAtLogin = true;
    EXPECT_TRUE(find(rebuilt(), "Open at Login")->isChecked());
    // "Change…" and "Manage Strips…" sit in submenus and are found by the recursive search.
    // "Manage Strips…" and "Settings…" both lead to the strip pane.
    for (const char* title : {"Open at Login", "Roadmap & Ideas…", "Settings…", "About Orvane", "Change…",
                              "Manage Strips…", "Quit Orvane"})
        choose(title);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"setOpenAtLogin", "showSettings roadmap", "showSettings strip",
                                                    "showSettings about", "showSettings shortcuts",
                                                    "showSettings strip", "quit"}));

    // The alert text below applies only while no feed is set up, so the test stops here otherwise.
    ASSERT_FALSE(Updater::isFeedReady());
    Updater::shared().checkForUpdates();
    // Stops the test unless exactly one alert is open, which keeps the [0] accesses below in
    // range. TearDown closes the alert.
    ASSERT_EQ(NonModalAlert::open().size(), 1u);
    EXPECT_EQ(NonModalAlert::open()[0]->box().text(), "Updates are not set up in this build yet.");
    EXPECT_TRUE(NonModalAlert::open()[0]->box().informativeText().isEmpty());
}

TEST_F(StatusItem, WithTheHubGoneTheMenuKeepsWhatItHadAndTheButtonShowsAnEmptyStrip) {
    hub->lanterns = 2;
    controller.refreshButton();
    const QStringList before = titles(rebuilt());
    // Drops the fixture's reference, after which the controller is expected to find no hub.
    // Opening the menu must then leave its old items in place instead of clearing them.
    hub.reset();
    emit controller.menu().aboutToShow();
    EXPECT_EQ(joined(titles(controller.menu())), joined(before));
    controller.refreshButton();
    // The button does not keep its last count: the 2 images shown before must give way to the
    // empty text.
    EXPECT_EQ(controller.statusItem().toolTip(), "The strip is empty");
    choose("Show Strip"); // nothing to reach: nothing happens
}
