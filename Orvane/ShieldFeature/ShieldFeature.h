#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Privacy/RedactorStyle.h"
#include "OrvaneCore/Support/Rect.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class AppSettings;
class SQLiteAnalysisIndex;

// The secret shield: copies of a capture that go to a chat, e-mail or assistant application carry
// its tokens and secrets covered. The hub's copy, quick paste and smart drop ask it; it keeps what
// lasts for the run. Main thread only.
class ShieldFeature final : public Feature {
public:
    // The key under which the one-time addition of the secret kind is remembered.
    static constexpr const char* migratedKey = "premium.sensitiveKindsHaveSecret";

    struct Context {
        AppSettings* settings = nullptr;
        // The stored analyses, where the secrets' boxes are read; none: nothing is known to hide.
        std::shared_ptr<SQLiteAnalysisIndex> analysis;
        // The application in front, which a copy goes to; none when unknown.
        std::function<std::optional<std::string>()> frontApplication;
        // "Copied" on the lantern's card.
        std::function<void(const LanternID&)> showCopied;
    };

    ShieldFeature() = default;
    explicit ShieldFeature(Context context) : context_(std::move(context)) {}

    // Once per process and once per user: a person who had tokens among the sensitive kinds gets
    // secrets too, since the secret kind came later. Written before the list is looked at, so it
    // never runs again.
    void migrateSensitiveKinds(AppSettings& settings);
    bool sensitiveKindsChecked() const { return sensitiveKindsChecked_; }

    // The boxes of the lantern's tokens and secrets from its stored analysis; none while the shield
    // is off, for anything but an image, or before it was analysed.
    std::vector<Rect> secretRegionsToHide(const Lantern& lantern) const;
    // With a chat, e-mail or assistant application in front and secrets to hide: the clipboard gets
    // only a PNG with them covered (and the marker), "Copied" shows, and the answer is how many were
    // hidden. None when the shield does not apply: the caller makes its ordinary copy.
    std::optional<int> shieldCopy(const Lantern& lantern) const;
    // How covered text is drawn, as the settings say (also for "Hide & copy" and smart drop).
    static Redactor::Style redactionStyle(const AppSettings& settings);

private:
    Context context_;
    bool sensitiveKindsChecked_ = false;
};

} // namespace orvane
