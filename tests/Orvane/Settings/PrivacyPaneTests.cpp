// The privacy settings over a running hub: the shortcut notes, the private applications' list, the
// lock by what can confirm the owner, the wipe button, and the owner asked before a change made
// while locked protects less.
#include "EnglishTexts.h"

#include "Orvane/Hub/PrivacyFixture.h"
#include "Orvane/Privacy/PrivacyLock.h"

#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Settings/Panes/LockSection.h"
#include "Orvane/Settings/Panes/MinuteChoiceLabel.h"
#include "Orvane/Settings/Panes/PrivacyPane.h"
#include "Orvane/Settings/Panes/PrivateCapturesSection.h"
#include "Orvane/Settings/Panes/VeilSection.h"
#include "Orvane/Settings/Panes/WipeSection.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A running hub with one capture and the privacy pane over it. The application to add comes from
// chosenApp instead of a dialog: a value is the choice made, nullopt a choice called off.
struct PaneHub : PrivacyFixture {
    using PrivacyFixture::PrivacyFixture;

    // The hub starts before the pane is built, since the pane takes its settings from it. The
    // chooser reads chosenApp when it is called, so a test can change the answer between two
    // clicks.
    PrivacyPane& open() {
        startWith({"one.png"});
        pane = std::make_unique<PrivacyPane>(settingsFaces(*hub).privacy, [this] { return chosenApp; });
        return *pane;
    }
    std::optional<std::string> chosenApp;
    // Belongs to the derived struct, so it is destroyed before the base fixture whose hub it works
    // on.
    std::unique_ptr<PrivacyPane> pane;
};

// Looks through labels at any depth, hidden ones included, and compares the whole text: a partial
// match does not count.
bool showsText(const QWidget& widget, const QString& text) {
    const auto labels = widget.findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel* label) { return label->text() == text; });
}

QString wipeSubtitle(const QString& shortcut) {
    return "Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. "
           "Pinned captures "
           "and the river stay. " +
           shortcut + " does it from anywhere, with 5 seconds to undo.";
}

} // namespace

TEST(PrivacyPane, MinuteChoicesAreNamedByTheirLength) {
    ensureApplication();
    useEnglishTexts();
    // Zero and below read as Never. 60 and 1440 get a unit of their own, while 120 stays in
    // minutes.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "Never"},       {-5, "Never"},  {1, "1 minute"},      {5, "5 minutes"},
        {15, "15 minutes"}, {60, "1 hour"}, {120, "120 minutes"}, {1440, "1 day"}};
    for (const auto& [minutes, label] : cases)
        EXPECT_EQ(minuteChoiceLabel(minutes), label) << minutes;
}

TEST(PrivacyPane, TheShortcutNotesShowTheShortcutOrAnEmDash) {
    PaneHub h;
    PrivacyPane& pane = h.open();
    EXPECT_TRUE(showsText(*pane.veil(), "Shortcut Ctrl+Alt+H, or Veil Captures in the Orvane icon’s menu."));
    ASSERT_TRUE(h.settings->wipeShortcut());
    EXPECT_TRUE(showsText(*pane.wipe(), wipeSubtitle(nativeText(*h.settings->wipeShortcut()))));
    // Cleared while the pane is open: its notes have to follow the settings without the pane being
    // built again.
    h.settings->setVeilShortcut(std::nullopt);
    h.settings->setWipeShortcut(std::nullopt);
    EXPECT_TRUE(showsText(*pane.veil(), "Shortcut \u2014, or Veil Captures in the Orvane icon’s menu."));
    EXPECT_TRUE(showsText(*pane.wipe(), wipeSubtitle("\u2014")));
}

