// The settings that show captures or take them away while the application is locked: the folders
// the file manager would open and the keeping limits that, made shorter, take captures or copied
// texts away at once wait for the owner; a refusal leaves the setting as it was, and a longer
// limit needs no one.
#include "PickerChoice.h"

#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Settings/Panes/CapturePane.h"
#include "Orvane/Settings/Panes/ClipboardPane.h"
#include "Orvane/Settings/Panes/RiverSettingsSection.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

QPushButton* buttonStarting(const QWidget& pane, const QString& start) {
    for (QPushButton* button : pane.findChildren<QPushButton*>())
        if (button->text().startsWith(start)) return button;
    return nullptr;
}

} // namespace

TEST(LockedSettings, TheFoldersOfCapturesOpenOnlyForTheOwner) {
    Hub h("appLockEnabled=true\n");
    // The file manager: every address the desktop is asked to open.
    std::vector<std::string> opened;
    HubServices services = h.services();
    services.openURL = [&](const std::string& url) { opened.push_back(url); };
    h.hub = std::make_unique<AppController>(*h.settings, std::move(services));
    AppController& hub = *h.hub;
    hub.start();
    ASSERT_TRUE(hub.privacyLock().isLocked());
    RiverSettingsSection river(settingsFaces(hub).captures);
    CapturePane capture(settingsFaces(hub).captures, [] { return false; });
    for (QPushButton* button : {river.openFolderButton(), buttonStarting(capture, "Show in")}) {
        ASSERT_TRUE(button);
        const std::size_t asked = h.ownerAsked.size();
        button->click();
        ASSERT_EQ(h.ownerAsked.size(), asked + 1) << button->text().toStdString();
        h.answerOwner(false);
        EXPECT_TRUE(opened.empty()) << button->text().toStdString();
    }
    river.openFolderButton()->click();
    h.answerOwner(true);
    EXPECT_EQ(opened, std::vector<std::string>{"file://" + h.directories.archive().string()});
    // Unlocked, the folder opens at once.
    buttonStarting(capture, "Show in")->click();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(h.ownerAsked.size(), 3u);
}

TEST(LockedSettings, AShorterKeepingLimitWaitsForTheOwnerAndALongerOneIsMadeAtOnce) {
    Hub h("appLockEnabled=true\nriverDays=365\nbasketDays=7\nclipboardLimit=200\n");
    AppController& hub = h.started();
    RiverSettingsSection river(settingsFaces(hub).captures);
    CapturePane capture(settingsFaces(hub).captures, [] { return false; });
    ClipboardPane clipboard(settingsFaces(hub).clipboard);
    struct Case {
        const char* what;
        QComboBox* picker;
        std::function<std::int64_t()> stored;
        std::int64_t shorter, longer;
    };
    const std::vector<Case> cases = {
        {"river days", river.daysPicker(), [&] { return h.settings->riverDays(); }, 90, 0},
        {"basket days", capture.basketPicker(), [&] { return h.settings->basketDays(); }, 1, 30},
        {"copied texts kept", clipboard.limitPicker(), [&] { return h.settings->clipboardLimit(); }, 50, 500},
    };
    for (const Case& c : cases) {
        const std::int64_t before = c.stored();
        const std::size_t asked = h.ownerAsked.size();
        choose(*c.picker, c.shorter);
        ASSERT_EQ(h.ownerAsked.size(), asked + 1) << c.what;
        h.answerOwner(false);
        EXPECT_EQ(c.stored(), before) << c.what;
        EXPECT_EQ(c.picker->currentData().toLongLong(), before) << c.what << ": the picker shows what holds";
        choose(*c.picker, c.longer);
        EXPECT_EQ(h.ownerAsked.size(), asked + 1) << c.what << ": keeping more takes nothing away";
        EXPECT_EQ(c.stored(), c.longer) << c.what;
    }
    choose(*river.daysPicker(), 90);
    h.answerOwner(true);
    EXPECT_EQ(h.settings->riverDays(), 90);
    EXPECT_EQ(river.daysPicker()->currentData().toLongLong(), 90);
}
