// The one gate of every action that hands captures out, removes them or destroys them. The places
// that offer such an action (menus, tabs, keys, settings, URL commands) name it here and run it
// only through this gate, so the lock holds for the action wherever it is reached from.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Privacy/PrivacyLock.h"

#include <QPointer>

#include <algorithm>

namespace orvane {

bool AppController::ownerLets(GuardedAction action, const std::vector<Lantern>& concerned, std::function<void()> again) {
    // A capture marked private, or sealed by the lock, since the action was offered is judged as it is now.
    const bool sealed = std::ranges::any_of(concerned, [&](const Lantern& offered) {
        return privacyLock_->veilLevel(lantern(offered.id).value_or(offered)) == VeilLevel::sealed;
    });
    if (!ownerMustConfirm(action, privacyLock_->isLocked(), sealed)) return true;
    authenticate(std::move(again));
    return false;
}

void AppController::ownerFirst(GuardedAction action, const std::vector<Lantern>& concerned, std::function<void()> run) {
    QPointer<AppController> self(this);
    if (ownerLets(action, concerned, [self, run] { if (self && run) run(); })) run();
}

void AppController::askToWipe() {
    ownerFirst(GuardedAction::wipe, {}, [this] { if (!hasPendingWipe()) wipe(); });
}

} // namespace orvane
