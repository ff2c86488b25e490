#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// The user's privacy settings that guard what others can see: the lock, the veil and which
// applications make captures private. While the application is locked, a change that lowers any of
// them waits for the owner. Pure; any thread.
struct PrivacyChoices {
    bool appLockEnabled = false;
    std::int64_t appLockIdleMinutes = 15; // 0 or less: never on idle
    bool veilOn = false;
    bool veilWhenWatched = true;
    bool privateFromApps = true;
    bool privateFromContent = true;
    std::vector<std::string> privateApps;

    // Whether `after` protects less than `before` in any respect: the lock or a veil or a private
    // rule switched off, the idle time made longer (never is the longest), or a private app removed.
    static bool weakens(const PrivacyChoices& before, const PrivacyChoices& after);

    friend bool operator==(const PrivacyChoices&, const PrivacyChoices&) = default;
};

} // namespace orvane
