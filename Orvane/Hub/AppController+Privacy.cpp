#include "Orvane/Hub/AppController.h"

#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"
#include "OrvaneSystem/Search/SpotlightIndexer.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace orvane {

void AppController::forgetDerivedData(const std::vector<LanternID>& ids) {
    // A private capture keeps its recognised text, but nothing made from it may be shown or found.
    for (const auto& id : ids) summaries_.erase(id);
    if (services_.summaries) {
        try {
            services_.summaries->remove(ids);
        } catch (const std::exception&) {
        }
    }
    if (services_.spotlight)
        pools_->start(WorkPools::Kind::desktopSearch, [spotlight = services_.spotlight, ids] {
            try {
                spotlight->remove(ids);
            } catch (const std::exception&) {
            }
        });
}

void AppController::rescheduleBurn() {
    if (burnTimer_) burnTimer_->stop();
    const std::int64_t minutes = settings_.privateLifetimeMinutes();
    if (minutes <= 0) return;
    burnPrivate(static_cast<double>(minutes) * 60);
}

void AppController::burnPrivate(double lifetime) {
    auto& store = *services_.store;
    try {
        store.purgePrivate(services_.clock->now().adding(-lifetime));
    } catch (const std::exception&) {
        // Tried again when the next burn is due.
    }
    std::optional<Date> deadline;
    try {
        deadline = store.nextPrivateDeadline(lifetime);
    } catch (const std::exception&) {
    }
    if (!deadline) return;
    if (!burnTimer_) {
        burnTimer_ = new QTimer(this);
        burnTimer_->setSingleShot(true);
        connect(burnTimer_, &QTimer::timeout, this, &AppController::rescheduleBurn);
    }
    const double seconds = std::max(deadline->secondsSince(services_.clock->now()), 1.0);
    burnTimer_->start(static_cast<int>(std::min(std::ceil(seconds * 1000), double(std::numeric_limits<int>::max()))));
}

} // namespace orvane
