/*
 * Compares two sets of privacy settings to tell whether the second protects less or burns private
 * captures sooner. Both time settings are first turned into seconds, with infinity for never, so a
 * plain number comparison ranks never above every finite time.
 */
#include "OrvaneCore/Privacy/PrivacyChoices.h"

#include "OrvaneCore/Privacy/AppLock.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"

#include <algorithm>
#include <limits>

namespace orvane {

namespace {

bool switchedOff(bool before, bool after) { return before && !after; }

double idleSeconds(std::int64_t minutes) {
    return AppLock::idleTimeoutFor(minutes).value_or(std::numeric_limits<double>::infinity());
}

double lifetimeSeconds(std::int64_t minutes) {
    return PrivacyRules::lifetime(minutes).value_or(std::numeric_limits<double>::infinity());
}

} // namespace

bool PrivacyChoices::weakens(const PrivacyChoices& before, const PrivacyChoices& after) {
    // Only a switch going from on to off counts here; turning one on never makes this test true.
    if (switchedOff(before.appLockEnabled, after.appLockEnabled) || switchedOff(before.veilOn, after.veilOn) ||
        switchedOff(before.veilWhenWatched, after.veilWhenWatched) ||
        switchedOff(before.privateFromApps, after.privateFromApps) ||
        switchedOff(before.privateFromContent, after.privateFromContent) ||
        switchedOff(before.scrubMetadata, after.scrubMetadata) ||
        switchedOff(before.excludeFromBackups, after.excludeFromBackups))
        return true;
    // Strictly greater, so two spellings of never, such as 0 and -5 minutes, are both infinity and
    // count as no change.
    if (idleSeconds(after.appLockIdleMinutes) > idleSeconds(before.appLockIdleMinutes)) return true;
    if (lifetimeSeconds(after.privateLifetimeMinutes) > lifetimeSeconds(before.privateLifetimeMinutes)) return true;
    // Only removals count: added apps, a new order or duplicates do not matter, and an empty
    // earlier list gives false.
    return std::any_of(before.privateApps.begin(), before.privateApps.end(), [&](const std::string& app) {
        return std::find(after.privateApps.begin(), after.privateApps.end(), app) == after.privateApps.end();
    });
}

bool PrivacyChoices::destroysSooner(const PrivacyChoices& before, const PrivacyChoices& after) {
    // From 0 to 60 minutes this compares 3600 with infinity and gives true.
    return lifetimeSeconds(after.privateLifetimeMinutes) < lifetimeSeconds(before.privateLifetimeMinutes);
}

} // namespace orvane
