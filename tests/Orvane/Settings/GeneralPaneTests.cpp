// The General pane over a running hub: each switch ends showing what is really in force, the
// placement picker reads any stored text, and the Focus button says it cannot help here.
#include "Orvane/Settings/Panes/GeneralPane.h"

#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "cloud/Account/CloudAccount.h"
#include "cloud/Lanterns/CloudLanterns.h"
#include "cloud/Database/MemoryCloudDatabase.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <tuple>

using namespace orvane;
using namespace orvane::testing;

TEST(GeneralPane, TheLoginSwitchShowsTheItemAsItIsAfterEveryFlip) {
    Hub h;
    AppController& hub = h.started();
    // item plays the system's login item and installed the place the application runs from. The
    // lambdas below hold both by reference, so the test can change the world under the pane.
    bool item = false, installed = false;
    int flips = 0;
    // Outside an installed place the flip only explains itself while the item is off.
    hub.setLoginSwitch({[&] { return item; },
                        [&] {
                            ++flips;
                            // With both false a flip changes nothing; with installed true, item
                            // goes from false to true and back. An item that is on can be switched
                            // off whatever installed says.
                            if (item || installed) item = !item;
                        }});
    GeneralPane pane(&settingsFaces(hub).general);
    SwitchToggle* toggle = pane.loginRow()->toggle();
    EXPECT_FALSE(toggle->isChecked());
    // A click checks the toggle by itself. As the item stays off here, the pane has to read it
    // again after the flip and put the toggle back.
    toggle->click();
    EXPECT_EQ(flips, 1);
    EXPECT_FALSE(toggle->isChecked()) << "the alert case leaves it off";
    installed = true;
    toggle->click();
    EXPECT_TRUE(toggle->isChecked());
    toggle->click();
    EXPECT_FALSE(toggle->isChecked());
    // Changed elsewhere, it shows the next time the pane is shown.
    item = true;
    // Setting the variable notifies nobody, so the toggle can learn of it only by the pane reading
    // the item again when it is shown.
    pane.show();
    EXPECT_TRUE(toggle->isChecked());
}

TEST(GeneralPane, SyncWithoutACloudFolderIsStoredThenTurnedBackOffWithItsReason) {
    Hub h;
    AppController& hub = h.started();
    GeneralPane pane(&settingsFaces(hub).general);
    SwitchToggle* toggle = pane.cloudRow()->toggle();
    toggle->click();
    // The results are read straight after the click, without serving events: the setting, the
    // toggle and the alert must all be settled by the time click() returns. The list comparison
    // also requires that there was exactly one alert.
    EXPECT_FALSE(h.settings->iCloudSyncEnabled());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(h.alerts, (std::vector<std::string>{
                            "Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again."}));
}

// The folder is what the alerts of sync and shared strips send the user to choose: the row shows
// the one in force, and a choice inside the home folder is kept relative to it.
TEST(GeneralPane, TheCloudFolderRowShowsTheFolderInForceAndStoresTheOneChosen) {
    Hub h;
    HubServices services = h.services();
    // The scratch folder plays the home folder, so the "~" forms below can be foretold and the
    // real home is not involved. This needs changed services, hence a hub built by hand, which is
    // not started here.
    services.homeFolder = h.folder.path();
    h.hub = std::make_unique<AppController>(*h.settings, std::move(services));
    GeneralPane pane(&settingsFaces(*h.hub).general);
    const auto shown = [&] { return pane.cloudFolderRow()->subtitleLabel()->text(); };
    EXPECT_EQ(shown(), (h.folder / "Orvane Cloud").string().c_str()) << "the default, in the home folder";
    QString answer, started;
    pane.setFolderPicker([&](QWidget*, const QString& start) {
        started = start;
        return answer;
    });
    // A sibling of the home folder, so its path cannot be written with "~" and must be stored in
    // full.
    const fs::path outside = fs::path(h.folder.path()).parent_path() / "Elsewhere";
    // Each entry holds the folder picked, the text stored and the text shown. Sync/Orvane under
    // the home folder is stored as "~/Sync/Orvane" yet shown in full, and the home folder itself
    // becomes "~". The order matters: the cancelled last entry expects what the one before it
    // left.
    const std::vector<std::tuple<QString, std::string, QString>> choices{
        {QString::fromStdString((h.folder / "Sync" / "Orvane").string()), "~/Sync/Orvane",
         QString::fromStdString((h.folder / "Sync" / "Orvane").string())},
        {QString::fromStdString(h.folder.path().string()), "~", QString::fromStdString(h.folder.path().string())},
        {QString::fromStdString(outside.string()), outside.string(), QString::fromStdString(outside.string())},
        {QString(), outside.string(), QString::fromStdString(outside.string())}, // cancelled: nothing changes
    };
    for (const auto& [chosen, stored, row] : choices) {
        answer = chosen;
        pane.cloudFolderButton()->click();
        EXPECT_EQ(h.settings->cloudFolder(), stored) << chosen.toStdString();
        EXPECT_EQ(shown(), row) << chosen.toStdString();
    }
    // started dates from the last, cancelled click. By then the folder outside the home was in
    // force, so that is where the dialog had to open.
    EXPECT_EQ(started, QString::fromStdString(outside.string())) << "the dialog opens at the folder in force";
    // A path that is neither absolute nor under "~" is not taken as a folder: the row reads as if
    // none were chosen. The row follows the setting even though it was changed without the button.
    h.settings->setCloudFolder("relative/folder");
    EXPECT_EQ(shown(), "None chosen: sync and shared strips are off.");
}

