// Snoozing's wiring: the feature and what it may reach of the hub, and the hub's few snooze
// operations that others call.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Snooze/SnoozeFeature.h"

namespace orvane {

Calendar AppController::calendar() const {
    // A calendar supplied by the services takes precedence over the system's current one, and is
    // asked for anew on each call.
    return services_.calendar ? services_.calendar() : Calendar::current();
}

// Has to run before any of the snooze methods below, which use snoozing_ without a check. The
// closures hold a plain this, so the feature must not outlive the controller. They read clock,
// calendar and strip capacity at each call, while members assigned straight from services_ are
// taken as they stand now.
void AppController::installSnooze() {
    SnoozeFeature::Context context;
    context.store = services_.store;
    context.now = [this] { return services_.clock->now(); };
    context.calendar = [this] { return calendar(); };
    context.capacity = [this] { return stripCapacity(); };
    context.runningApplications = services_.runningApplications;
    context.frontApplication = services_.frontApplication;
    context.ownApplicationID = services_.ownApplicationID.value_or("orvane");
    context.watchActivations = services_.watchActivations;
    context.systemEvents = services_.systemEvents;
    context.veilLevel = [this](const Lantern& lantern) { return privacyLock_->veilLevel(lantern); };
    // The pointer leads into the thumbnail cache and holds only while that entry stays; null means
    // there is no thumbnail yet.
    context.picture = [this](const LanternID& id) -> const QImage* {
        const auto thumbnail = thumbnails_.find(id);
        return thumbnail == thumbnails_.end() ? nullptr : &thumbnail->second.image;
    };
    // An empty string stands for a lantern without a summary.
    context.title = [this](const LanternID& id) {
        const auto summary = summaries().find(id);
        return summary == summaries().end() ? std::string() : summary->second.title;
    };
    context.appDisplayName = services_.appDisplayName;
    context.showAlert = [this](const std::string& message) { showAlert(message); };
    context.logError = [this](const std::string& message) { logError(message); };
    snoozing_ = std::make_unique<SnoozeFeature>(std::move(context));
}

void AppController::snooze(const Lantern& lantern, const WakeCondition& until) {
    snoozing_->snooze(lantern, until);
}

void AppController::lightAgainNow(const LanternID& id) {
    snoozing_->lightAgainNow(id);
}

// Handed on by reference: a caller that snoozes or wakes lanterns while going through the list
// should work on a copy.
const std::vector<Lantern>& AppController::snoozedLanterns() const {
    return snoozing_->lanterns();
}

QString AppController::snoozedName(const Lantern& lantern) const {
    return snoozing_->name(lantern);
}

QString AppController::snoozedWakeText(const Lantern& lantern) const {
    return snoozing_->wakeText(lantern);
}

} // namespace orvane
