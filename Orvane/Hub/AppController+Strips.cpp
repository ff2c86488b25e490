// Several strips: the tabs over the strip, making, renaming, deleting and cycling strips. The
// repository holds the list, the hub mirrors it, and the store switches and moves lanterns.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/HubText.h"
#include "Orvane/Shared/SharedStripsFeature.h"
#include "OrvaneCore/Shared/SharedStripKey.h"

#include <QPointer>

#include <algorithm>

namespace orvane {

namespace {

// Spaces and tabs only: a line break in a name stays.
std::string trimmed(const std::string& text) {
    // Works on positions: for " \tWork " the first kept character is at 2 and the last at 5, so 5
    // - 2 + 1 = 4 characters remain. Text of blanks alone has no first position and must return
    // before substr, which throws on npos.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string stripsText(const char* source) { return hubText(source).toStdString(); }

} // namespace

// The main strip is not kept in strips_, so it is made here and put in front, whatever the others'
// positions. Its name stays empty; refreshStripChoices() supplies the translated one.
std::vector<Strip> AppController::allStrips() const {
    std::vector<Strip> all{Strip{StripID::main(), "", -1, {}, std::nullopt}};
    all.insert(all.end(), strips_.begin(), strips_.end());
    return all;
}

void AppController::configureStripTabs() {
    StripOverlayModel& overlay = *stripOverlay_;
    overlay.setOffersStrips(true);
    // The feature may be absent, so the pointer is tested before its availability is read.
    const SharedStripsFeature* shared = sharedStrips();
    overlay.setCanShareStrips(shared && shared->isAvailable);
    // Each callback checks this pointer first, because the overlay may still hold the callbacks
    // after the controller is gone. A drop then reports false, as not taken.
    QPointer<AppController> self(this);
    overlay.onShareStrip = [self](const StripID& id) { if (self) self->shareStrip(id); };
    overlay.onTabMenu = [self](bool open) { if (self) self->contextMenuOpen(open); };
    overlay.onSwitchStrip = [self](const StripID& id) { if (self) self->switchStripTapped(id); };
    overlay.onDropOnStrip = [self](const StripID& id) { return self && self->dropOnStripTab(id); };
    overlay.onNewStrip = [self] { if (self) self->promptNewStrip(); };
    overlay.onRenameStrip = [self](const StripID& id) { if (self) self->renameStrip(id); };
    overlay.onDeleteStrip = [self](const StripID& id) { if (self) self->confirmDeleteStrip(id); };
    // The user's strips arrive after start-up; a store update refreshes the counts (finishApply).
    connect(this, &AppController::stripsDidChange, this, &AppController::refreshStripChoices, Qt::UniqueConnection);
    refreshStripChoices();
}

void AppController::refreshStripChoices() {
    if (!stripOverlay_->offersStrips()) return;
    std::vector<StripChoice> choices;
    for (const Strip& strip : allStrips()) {
        int count = 0;
        // A failed read leaves the count at 0 and the loop goes on, so one unreadable strip does
        // not cost the user the other tabs.
        try {
            count = int(services_.store->lanterns(strip.id).size());
        } catch (const std::exception&) {
        }
        const bool isMain = strip.id == StripID::main();
        // A share ID alone is not enough: it must also parse as a key before the tab is marked as
        // shared.
        const bool isShared = strip.shareID && SharedStripKey::fromShareID(*strip.shareID);
        choices.push_back({strip.id, isMain ? stripsText("Main Strip") : strip.name, count, strip.id == currentStrip_, isShared});
    }
    stripOverlay_->setStripChoices(choices);
}

void AppController::switchStripTapped(const StripID& id) {
    try {
        services_.store->switchStrip(id);
    } catch (const std::exception& error) {
        logError(std::string("Could not switch strips: ") + error.what());
    }
}

// True means the drop was accepted, not that the lanterns have moved: the move is left to the
// callback given to ownerFirst(), and its failure appears as an alert.
bool AppController::dropOnStripTab(const StripID& id) {
    const auto dragged = services_.surface->draggedLanterns();
    if (dragged.empty()) return false;
    if (id == currentStrip_) return true;
    // Onto a shared strip's tab, the captures go to everyone on it.
    std::vector<Lantern> moving;
    for (const LanternID& each : dragged)
        if (const auto found = lantern(each)) moving.push_back(*found);
    QPointer<AppController> self(this);
    // The callback owns copies of the dragged ids and the target, so it does not depend on the
    // drag still being in progress, and it checks again that the controller exists.
    ownerFirst(GuardedAction::moveToStrip, moving, [self, dragged, id] {
        if (!self) return;
        try {
            self->services_.store->move(dragged, id);
        } catch (const std::exception& error) {
            self->showAlert(error.what());
        }
    });
    return true;
}

// Failures are logged and not passed on, so callers carry on and read the list back to see what
// was really stored.
void AppController::saveStrip(const Strip& strip) {
    try {
        if (services_.saveStrip) services_.saveStrip(strip);
    } catch (const std::exception& error) {
        logError(std::string("Could not save the strip: ") + error.what());
    }
}

void AppController::reloadStrips() {
    try {
        // If loading throws, setStrips() is never reached and the present list stays.
        if (services_.loadStrips) setStrips(services_.loadStrips());
    } catch (const std::exception&) {
    }
}

void AppController::reloadStripsAfterChange() {
    registerHotKeys();
    refreshStripChoices();
}

void AppController::promptNewStrip() {
    if (!services_.askText) return;
    // A missing answer and a name of nothing but blanks both end here, before anything is saved.
    const auto answer = services_.askText(stripsText("New Strip"), stripsText("For example “Work”, “Personal”, or a project name."),
                                          "", stripsText("Create"));
    if (!answer) return;
    const std::string name = trimmed(*answer);
    if (name.empty()) return;
    // A new strip goes after the highest position: 1 when there are no others, 6 after positions
    // 1, 2 and 5. Gaps are not filled.
    std::int64_t position = 1;
    if (!strips_.empty())
        position = std::max_element(strips_.begin(), strips_.end(), [](const Strip& a, const Strip& b) {
                       return a.position < b.position;
                   })->position + 1;
    // The identity is a random id, not the name, so two strips may carry the same name.
    const Strip strip{StripID(Uuid::random().text()), name, position, {}, std::nullopt};
    // Saving comes before reloading, so that the list read back can include the new strip, and
    // switching comes last, once the hub's list and tabs have been refreshed.
    saveStrip(strip);
    reloadStrips();
    reloadStripsAfterChange();
    switchStripTapped(strip.id);
}

void AppController::switchToNextStrip() {
    // A local copy with the main strip first, which keeps the iterators below valid. From the last
    // strip the cycle wraps round to the main one; with fewer than two there is nowhere to go.
    const auto all = allStrips();
    if (all.size() < 2) return;
    const auto current = std::find_if(all.begin(), all.end(), [&](const Strip& s) { return s.id == currentStrip_; });
    if (current == all.end()) return;
    const auto next = std::next(current) == all.end() ? all.begin() : std::next(current);
    switchStripTapped(next->id);
    using Kind = RevealController::Phase::Kind;
    // In these three phases cycling only switches; in the others it also toggles the strip.
    const auto kind = reveal_.phase().kind;
    if (kind != Kind::peeking && kind != Kind::summoned && kind != Kind::hovering) toggleStrip();
}

// The strip leaves the list first, then the tabs and hot keys are refreshed, and only then does
// the store deal with its lanterns. Each step that can throw catches its own error, so one failure
// does not stop the later steps.
void AppController::deleteStrip(const Strip& strip) {
    try {
        if (services_.removeStrip) services_.removeStrip(strip.id);
    } catch (const std::exception& error) {
        logError(std::string("Could not delete the strip: ") + error.what());
    }
    // A list that cannot be read back keeps the others: an empty one would hide every strip
    // after one passing read error.
    std::vector<Strip> remaining;
    try {
        if (services_.loadStrips) remaining = services_.loadStrips();
    } catch (const std::exception&) {
        // The fallback starts from the hub's own list and takes out just the deleted strip, so its
        // tab goes even though the read failed.
        remaining = strips_;
        std::erase_if(remaining, [&](const Strip& s) { return s.id == strip.id; });
    }
    setStrips(std::move(remaining));
    reloadStripsAfterChange();
    try {
        services_.store->deleteStrip(strip.id);
    } catch (const std::exception& error) {
        logError(std::string("Could not move the strip's lanterns: ") + error.what());
    }
}

// The main strip is not in strips_, so the lookup fails for it and it cannot be renamed here.
void AppController::renameStrip(const StripID& id) {
    const auto found = std::find_if(strips_.begin(), strips_.end(), [&](const Strip& s) { return s.id == id; });
    if (found == strips_.end() || !services_.askText) return;
    // The new name is put on a copy; strips_ changes only when the saved list is read back.
    Strip strip = *found;
    const auto answer = services_.askText(stripsText("Rename Strip"), "", strip.name, stripsText("Rename"));
    if (!answer) return;
    const std::string name = trimmed(*answer);
    // A blank name, or one that equals the old name after trimming, saves nothing.
    if (name.empty() || name == strip.name) return;
    strip.name = name;
    saveStrip(strip);
    reloadStrips();
    // Only the tabs are refreshed: unlike making or deleting a strip, renaming does not register
    // the hot keys again.
    refreshStripChoices();
}

// As with renaming, the main strip is never found, so it cannot be deleted. Without a way to ask
// for confirmation, nothing is deleted either.
void AppController::confirmDeleteStrip(const StripID& id) {
    const auto found = std::find_if(strips_.begin(), strips_.end(), [&](const Strip& s) { return s.id == id; });
    if (found == strips_.end() || !services_.confirm) return;
    // This must be a copy: deleteStrip() takes a reference and still uses the id after setStrips()
    // has replaced the list, when a reference into strips_ could dangle.
    const Strip strip = *found;
    const std::string message = hubText("Delete the strip “%1”?").arg(QString::fromStdString(strip.name)).toStdString();
    if (services_.confirm(message, stripsText("Its lanterns move to the Main Strip. No image is deleted."), stripsText("Delete Strip")))
        deleteStrip(strip);
}

} // namespace orvane