TEST(GeneralPane, ThePlacementPickerReadsAnyStoredTextAndWritesItsChoice) {
    // An absent value and the unknown "aside" both show the first choice, so an unreadable setting
    // leaves the picker with a marked item.
    for (const auto& [stored, shown] : std::vector<std::pair<std::string, QString>>{
             {"", "At the start"}, {"pinnedPlacement=inPlace\n", "Where they were"}, {"pinnedPlacement=aside\n", "At the start"}}) {
        Hub h(stored);
        GeneralPane pane(&settingsFaces(h.started()).general);
        EXPECT_EQ(pane.placementPicker()->currentText(), shown) << stored;
    }
    Hub h;
    GeneralPane pane(&settingsFaces(h.started()).general);
    QComboBox* picker = pane.placementPicker();
    // Setting the index in code does not emit activated, so the two lines together imitate a
    // user's choice: first the item changes, then the signal is raised by hand.
    picker->setCurrentIndex(1);
    emit picker->activated(1);
    EXPECT_EQ(h.settings->pinnedPlacement(), PinnedPlacement::inPlace);
    // The raw text is checked as well as the typed value, since other readings of the profile
    // depend on that exact word.
    h.defaults->sync();
    EXPECT_EQ(h.defaults->value("pinnedPlacement").toString(), "inPlace");
}

TEST(GeneralPane, RowsStoreTheirSettingsAndTheQuietModeRowCopiesTheCommandThatTurnsItOn) {
    Hub h;
    GeneralPane pane(&settingsFaces(h.started()).general);
    EXPECT_TRUE(pane.soundRow()->toggle()->isChecked());
    pane.soundRow()->toggle()->click();
    pane.updatesRow()->toggle()->click();
    // The two settings are joined with "or" inside EXPECT_FALSE, so both must be off for this to
    // pass.
    EXPECT_FALSE(h.settings->soundEnabled() || h.settings->checkForUpdates());
    EXPECT_TRUE(pane.focusButton()->isEnabled());
    EXPECT_EQ(pane.focusButton()->text(), "Copy Command");
    pane.focusButton()->click();
    // The adjacent literals form one line of text, and the clipboard must equal it exactly,
    // including the spaces where the pieces meet.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "gdbus call --session --dest app.orvane.Orvane --object-path /app/orvane/Orvane "
              "--method app.orvane.Orvane.Intents.SetFocusFilter true true");
    EXPECT_TRUE(pane.updatesRow()->subtitleLabel()->text().endsWith("Nothing about you is sent."));
}

// No X11 window can keep out of what another program reads of the screen: the row is off and
// cannot be turned on, whatever is stored, and says why and what covers captures instead.
TEST(GeneralPane, HidingFromScreenSharingIsUnavailableHereAndSaysWhatProtectsInstead) {
    // The setting is stored as on, to show that even a stored wish does not bring a switch into
    // the row.
    Hub h("hideFromScreenSharing=true\n");
    GeneralPane pane(&settingsFaces(h.started()).general);
    SettingsRow* row = pane.screenSharingRow();
    // No switch that could never turn on.
    EXPECT_EQ(row->accessory(), nullptr);
    // The accessory is one place for a switch; searching the children also finds one put elsewhere
    // in the row.
    EXPECT_TRUE(row->findChildren<SwitchToggle*>().empty());
    const QString reason = row->subtitleLabel()->text();
    EXPECT_TRUE(reason.startsWith("Not available on this desktop")) << reason.toStdString();
    EXPECT_TRUE(reason.contains("“Veil captures until pointed at”")) << reason.toStdString();
    EXPECT_FALSE(reason.contains("macOS")) << reason.toStdString();
}

