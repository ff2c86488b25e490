/*
 * Drives the first-run sequence through real windows and alerts: onboarding, the offer to install,
 * then the offers about copying and opening at login. Each test builds a FirstRunOffers over a
 * scratch home folder, presses buttons by their text, and checks both what is on screen and what
 * the settings recorded. Building a second one over the same settings plays the part of a later
 * start, which shows which offers are made once and which return. Some offers open at once and
 * others through the event loop, so tests must serve events before they look for the latter.
 */
#include "Orvane/App/FirstRunOffers.h"

#include "Orvane/App/OnboardingView.h"
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Hub/DesktopShell.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Layers/NonModalAlert.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Holds the scratch world, the offers under test and the list of copies they asked to start. The
// running version is 2.0 throughout, so an offer recorded as 1.0 belongs to an earlier version and
// one recorded as 2.0 to this one.
class FirstRun : public ::testing::Test {
protected:
    void SetUp() override {
        QCoreApplication::setApplicationVersion("2.0");
        fs::create_directories(executable.parent_path());
        // Only the copy under build is written. The installed path that offers(true) uses names a
        // file that does not exist unless a test puts it there.
        std::ofstream(executable) << "#!/bin/sh\n";
        world.make();
    }
    void TearDown() override {
        // Answers each alert left open with its last button. The loop walks a copy of the list, so
        // an alert that leaves the list when pressed cannot upset the iteration.
        for (NonModalAlert* alert : std::vector<NonModalAlert*>(NonModalAlert::open())) alert->press(alert->box().buttons().size() - 1);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget)) widget->close();
        // The version belongs to the whole application, so it would carry over into the next test
        // in this process.
        QCoreApplication::setApplicationVersion({});
        // Handles what is still queued while the fixture's world exists; its members are destroyed
        // after this function.
        QCoreApplication::processEvents();
    }

    // Builds the offers as a start from an installed or an uninstalled place would. The path is
    // set first because the options and the login item are made from it. The settings and the
    // autostart folder stay the same between calls, and a reference from an earlier call is dead
    // after the next one.
    FirstRunOffers& offers(bool installed) {
        executable = installed ? world.folder / ".local" / "bin" / "orvane" : world.folder / "build" / "orvane";
        offers_ = std::make_unique<FirstRunOffers>(
            *world.hub, firstRunOfferSteps(*world.hub), *world.settings, world.hub->windows(),
            FirstRunOffers::Options{LoginItem(world.folder / "autostart", executable), executable, world.folder.path(), 0,
                                    [this](const fs::path& from) { relaunched.push_back(from); }});
        return *offers_;
    }
    static std::vector<std::string> alertTexts() {
        std::vector<std::string> texts;
        for (const NonModalAlert* alert : NonModalAlert::open()) texts.push_back(alert->box().text().toStdString());
        return texts;
    }
    // Presses the button with this text in the alert with this message, and fails the test if
    // either is not there. It returns right after the press, since the list it is walking may have
    // changed by then.
    static void press(const std::string& message, const QString& button) {
        for (NonModalAlert* alert : NonModalAlert::open()) {
            if (alert->box().text().toStdString() != message) continue;
            const auto buttons = alert->box().buttons();
            for (int i = 0; i < buttons.size(); ++i)
                if (buttons[i]->text() == button) return alert->press(i);
        }
        FAIL() << "no " << button.toStdString() << " in " << message;
    }
    // The check boxes of the open copy offer, or none when that offer is not open. Callers assert
    // the count before they index into the list.
    static std::vector<QCheckBox*> copyBoxes() {
        for (const NonModalAlert* alert : NonModalAlert::open())
            if (alert->box().text() == "Hang what you copy too?") {
                auto boxes = alert->box().findChildren<QCheckBox*>();
                return {boxes.begin(), boxes.end()};
            }
        return {};
    }
    // Looks at the autostart entry on disk rather than asking the offers, so it checks their
    // effect independently.
    bool loginOn() const { return fs::exists(world.folder / "autostart" / "orvane.desktop"); }

    // Declared first because the executable's path is made from its folder, and so destroyed after
    // the offers that refer to its hub and settings.
    Hub world;
    fs::path executable = world.folder / "build" / "orvane";
    std::unique_ptr<FirstRunOffers> offers_;
    std::vector<fs::path> relaunched;
};

} // namespace

