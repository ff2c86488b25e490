#include "OrvaneCore/Privacy/PrivacyChoices.h"

#include <functional>
#include <gtest/gtest.h>

using namespace orvane;

TEST(PrivacyChoices, AChangeWeakensWhenItLowersAnyProtection) {
    PrivacyChoices base;
    base.appLockEnabled = true;
    base.veilOn = true;
    base.privateApps = {"org.keepassxc.KeePassXC", "signal-desktop"};
    base.privateLifetimeMinutes = 60;
    base.excludeFromBackups = true;
    struct Case {
        const char* what;
        std::function<void(PrivacyChoices&)> change;
        bool weakens;
    };
    const Case cases[] = {
        {"nothing", [](PrivacyChoices&) {}, false},
        {"lock off", [](PrivacyChoices& c) { c.appLockEnabled = false; }, true},
        {"veil off", [](PrivacyChoices& c) { c.veilOn = false; }, true},
        {"no veil while watched", [](PrivacyChoices& c) { c.veilWhenWatched = false; }, true},
        {"apps no longer private", [](PrivacyChoices& c) { c.privateFromApps = false; }, true},
        {"content no longer private", [](PrivacyChoices& c) { c.privateFromContent = false; }, true},
        {"a private app removed", [](PrivacyChoices& c) { c.privateApps.pop_back(); }, true},
        {"a private app added", [](PrivacyChoices& c) { c.privateApps.push_back("org.gnome.Evince"); }, false},
        {"private apps reordered", [](PrivacyChoices& c) { std::swap(c.privateApps[0], c.privateApps[1]); }, false},
        {"idle time raised", [](PrivacyChoices& c) { c.appLockIdleMinutes = 60; }, true},
        {"idle time set to never", [](PrivacyChoices& c) { c.appLockIdleMinutes = 0; }, true},
        {"idle time lowered", [](PrivacyChoices& c) { c.appLockIdleMinutes = 5; }, false},
        {"private lifetime raised", [](PrivacyChoices& c) { c.privateLifetimeMinutes = 1440; }, true},
        {"private captures never burn", [](PrivacyChoices& c) { c.privateLifetimeMinutes = 0; }, true},
        {"private lifetime lowered", [](PrivacyChoices& c) { c.privateLifetimeMinutes = 15; }, false},
        {"metadata left on", [](PrivacyChoices& c) { c.scrubMetadata = false; }, true},
        {"backed up again", [](PrivacyChoices& c) { c.excludeFromBackups = false; }, true},
    };
    for (const auto& c : cases) {
        PrivacyChoices after = base;
        c.change(after);
        EXPECT_EQ(PrivacyChoices::weakens(base, after), c.weakens) << c.what;
    }
    PrivacyChoices never = base;
    never.appLockIdleMinutes = 0;
    PrivacyChoices negative = base;
    negative.appLockIdleMinutes = -1;
    EXPECT_FALSE(PrivacyChoices::weakens(never, negative)) << "never and never are the same";
    EXPECT_FALSE(PrivacyChoices::weakens(never, base)) << "from never to 15 minutes protects more";
    PrivacyChoices unburnt = base;
    unburnt.privateLifetimeMinutes = 0;
    EXPECT_FALSE(PrivacyChoices::weakens(unburnt, base)) << "from never burning to an hour protects more";
}

TEST(PrivacyChoices, APrivateLifetimeMadeShorterDestroysSoonerAndNoOtherChangeDoes) {
    PrivacyChoices base;
    base.privateLifetimeMinutes = 60;
    const struct {
        std::int64_t from, to;
        bool sooner;
    } cases[] = {{60, 15, true}, {0, 15, true}, {-5, 1440, true}, {60, 60, false}, {15, 60, false},
                 {60, 0, false}, {0, -1, false}};
    for (const auto& c : cases) {
        PrivacyChoices before = base, after = base;
        before.privateLifetimeMinutes = c.from;
        after.privateLifetimeMinutes = c.to;
        EXPECT_EQ(PrivacyChoices::destroysSooner(before, after), c.sooner) << c.from << " to " << c.to;
    }
    PrivacyChoices lockOff = base;
    lockOff.appLockEnabled = !base.appLockEnabled;
    lockOff.privateApps = {"signal-desktop"};
    EXPECT_FALSE(PrivacyChoices::destroysSooner(base, lockOff));
}
