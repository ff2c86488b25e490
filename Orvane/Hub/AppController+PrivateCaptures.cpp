// Private captures by hand and by key: the mark and what follows it, the key gate of sealed
// lanterns, and the lanterns the search leaves out while they are sealed.
#include "Orvane/Hub/AppController.h"
#include "Orvane/Privacy/PrivacyLock.h"

#include "Orvane/Hub/LanternIDs.h"
#include "Orvane/Hub/MacKeyPress.h"
#include "Orvane/Hub/PrivacyState.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <exception>

namespace orvane {

namespace {

constexpr std::uint32_t lKey = 37;
// Escape, the arrows, P and Delete keep working on a sealed lantern: they show nothing of it.
constexpr std::array<std::uint32_t, 5> passThrough{53, 123, 124, 35, 51};

} // namespace

void AppController::togglePrivate(const std::vector<Lantern>& lanterns) {
    if (lanterns.empty()) return;
    const auto ids = idsOf(lanterns);
    if (!lanterns.front().isPrivate()) {
        setPrivate(ids, true);
        return;
    }
    QPointer<AppController> self(this);
    authenticate([self, ids] {
        if (self) self->setPrivate(ids, false);
    });
}

void AppController::setPrivate(const std::vector<LanternID>& ids, bool isPrivate) {
    bool marked = false;
    try {
        services_.store->markPrivate(ids, isPrivate);
        marked = true;
    } catch (const std::exception& error) {
        logError(std::string("Could not change the private mark: ") + error.what());
    }
    // Only a capture that really became private loses what was made from it, and the copy nobody
    // asked for, if the clipboard still holds it.
    if (marked && isPrivate) {
        forgetDerivedData(ids);
        withdrawNewScreenshotCopies(ids);
    }
    rescheduleBurn();
}

bool AppController::handlePrivacyKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                     const std::optional<LanternID>& target) {
    if (!target) return false;
    const auto found = lantern(*target);
    if (!found) return false;
    const std::uint32_t held = modifiers & (KeyCombo::command | KeyCombo::shift | KeyCombo::option | KeyCombo::control);
    if (keyCode == lKey && held == 0) {
        togglePrivate({*found});
        return true;
    }
    if (privacyLock_->veilLevel(*found) != VeilLevel::sealed) return false;
    if (std::ranges::find(passThrough, keyCode) != passThrough.end()) return false;
    if (keyCode == macFKey && held == KeyCombo::command) return false;
    authenticate();
    return true;
}

std::unordered_set<LanternID> AppController::sealedPrivateIDs() const {
    if (privacyLock_->privateIsOpen()) return {};
    std::unordered_set<LanternID> sealed;
    for (const auto& list : {lanterns_, basket_.toVector()})
        for (const auto& lantern : list)
            if (lantern.isPrivate()) sealed.insert(lantern.id);
    return sealed;
}

} // namespace orvane