// One window at a time: the onboarding alone, the move offer once it has gone, the copy offer once
// the move offer is answered.
TEST_F(FirstRun, AFreshStartOutsideAnInstalledPlaceShowsTheOnboardingAloneAndOffersToMoveOnceItHasGone) {
    offers(false).start();
    EXPECT_TRUE(alertTexts().empty()) << "nothing over the onboarding";
    EXPECT_FALSE(world.defaults->value("movePrompted").toBool());
    QWidget* window = world.hub->windows().onboarding();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Orvane");
    EXPECT_EQ(window->size(), QSize(420, 470)) << "no login offer outside an installed place";
    EXPECT_EQ(static_cast<OnboardingView*>(window)->openAtLogin(), nullptr);

    // No events are served between this click and the checks below, so the move offer has to open
    // within the click itself.
    static_cast<OnboardingView*>(window)->laterButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"Install Orvane for this user?"});
    EXPECT_TRUE(world.defaults->value("movePrompted").toBool());
    EXPECT_EQ(world.settings->copyOfferedVersion(), std::nullopt) << "the copy offer waits for the move offer";
    // Gives a copy offer scheduled too early the time to show up.
    orvane::test::serveFor(50);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"Install Orvane for this user?"});

    press("Install Orvane for this user?", "Not Now");
    // The copy offer comes through the event loop, not from the press, so the test waits for it.
    ASSERT_TRUE(serveUntil([] { return !NonModalAlert::open().empty(); }));
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"Hang what you copy too?"});
    press("Hang what you copy too?", "Not Now");
}

TEST_F(FirstRun, TheOnboardingsCloseBoxRecordsNothingAndTheMoveOfferIsMadeOnceEver) {
    offers(false).start();
    QWidget* window = world.hub->windows().onboarding();
    ASSERT_NE(window, nullptr);
    window->close();
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"Install Orvane for this user?"});
    press("Install Orvane for this user?", "Not Now");
    orvane::test::serveFor(50);
    EXPECT_TRUE(alertTexts().empty()) << "the close box schedules no copy offer";
    EXPECT_FALSE(world.settings->inboxPrompted());

    // Plays a later start: the inbox question is still unanswered, so the onboarding returns,
    // while the recorded move prompt keeps that offer away.
    offers(false).start();
    EXPECT_NE(world.hub->windows().onboarding(), nullptr);
    world.hub->windows().onboarding()->close();
    EXPECT_TRUE(alertTexts().empty()) << "the move offer is made once ever";
}

// The quit ends the event loop, then closes every window, the onboarding with them: that is no
// answer, and the offer that would follow it is neither shown nor counted as made.
TEST_F(FirstRun, TheOnboardingClosedByTheQuitLeadsToNoOffer) {
    offers(false).start();
    ASSERT_NE(world.hub->windows().onboarding(), nullptr);
    // Queued rather than called directly, because exit() does nothing before exec() has started
    // the loop.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    QApplication::closeAllWindows();
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_FALSE(world.settings->defaults().value("movePrompted").toBool());
    EXPECT_FALSE(world.settings->inboxPrompted());
}

TEST_F(FirstRun, LaterRecordsTheChoiceAndTheCopyOfferFollowsOnceEver) {
    offers(true).start();
    QWidget* window = world.hub->windows().onboarding();
    ASSERT_NE(window, nullptr);
    // The login row adds 30 to the height: 470 without it, 500 with it.
    EXPECT_EQ(window->size(), QSize(420, 500)) << "installed: the onboarding offers opening at login";
    // Recorded as soon as the onboarding shows the choice, before any answer.
    EXPECT_EQ(world.settings->loginOfferedVersion(), std::optional<std::string>("2.0"));
    auto* view = static_cast<OnboardingView*>(window);
    ASSERT_NE(view->openAtLogin(), nullptr);
    view->openAtLogin()->setChecked(false);
    view->laterButton()->click();

    EXPECT_TRUE(world.settings->inboxPrompted());
    EXPECT_FALSE(world.settings->inboxEnabled());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(loginOn());
    // Recorded when the offer is scheduled, so it is already set while no alert is open.
    EXPECT_EQ(world.settings->copyOfferedVersion(), std::optional<std::string>("2.0"));
    EXPECT_TRUE(alertTexts().empty()) << "the copy offer waits its delay";
    ASSERT_TRUE(serveUntil([] { return !NonModalAlert::open().empty(); }));
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"Hang what you copy too?"});
    EXPECT_EQ(copyBoxes().size(), 3u) << "the onboarding was this version's login offer";
    press("Hang what you copy too?", "Not Now");

    offers(true).start();
    // Asking directly does not bring the offers back either: the copy offer is on record, and the
    // login offer is recorded for 2.0, the running version.
    offers_->scheduleOffers(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(alertTexts().empty()) << "made once in the application's life, and the login offer is not due";
}

TEST_F(FirstRun, TurnOnWithEveryBoxUncheckedTurnsCopyingOffAndTheLoginBoxOpensAtLogin) {
    // Switched on beforehand so that the false checked below proves Turn On also writes the
    // unchecked boxes.
    world.settings->setHangCopiedImages(true);
    offers(true).showCopyOffer(true);
    auto boxes = copyBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[3]->text(), "Open at login");
    for (QCheckBox* box : boxes) {
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(box->size(), QSize(300, 22));
    }
    // Leaves the fourth box, opening at login, checked.
    for (std::size_t i = 0; i < 3; ++i) boxes[i]->setChecked(false);
    press("Hang what you copy too?", "Turn On");
    EXPECT_FALSE(world.settings->hangCopiedImages());
    EXPECT_FALSE(world.settings->clipboardHistoryEnabled());
    EXPECT_FALSE(world.settings->hangCopiedLinks());
    EXPECT_TRUE(loginOn());

    offers_->showCopyOffer(true);
    EXPECT_EQ(copyBoxes().size(), 3u) << "no login box while opening at login is on";
    press("Hang what you copy too?", "Not Now");
}

