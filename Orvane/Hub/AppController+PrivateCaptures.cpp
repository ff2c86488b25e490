// Private captures' wiring, the key gate of sealed lanterns, and the lanterns the search leaves
// out while they are sealed.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/AutomaticCopies.h"
#include "Orvane/Hub/MacKeyPress.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Privacy/PrivateCaptures.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

constexpr std::uint32_t lKey = 37;
// Escape, the arrows, P and Delete keep working on a sealed lantern: they show nothing of it.
constexpr std::array<std::uint32_t, 5> passThrough{53, 123, 124, 35, 51};

} // namespace

// The callbacks capture this bare and look up settings, locks and lists when they are called, so
// the controller has to outlive the object built here.
void AppController::installPrivateCaptures() {
    PrivateCaptures::Context context;
    context.settings = &settings_;
    context.store = services_.store;
    context.now = [this] { return services_.clock->now(); };
    context.riverIn = [this] { return riverIn_; };
    context.onRemovalsWorker = [this](std::function<void()> job) { pools_->start(WorkPools::Kind::removals, std::move(job)); };
    context.discardThumbnails = services_.discardThumbnails;
    context.burnt = [this](const std::vector<LanternID>& burnt) { forgetPictures({burnt.begin(), burnt.end()}); };
    // Both steps take the same ids: what was derived from the captures goes, then their automatic
    // copies are withdrawn.
    context.madePrivate = [this](const std::vector<LanternID>& ids) {
        forgetDerivedData(ids);
        automaticCopies_->withdraw(ids);
    };
    context.authenticate = [this](std::function<void()> then) { privacyLock_->authenticate(std::move(then)); };
    context.logError = [this](const std::string& message) { logError(message); };
    privateCaptures_ = std::make_unique<PrivateCaptures>(std::move(context));
}

// True means the key is used up. Plain L is tested before the seal, so it reaches the private
// toggle even on a sealed lantern. Command-L on a sealed one fails that test, is not in the
// pass-through list and asks for the owner; on an unsealed one it returns false.
bool AppController::handlePrivacyKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                     const std::optional<LanternID>& target) {
    if (!target) return false;
    const auto found = lantern(*target);
    if (!found) return false;
    const std::uint32_t held = modifiers & (KeyCombo::command | KeyCombo::shift | KeyCombo::option | KeyCombo::control);
    if (keyCode == lKey && held == 0) {
        privateCaptures_->togglePrivate({*found});
        return true;
    }
    if (privacyLock_->veilLevel(*found) != VeilLevel::sealed) return false;
    // Matched by key code alone, whatever modifiers are held.
    if (std::ranges::find(passThrough, keyCode) != passThrough.end()) return false;
    if (keyCode == macFKey && held == KeyCombo::command) return false;
    // No action is handed over, so the pressed key is not replayed after the owner check.
    authenticate();
    return true;
}

// Goes by the private mark, not the veil level, and looks only at the strip's and the basket's
// lanterns; one in both is kept once.
std::unordered_set<LanternID> AppController::sealedPrivateIDs() const {
    if (privacyLock_->privateIsOpen()) return {};
    std::unordered_set<LanternID> sealed;
    for (const auto& list : {lanterns_, basket_.toVector()})
        for (const auto& lantern : list)
            if (lantern.isPrivate()) sealed.insert(lantern.id);
    return sealed;
}

} // namespace orvane
