// Quick paste's wiring: the feature and what it may reach of the hub.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/QuickPaste/QuickPasteFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/ShieldFeature/ShieldFeature.h"

namespace orvane {

// Quick paste gets no pointer to the controller, only these callbacks. Each reads the current
// state when called, so a changed setting or a new lock counts without installing again.
void AppController::installQuickPaste() {
    QuickPasteFeature::Context context;
    context.isLocked = [this] { return privacyLock_->isLocked(); };
    context.authenticate = [this](std::function<void()> then) { authenticate(std::move(then)); };
    // The written return type matters: without it the lambda would return a copy of the whole
    // list. The reference follows later changes to the list, so it is no snapshot.
    context.lanterns = [this]() -> const std::vector<Lantern>& { return lanterns_; };
    context.lantern = [this](const LanternID& id) { return lantern(id); };
    context.veilLevel = [this](const Lantern& lantern) { return privacyLock_->veilLevel(lantern); };
    // Answers from the thumbnail cache alone: a lantern whose thumbnail is not loaded has no size
    // here, even if it exists.
    context.pictureSize = [this](const LanternID& id) -> std::optional<QSize> {
        const auto found = thumbnails_.find(id);
        return found == thumbnails_.end() ? std::nullopt : std::optional(found->second.originalSize);
    };
    context.displayPicture = [this](const Lantern& lantern) { return displayPicture(lantern); };
    context.revealPicture = [this](const Lantern& lantern) { return revealPicture(lantern); };
    // Without the shield feature there is no value, the same answer as for an absent result.
    context.shieldCopy = [this](const Lantern& lantern) -> std::optional<int> {
        return shield() ? shield()->shieldCopy(lantern) : std::nullopt;
    };
    context.copyLantern = [this](const Lantern& lantern, std::function<void()> copied) {
        copyLantern(lantern, std::move(copied));
    };
    context.autoPaste = [this] { return settings_.autoPaste(); };
    context.hideFromScreenSharing = [this] { return settings_.hideFromScreenSharing(); };
    quickPaste_ = std::make_unique<QuickPasteFeature>(std::move(context));
}

} // namespace orvane