TEST_F(FirstRun, TheLoginOfferComesOncePerVersionWhileItIsOffAndNeverAfterTheUserTurnedItOff) {
    struct Case {
        bool installed;
        std::optional<std::string> offered;
        bool declined;
        bool due;
    };
    // In order: never offered, due; offered by 1.0, due under 2.0; offered by 2.0, not due again;
    // offered by 1.0 but declined, not due; not installed, not due.
    for (const Case& c : {Case{true, std::nullopt, false, true}, Case{true, "1.0", false, true},
                          Case{true, "2.0", false, false}, Case{true, "1.0", true, false},
                          Case{false, std::nullopt, false, false}}) {
        world.settings->setLoginOfferedVersion(c.offered);
        world.settings->setLoginItemDeclined(c.declined);
        EXPECT_EQ(offers(c.installed).shouldOfferOpenAtLogin(), c.due) << c.offered.value_or("none");
    }

    world.settings->setLoginItemDeclined(false);
    world.settings->setLoginOfferedVersion("1.0");
    // With the inbox question answered and the copy offer on record, the login offer is the only
    // one left to show. The copy offer's 1.0 does not make it due again under 2.0.
    world.settings->setInboxPrompted(true);
    world.settings->setCopyOfferedVersion("1.0");
    offers(true).start();
    EXPECT_EQ(world.settings->loginOfferedVersion(), std::optional<std::string>("2.0"));
    ASSERT_TRUE(serveUntil([] { return !NonModalAlert::open().empty(); }));
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"Open Orvane at login?"});
    press("Open Orvane at login?", "Not Now");
    // Not Now is no refusal: it only settles this version, unlike turning the switch off by hand.
    EXPECT_FALSE(world.settings->loginItemDeclined());
    offers(true).start();
    QCoreApplication::processEvents();
    EXPECT_TRUE(alertTexts().empty()) << "once per version";
}

TEST_F(FirstRun, TheSwitchFlipsOpeningAtLoginWhereInstalledAndOtherwiseSaysToInstallFirst) {
    offers(false).setOpenAtLogin();
    EXPECT_FALSE(loginOn());
    QMessageBox* alert = nullptr;
    // This message is a plain modal QMessageBox, so it is looked for among the top-level widgets;
    // the visibility test skips boxes already closed.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) alert = box;
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), "Install Orvane for this user first");
    EXPECT_EQ(alert->informativeText(), "Opening at login works reliably only from ~/.local/bin.");
    EXPECT_TRUE(alert->isModal());

    offers(true).setOpenAtLogin();
    EXPECT_TRUE(loginOn());
    EXPECT_FALSE(world.settings->loginItemDeclined());
    offers_->setOpenAtLogin();
    EXPECT_FALSE(loginOn());
    EXPECT_TRUE(world.settings->loginItemDeclined()) << "turning it off by hand is a refusal";
    // Once on, it can be turned off from anywhere.
    offers(true).setOpenAtLogin();
    // Both places share one autostart folder, so the entry made by the installed copy is seen from
    // the other.
    EXPECT_TRUE(offers(false).isOpenAtLogin());
    offers_->setOpenAtLogin();
    EXPECT_FALSE(loginOn());
}

TEST_F(FirstRun, MovingInstallsIntoTheUsersLocalFolderAndStartsThatCopy) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before the variable is changed, since the pointer from getenv may not survive setenv.
    // The pointer itself still tells an unset variable from an empty one when it is restored.
    const std::string savedValue = saved ? saved : "";
    // The desktop's Trash lies under XDG_DATA_HOME, so pointing that here keeps the discarded copy
    // inside the scratch folder.
    fs::create_directories(world.folder / "data");
    ::setenv("XDG_DATA_HOME", (world.folder / "data").c_str(), 1);
    offers(false);
    // Different content from what SetUp wrote, so the installed file can be recognised. The
    // temporary stream closes at the end of the statement, before the move reads the file.
    std::ofstream(executable) << "#!/bin/sh\necho new\n";
    offers_->moveToApplications();
    saved ? (void)::setenv("XDG_DATA_HOME", savedValue.c_str(), 1) : (void)::unsetenv("XDG_DATA_HOME");

    const fs::path installed = world.folder / ".local" / "bin" / "orvane";
    EXPECT_EQ(relaunched, std::vector<fs::path>{installed});
    EXPECT_EQ(readText(installed), "#!/bin/sh\necho new\n");
    // A file written through a stream gets no execute permission, so the install has to add it.
    EXPECT_NE(fs::status(installed).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_FALSE(fs::exists(executable)) << "the old copy went to the Trash once the new one was whole";
    EXPECT_TRUE(world.alerts.empty());
}
