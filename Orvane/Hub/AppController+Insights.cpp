/*
 * Turns stored analyses into insights and keeps them in the smart actions feature. insights reads
 * the analysis on the calling thread and answers at once; cachedInsights answers only from the
 * map, and on a miss has loadInsights read on a worker and storeLoadedInsights file the result.
 * Tickets in the loading map decide whether a late result still counts. Without the feature,
 * lookups give nothing.
 */
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/PremiumState.h"
#include "Orvane/SmartActions/SmartActionsFeature.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

#include <QCoreApplication>
#include <QPointer>

#include <exception>

namespace orvane {

void AppController::installSmartActions() {
    QPointer<AppController> self(this);
    SmartActionsFeature::Context context;
    context.menuItems = [self](QMenu& menu, const Lantern& lantern) {
        if (self) self->smartActionMenuItems(menu, lantern);
    };
    premium_->install(PremiumState::Slot::actions, std::make_unique<SmartActionsFeature>(std::move(context)));
}

SmartActionsFeature* AppController::smartActions() const {
    // Gives null both for an empty slot and for a feature of another type, so callers test the
    // pointer.
    return dynamic_cast<SmartActionsFeature*>(premium_->feature(PremiumState::Slot::actions));
}

std::optional<ImageInsights> AppController::insights(const Lantern& lantern) const {
    SmartActionsFeature* feature = smartActions();
    if (!feature) return std::nullopt;
    if (const auto cached = feature->insights.find(lantern.id); cached != feature->insights.end()) return cached->second;
    // These early exits store nothing, so an image analyzed later gets its insights on a later
    // call.
    if (lantern.kind != LanternKind::image || !analyzed_.contains(lantern.id) || !services_.analysis) return std::nullopt;
    std::optional<LanternAnalysis> analysis;
    try {
        analysis = services_.analysis->analysis(lantern.id);
    } catch (const std::exception&) {
    }
    // A read that failed is tried again next time rather than remembered as nothing.
    if (!analysis) return std::nullopt;
    ImageInsights made(*analysis, now(), calendar());
    feature->insights.insert_or_assign(lantern.id, made);
    return made;
}

std::optional<ImageInsights> AppController::cachedInsights(const Lantern& lantern) const {
    SmartActionsFeature* feature = smartActions();
    if (!feature) return std::nullopt;
    if (const auto cached = feature->insights.find(lantern.id); cached != feature->insights.end()) return cached->second;
    loadInsights(lantern);
    return std::nullopt;
}

void AppController::loadInsights(const Lantern& lantern) const {
    SmartActionsFeature* feature = smartActions();
    if (!feature || lantern.kind != LanternKind::image || !analyzed_.contains(lantern.id) || !services_.analysis) return;
    // Each load gets a new number, so it can be told from an earlier one for the same lantern. If
    // load 5 is forgotten and load 6 starts, the late result of 5 finds 6 waiting and is dropped.
    const std::uint64_t ticket = ++feature->lastTicket;
    // An entry already there means a read is under way: its ticket stays as it is and no second
    // job starts.
    if (!feature->loading.try_emplace(lantern.id, ticket).second) return;
    QPointer<const AppController> self(this);
    pools_->start(WorkPools::Kind::insights, [self, index = services_.analysis, id = lantern.id, ticket, at = now(),
                                              cal = calendar()] {
        std::optional<ImageInsights> made;
        try {
            // No analysis stored is an answer (nothing to offer); a read error is not.
            const auto analysis = index->analysis(id);
            // The empty insights are stored like any others, which stops a lantern without an
            // analysis from being read again at every lookup.
            made = analysis ? ImageInsights(*analysis, at, cal) : ImageInsights({}, {}, std::nullopt, std::nullopt);
        } catch (const std::exception&) {
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, id, ticket, made = std::move(made)] {
                // The job holds a const pointer because loadInsights is const; the maps are
                // changed only here, back on the application's thread.
                if (self) const_cast<AppController*>(self.data())->storeLoadedInsights(id, ticket, made);
            },
            Qt::QueuedConnection);
    });
}

void AppController::storeLoadedInsights(const LanternID& id, std::uint64_t ticket, const std::optional<ImageInsights>& made) {
    SmartActionsFeature* feature = smartActions();
    if (!feature) return;
    const auto waiting = feature->loading.find(id);
    if (waiting == feature->loading.end() || waiting->second != ticket) return;
    // Removed before the result is looked at, so a failed read leaves the way open for another
    // try.
    feature->loading.erase(waiting);
    if (!made) return;
    feature->insights.insert_or_assign(id, *made);
    // Without a primary action the card has no new pill to show, so its label and picture are left
    // alone.
    if (!made->primaryAction()) return;
    // The card's pill label was worked out without these insights.
    forgetExtraActionLabels(id);
    refreshVisual(id);
}

void AppController::forgetInsights(const LanternID& id) {
    if (SmartActionsFeature* feature = smartActions()) {
        feature->insights.erase(id);
        // A read under way answers for the analysis before this one.
        feature->loading.erase(id);
    }
}

} // namespace orvane
