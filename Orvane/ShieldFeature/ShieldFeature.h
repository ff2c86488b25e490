#pragma once
#include "Orvane/Hub/Feature.h"

namespace orvane {

class AppSettings;

// The secret shield: copies of a capture that go to a chat, e-mail or assistant application carry
// its tokens and secrets covered. The hub's copy and quick paste ask `AppController::shieldCopy`;
// this object keeps what lasts for the run. Main thread only.
class ShieldFeature final : public Feature {
public:
    // The key under which the one-time addition of the secret kind is remembered.
    static constexpr const char* migratedKey = "premium.sensitiveKindsHaveSecret";

    // Once per process and once per user: a person who had tokens among the sensitive kinds gets
    // secrets too, since the secret kind came later. Written before the list is looked at, so it
    // never runs again.
    void migrateSensitiveKinds(AppSettings& settings);
    bool sensitiveKindsChecked() const { return sensitiveKindsChecked_; }

private:
    bool sensitiveKindsChecked_ = false;
};

} // namespace orvane