TEST(PrivacyPane, PrivateAppsAreAddedOnceLastRemovedEverywhereAndDisabledWithTheirRule) {
    PaneHub h("privateApps=org.keepassxc.KeePassXC, signal-desktop\n");
    PrivateCapturesSection& section = *h.open().privateCaptures();
    using Apps = std::vector<std::string>;
    // The stored text separates the ids with a comma and a space; the list read back holds the
    // bare ids.
    ASSERT_EQ(h.settings->privateApps(), (Apps{"org.keepassxc.KeePassXC", "signal-desktop"}));
    ASSERT_EQ(section.appRows().size(), 2u);
    // No such application here: the name it is known by, marked so.
    EXPECT_EQ(section.appRows()[1]->titleLabel()->text(), "Signal");
    EXPECT_EQ(section.appRows()[1]->subtitleLabel()->text(), "Not installed here");

    h.chosenApp = "signal-desktop";
    section.addButton()->click();
    EXPECT_EQ(h.settings->privateApps(), (Apps{"org.keepassxc.KeePassXC", "signal-desktop"}))
        << "already listed";
    h.chosenApp.reset();
    section.addButton()->click();
    EXPECT_EQ(h.settings->privateApps().size(), 2u) << "nothing chosen";
    h.chosenApp = "org.gnome.Evince";
    section.addButton()->click();
    EXPECT_EQ(h.settings->privateApps(),
              (Apps{"org.keepassxc.KeePassXC", "signal-desktop", "org.gnome.Evince"}));
    // The setting is checked right after the click, but the rows follow through the event loop and
    // have to be waited for. The condition asks for the rows anew on each try, so no pointer to a
    // replaced row is kept.
    ASSERT_TRUE(serveUntil([&] { return section.appRows().size() == 3; }));

    // The rule off: every app row and its Remove are disabled, "Add App…" still works.
    section.appsToggle()->click();
    EXPECT_FALSE(h.settings->privateFromApps());
    ASSERT_TRUE(serveUntil([&] { return !section.appRows().front()->isEnabled(); }));
    for (SettingsRow* row : section.appRows()) {
        EXPECT_FALSE(row->isEnabled());
        EXPECT_FALSE(row->accessory()->isEnabled());
    }
    EXPECT_TRUE(section.addButton()->isEnabled());
    h.chosenApp = "org.example.Chat";
    section.addButton()->click();
    // With the rule off an added id is still stored, at the end of the list.
    EXPECT_EQ(h.settings->privateApps().back(), "org.example.Chat");

    ASSERT_TRUE(serveUntil([&] { return section.appRows().size() == 4; }));
    // Takes out the one id and keeps the order of the other three.
    section.removePrivateApps({"signal-desktop"});
    EXPECT_EQ(h.settings->privateApps(),
              (Apps{"org.keepassxc.KeePassXC", "org.gnome.Evince", "org.example.Chat"}));
}

TEST(PrivacyPane, EachPrivateAppIsOneRowWhateverItsBuildsAndItsRemoveTakesThemAll) {
    PaneHub h("privateApps=bitwarden, com.bitwarden.desktop, com.apple.Passwords, signal-desktop, org.signal.Signal\n");
    PrivateCapturesSection& section = *h.open().privateCaptures();
    // Five ids make two rows: bitwarden and com.bitwarden.desktop share the first, signal-desktop
    // and org.signal.Signal the second, and com.apple.Passwords gets none.
    ASSERT_EQ(section.appRows().size(), 2u);
    EXPECT_EQ(section.appRows()[0]->titleLabel()->text(), "Bitwarden");
    EXPECT_EQ(section.appRows()[1]->titleLabel()->text(), "Signal");
    // The cast holds as long as the row's accessory is its Remove button. One click takes out both
    // Bitwarden ids, so five stored ids become three.
    static_cast<QPushButton*>(section.appRows()[0]->accessory())->click();
    // A Mac's id stays in what is stored; nothing here can be it.
    EXPECT_EQ(h.settings->privateApps(),
              (std::vector<std::string>{"com.apple.Passwords", "signal-desktop", "org.signal.Signal"}));
}

TEST(PrivacyPane, WithNobodyToConfirmTheOwnerTheLockSwitchIsOffAndDisabled) {
    PaneHub h("appLockEnabled=true\n");
    // Set before open() starts the hub, so that the owner check gives this answer from the start.
    h.ownerAvailability = OwnerAuthenticator::Availability::unavailable;
    PrivacyPane& pane = h.open();
    // The owner check answers off the main thread; until then a password is assumed.
    EXPECT_TRUE(serveUntil([&] {
        return showsText(*pane.lock(), "This computer has no login password, so there is nothing to unlock with.");
    }));
    EXPECT_TRUE(showsText(*pane.lock(), "Lock Orvane with your password"));
    // The switch shows whether the lock can work here, not what is stored: it is off although
    // appLockEnabled is true.
    EXPECT_FALSE(pane.lock()->lockToggle()->isChecked());
    EXPECT_FALSE(pane.lock()->lockToggle()->isEnabled());
    EXPECT_TRUE(h.settings->appLockEnabled()) << "the stored setting stays";
}

