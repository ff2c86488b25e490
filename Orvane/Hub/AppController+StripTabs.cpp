// The hub's side of the strip tabs: the choices with their counts, switching strips, and lanterns
// dragged out of the strip dropped on another strip's tab.
#include "Orvane/Hub/AppController.h"

#include <exception>

namespace orvane {

// Offering strips has to be switched on before the closing refreshStripChoices(), which returns at
// once while the overlay offers none.
void AppController::configureStripTabs() {
    StripOverlayModel& overlay = *stripOverlay_;
    overlay.setOffersStrips(true);
    overlay.setCanShareStrips(false);
    // The overlay keeps these callbacks, so they hold a QPointer, which turns null once the
    // controller is destroyed, rather than a bare this.
    QPointer<AppController> self(this);
    overlay.onSwitchStrip = [self](const StripID& id) {
        if (!self) return;
        try {
            self->services_.store->switchStrip(id);
        } catch (const std::exception& error) {
            self->showAlert(error.what());
        }
    };
    overlay.onDropOnStrip = [self](const StripID& id) { return self && self->dropOnStripTab(id); };
    // With Qt::UniqueConnection, running this setup again adds no second connection, so one signal
    // does not rebuild the choices twice.
    connect(this, &AppController::updateApplied, this, &AppController::refreshStripChoices, Qt::UniqueConnection);
    connect(this, &AppController::stripsDidChange, this, &AppController::refreshStripChoices, Qt::UniqueConnection);
    refreshStripChoices();
}

void AppController::refreshStripChoices() {
    if (!stripOverlay_->offersStrips()) return;
    std::vector<StripChoice> choices;
    // A strip that cannot be read counts as 0, so its tab still appears and the other counts are
    // kept.
    const auto count = [this](const StripID& strip) {
        try {
            return int(services_.store->lanterns(strip).size());
        } catch (const std::exception&) {
            return 0;
        }
    };
    //: The built-in strip's name in the strip tabs
    choices.push_back({StripID::main(), tr("Main Strip").toStdString(), count(StripID::main()),
                       currentStrip_ == StripID::main(), false});
    for (const Strip& strip : strips_)
        choices.push_back({strip.id, strip.name, count(strip.id), currentStrip_ == strip.id, false});
    stripOverlay_->setStripChoices(choices);
}

// The result says whether the drop was taken, not whether anything moved: false without dragged
// lanterns, true on the current strip's own tab, and true after a failed move, which shows an
// alert.
bool AppController::dropOnStripTab(const StripID& id) {
    const std::vector<LanternID> dragged = services_.surface->draggedLanterns();
    if (dragged.empty()) return false;
    if (id == currentStrip_) return true;
    try {
        services_.store->move(dragged, id);
    } catch (const std::exception& error) {
        showAlert(error.what());
    }
    return true;
}

} // namespace orvane
