#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// The user's privacy settings that guard what others can see or get: the lock, the veil, which
// captures are private and how long they live, the metadata taken off what leaves, and keeping the
// data out of backups. While the application is locked, a change that lowers any of them waits for
// the owner. Pure; any thread.
struct PrivacyChoices {
    bool appLockEnabled = false;
    std::int64_t appLockIdleMinutes = 15; // 0 or less: never on idle
    bool veilOn = false;
    bool veilWhenWatched = true;
    bool privateFromApps = true;
    bool privateFromContent = true;
    std::vector<std::string> privateApps;
    std::int64_t privateLifetimeMinutes = 0; // 0 or less: private captures never burn
    bool scrubMetadata = true;
    bool excludeFromBackups = false;

    // Whether `after` protects less than `before` in any respect: the lock, a veil, a private rule,
    // the scrubbing or the backup exclusion switched off, the idle time or the private lifetime made
    // longer (never is the longest), or a private app removed.
    static bool weakens(const PrivacyChoices& before, const PrivacyChoices& after);
    // Whether `after` burns private captures sooner than `before` (from never to any time counts):
    // captures that would have stayed go, so while locked it waits for the owner as well.
    static bool destroysSooner(const PrivacyChoices& before, const PrivacyChoices& after);

    friend bool operator==(const PrivacyChoices&, const PrivacyChoices&) = default;
};

} // namespace orvane
