// The Focus filter over a running hub: what it says it does, and that the strip and the clipboard
// follow it at once and return to the user's own settings when it ends.
#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Settings/QuietModes.h"

#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/SettingsHub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace orvane;
using namespace orvane::testing;

// The cases cover the four combinations of the two flags. With both set, the strip's phrase comes
// first and the clipboard's follows a middle dot.
TEST(FocusFilter, SaysWhatItDoesInAFixedOrder) {
    ensureApplication();
    const struct {
        bool quietStrip, pauseClipboard;
        QString subtitle;
    } cases[] = {
        {false, false, "No change"},
        {true, true, QString::fromUtf8("Strip stays up \u00B7 Clipboard paused")},
        {false, true, "Clipboard paused"},
        {true, false, "Strip stays up"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((OrvaneFocusFilter{c.quietStrip, c.pauseClipboard}.subtitle()), c.subtitle)
            << c.quietStrip << c.pauseClipboard;
}

TEST(FocusFilter, KeepsTheStripUpAndPausesTheClipboardUntilItEndsThenTheUsersOwnChoicesApply) {
    Hub h("peekOnNewCapture=true\nrevealOnHover=true\n");
    AppController& hub = h.started();
    // The user's own pause ends ten minutes from the hub's clock, a finite time, so the checks can
    // tell it from the pause the Focus sets.
    const Date ownPause = h.clock->now().adding(600);
    h.settings->setClipboardPausedUntil(ownPause);
    hub.clipboardFeature().updateWatcher();

    // The same call starts and ends a Focus: both flags true here, both false further down.
    OrvaneFocusFilter{true, true}.perform(settingsFaces(hub).hub);
    EXPECT_EQ(hub.reveal().settings(), (RevealSettings{false, false, false}));
    ASSERT_TRUE(h.clipboard->configuration.pausedUntil);
    // The largest double stands for a pause without an end. It outlasts the user's ten minutes,
    // which stay in the settings and apply again later.
    EXPECT_EQ(h.clipboard->configuration.pausedUntil->secondsSince1970, std::numeric_limits<double>::max());
    // Stored, so a Focus still on at the next start applies from the start.
    h.defaults->sync();
    EXPECT_EQ(h.defaults->value("focusQuietStrip").toBool(), true);
    EXPECT_EQ(h.defaults->value("focusPausesClipboard").toBool(), true);
    // A second AppSettings over the same store plays the next start.
    AppSettings again(*h.defaults);
    EXPECT_TRUE(again.focusQuietStrip() && again.focusPausesClipboard());

    OrvaneFocusFilter{false, false}.perform(settingsFaces(hub).hub);
    EXPECT_EQ(hub.reveal().settings(), (RevealSettings{true, true, false}));
    EXPECT_EQ(h.clipboard->configuration.pausedUntil, std::optional(ownPause));
    EXPECT_FALSE(h.settings->focusQuietStrip() || h.settings->focusPausesClipboard());
}

TEST(FocusFilter, ANewCaptureUnderAQuietFocusTakesItsPlaceWithoutTheStripEverComingDown) {
    Hub h;
    AppController& hub = h.started();
    OrvaneFocusFilter{true, false}.perform(settingsFaces(hub).hub);
    // Calls made by the start and by the Focus are dropped, so the checks below see only what the
    // capture causes.
    h.surface->calls.clear();
    const auto lantern = hub.hangCapture(h.capture("quiet.png"));
    ASSERT_TRUE(lantern);
    const std::string landed = "land " + lantern->id.description();
    // The landing must be waited for: looked at too early, the missing "show" would prove nothing.
    ASSERT_TRUE(serveUntil([&] {
        return std::any_of(h.surface->calls.begin(), h.surface->calls.end(),
                           [&](const std::string& call) { return call.starts_with(landed); });
    }));
    EXPECT_FALSE(called(h.surface->calls, "show")) << "the landing dropped the strip";
    EXPECT_FALSE(h.surface->shown);
}