TEST(GeneralPane, JoiningThePinsInTheFolderOffersThePeopleThereAndSaysWhichItJoined) {
    const std::string device = "B0DE0000-0000-4000-8000-00000000000B";
    // The user and device ids are fixed beforehand and repeated in the account's identity below,
    // so the test can tell this computer's own id from the ones it may join.
    Hub h("premium.cloud.userID=B0000000-0000-4000-8000-00000000000B\npremium.cloud.deviceID=" + device);
    const fs::path shared = h.folder / "Cloud";
    fs::create_directories(shared);
    h.cloud = std::make_shared<CloudAccount>(CloudAccount::folder(
        [shared] { return shared; }, FolderCloudDatabase::Identity{"B0000000-0000-4000-8000-00000000000B", device, "This", nullptr}));
    AppController& hub = h.started();
    GeneralPane pane(&settingsFaces(hub).general);
    const auto said = [&] { return pane.cloudPinsRow()->subtitleLabel()->text().toStdString(); };
    // press() waits for the subtitle to change and not for a certain sentence. Two presses in a
    // row that end in the same words would make it time out and return false.
    const auto press = [&] {
        const std::string before = said();
        pane.joinPinsButton()->click();
        return serveUntil([&] { return said() != before; });
    };
    std::vector<std::pair<std::string, QString>> offered;
    std::optional<std::string> pick;
    pane.setUserPicker([&](QWidget*, const std::vector<std::pair<std::string, QString>>& users) {
        offered = users;
        return pick;
    });
    ASSERT_TRUE(press());
    EXPECT_EQ(said(), "No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.");

    // Two people keep pins there: the person picks, a cancelled pick joins nobody.
    for (const auto& [user, writer] : {std::pair{"C0000000-0000-4000-8000-00000000000C", "C0DE0000-0000-4000-8000-00000000000C"},
                                       std::pair{"D0000000-0000-4000-8000-00000000000D", "D0DE0000-0000-4000-8000-00000000000D"}}) {
        // Each round writes one pinned lantern into the same folder under a different user and
        // device, as another person's computer would. The image is a real file, named after the
        // user so that the two do not collide.
        Lantern pinned;
        pinned.id = LanternID::make();
        pinned.fileURL = h.writeImage(h.folder.path(), std::string(user) + ".png");
        CloudLanterns(std::make_shared<FolderCloudDatabase>(shared, FolderCloudDatabase::Identity{user, writer, "", nullptr}))
            .savePinned(pinned);
    }
    ASSERT_TRUE(press());
    EXPECT_EQ(said(), "Several people keep pinned lanterns in this folder: choose the one that is you.");
    ASSERT_EQ(offered.size(), 2u);
    // A person is shown by the first eight characters of the id and the number of computers. One
    // device wrote for each user, hence 1.
    EXPECT_EQ(offered[0].second.toStdString(), "C0000000… (computers: 1)");
    // The cancelled pick must leave the stored user id as it was, the one from the start of the
    // test.
    EXPECT_EQ(h.defaults->value("premium.cloud.userID").toString().toStdString(), "B0000000-0000-4000-8000-00000000000B");

    pick = "D0000000-0000-4000-8000-00000000000D";
    pane.joinPinsButton()->click();
    // This waits for the final sentence itself, because a mere change of text would not show that
    // the joining is done.
    ASSERT_TRUE(serveUntil([&] { return said().starts_with("Joined"); }));
    EXPECT_EQ(said(), "Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: 1).");
    // Joining means taking over the chosen person's id: the stored user id goes from the B one to
    // the D one.
    EXPECT_EQ(h.defaults->value("premium.cloud.userID").toString().toStdString(), *pick);
}

TEST(GeneralPane, LockedTheSyncSwitchWaitsForTheOwnerAndShowsWhatIsInForce) {
    Hub h("appLockEnabled=true\n");
    auto database = std::make_shared<MemoryCloudDatabase>(std::make_shared<MemoryCloudServer>(h.folder / "server"),
                                                          "A0000000-0000-4000-8000-00000000000A");
    // The lambda holds the database by shared pointer and returns the same one on each call, so
    // the account always works on one store.
    h.cloud = std::make_shared<CloudAccount>([database] { return database; });
    AppController& hub = h.started();
    // If the hub starts locked, the owner is let in first. The pane is then built unlocked, and
    // the lock set further down is the one under test.
    if (hub.privacyLock().isLocked()) {
        hub.authenticate();
        h.answerOwner(true);
    }
    GeneralPane pane(&settingsFaces(hub).general);
    SwitchToggle* toggle = pane.cloudRow()->toggle();
    hub.privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual));
    // The owner may have been asked once already for the unlocking above, so the click is measured
    // as one more than this count.
    const std::size_t asked = h.ownerAsked.size();
    toggle->click();
    EXPECT_EQ(h.ownerAsked.size(), asked + 1) << "turning sync on writes the pins into the folder: the owner is asked";
    EXPECT_FALSE(toggle->isChecked()) << "off until the owner lets it";
    // A refusal leaves the setting off, and the next click has to ask again instead of reusing the
    // answer.
    h.answerOwner(false);
    EXPECT_FALSE(h.settings->iCloudSyncEnabled());
    toggle->click();
    h.answerOwner(true);
    // The setting is awaited because it may be stored while events are served, after the owner's
    // answer has returned.
    EXPECT_TRUE(serveUntil([&] { return h.settings->iCloudSyncEnabled(); }));
    EXPECT_TRUE(toggle->isChecked()) << "on once the owner let it";
}