TEST(PrivacyPane, LockedTheGuardsThatProtectLessWaitForTheOwnerAndStricterOnesDoNot) {
    // The hub starts locked. With 60 minutes stored, 15 below is the shorter lifetime and 0, shown
    // as Never, the longer one.
    PaneHub h("appLockEnabled=true\nprivateLifetimeMinutes=60\n");
    useEnglishTexts();
    PrivacyPane& pane = h.open();
    ASSERT_TRUE(h.hub->privacyLock().isLocked());

    // "Remove location and device details" off: the owner is asked, and a refusal leaves it on.
    ASSERT_TRUE(pane.scrubToggle()->isChecked());
    pane.scrubToggle()->click();
    // ownerAsked grows by one with each question, and the counts below build on each other: 1 and
    // 2 come from this switch, 3 and 4 from the lifetime, 5 from the backups.
    ASSERT_EQ(h.ownerAsked.size(), 1u);
    h.answerOwner(false);
    EXPECT_TRUE(h.settings->scrubMetadata());
    EXPECT_TRUE(pane.scrubToggle()->isChecked());
    // Asked a second time and confirmed, the change that was held back is carried out. The answer
    // also unlocks the hub, which is why it is locked again below before the next guard is tried.
    pane.scrubToggle()->click();
    h.answerOwner(true);
    EXPECT_FALSE(h.settings->scrubMetadata());
    EXPECT_FALSE(pane.scrubToggle()->isChecked());

    // The owner confirmed unlocks; locked again, a shorter lifetime waits (it burns captures
    // sooner), and so does a longer one (it protects less); refused, the picker shows what holds.
    h.hub->privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual));
    QComboBox& lifetime = *pane.wipe()->lifetimePicker();
    EXPECT_EQ(lifetime.currentText(), "1 hour");
    const auto choose = [&](std::int64_t minutes) {
        // The entries hold their minutes as qint64, so the value is looked up in that type.
        const int index = lifetime.findData(qint64(minutes));
        lifetime.setCurrentIndex(index);
        emit lifetime.activated(index);
    };
    choose(15);
    ASSERT_EQ(h.ownerAsked.size(), 3u) << "a shorter lifetime destroys sooner";
    h.answerOwner(false);
    EXPECT_EQ(h.settings->privateLifetimeMinutes(), 60);
    // After a refusal the picker has to go back by itself, as its index was already moved to the
    // refused entry.
    EXPECT_EQ(lifetime.currentText(), "1 hour");
    choose(0);
    ASSERT_EQ(h.ownerAsked.size(), 4u);
    h.answerOwner(false);
    EXPECT_EQ(h.settings->privateLifetimeMinutes(), 60);
    EXPECT_EQ(lifetime.currentText(), "1 hour");

    // Letting backups in again waits too; keeping them out does not.
    pane.wipe()->backupToggle()->click();
    EXPECT_TRUE(h.settings->excludeFromBackups());
    // Still 4: turning the exclusion on went through while locked, without a question. The next
    // click turns it off and raises the count to 5.
    EXPECT_EQ(h.ownerAsked.size(), 4u);
    pane.wipe()->backupToggle()->click();
    ASSERT_EQ(h.ownerAsked.size(), 5u);
    h.answerOwner(false);
    EXPECT_TRUE(h.settings->excludeFromBackups());
    EXPECT_TRUE(pane.wipe()->backupToggle()->isChecked());
}

TEST(PrivacyPane, WipeNowWhileAWipeWaitsForItsUndoIsIgnored) {
    PaneHub h;
    PrivacyPane& pane = h.open();
    pane.wipe()->wipeButton()->click();
    ASSERT_TRUE(h.hub->hasPendingWipe());
    // The strip is empty at once, although the wipe is still pending and can be undone.
    EXPECT_TRUE(h.shownNames().empty());
    // Hung after the first press, so it is not part of the pending wipe. If the second press
    // started another wipe, this capture would vanish from the strip.
    h.hub->hangCapture(h.capture("after.png"));
    ASSERT_TRUE(serveUntil([&] { return h.shownNames() == std::vector<std::string>{"after.png"}; }));
    pane.wipe()->wipeButton()->click();
    EXPECT_EQ(h.shownNames(), std::vector<std::string>{"after.png"}) << "the second press wipes nothing";
    bool done = false;
    // The commit reports its end through the callback, so the event loop is served until the flag
    // is set.
    h.hub->commitWipe([&] { done = true; });
    ASSERT_TRUE(serveUntil([&] { return done; }));
    // The capture hung by open() went with the commit; the one left in the store is after.png.
    EXPECT_EQ(h.store->allLanterns().size(), 1u);
}
