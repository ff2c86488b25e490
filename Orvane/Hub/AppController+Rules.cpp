/*
 * Gives the rules feature its reach into the hub and puts it into the premium slot for rules, then
 * points the hub's rule hooks back at that slot. Calls into the hub go through a guarded pointer
 * and do nothing, or return a plain default, once the controller is gone. The hooks keep no
 * pointer to the feature: they look it up at each event, so an emptied slot simply means no rules
 * run.
 */
#include "Orvane/Hub/AppController.h"
#include "Orvane/Cloud/CloudSyncFeature.h"

#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Rules/RulesFeature.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

namespace orvane {

void AppController::installRules() {
    QPointer<AppController> self(this);
    RulesFeature::Context context;
    context.store = services_.store;
    context.clock = services_.clock;
    context.calendar = [self] { return self ? self->calendar() : Calendar::current(); };
    context.directories = services_.directories;
    context.home = services_.homeFolder;
    context.allStrips = [self] { return self ? self->allStrips() : std::vector<Strip>{}; };
    context.snooze = [self](const Lantern& lantern, const WakeCondition& until) {
        if (self) self->snooze(lantern, until);
    };
    context.scheduleExpiryTimer = [self] {
        if (self) self->scheduleExpiryTimer();
    };
    context.pushToCloud = [self](const Lantern& lantern, bool pinned) {
        if (self) self->cloudSync_->push(lantern, pinned);
    };
    if (const auto analysis = services_.analysis)
        context.analysis = [analysis](const LanternID& id) { return analysis->analysis(id); };
    context.runShortcut = services_.runShortcut;
    context.moveToTrash = services_.moveToTrash;
    context.logNotice = services_.logNotice;
    context.logError = services_.logError;
    // The two job runners hold the pools by bare pointer, with no check: the pools must exist
    // before this runs and outlive every call to them.
    WorkPools* pools = pools_.get();
    context.inOrder = [pools](std::function<void()> job) { pools->start(WorkPools::Kind::rules, std::move(job)); };
    context.copies = [pools](std::function<void()> job) { pools->start(WorkPools::Kind::ruleCopies, std::move(job)); };
    premium_->install(PremiumState::Slot::rules, std::make_unique<RulesFeature>(std::move(context), services_.rules));

    // The hub's doors reach whatever the rules' slot holds when a capture passes.
    rules_.setEvaluator([self](const CaptureEvent& event) {
        // With no rules in the slot a default outcome goes back, and the capture passes as if no
        // rule had matched.
        RulesFeature* rules = self ? self->rulesFeature() : nullptr;
        return rules ? rules->runBeforeHanging(event) : RuleHooks::Outcome{};
    });
    rules_.setPendingEffects([self](const Lantern& lantern) {
        if (RulesFeature* rules = self ? self->rulesFeature() : nullptr) rules->applyPending(lantern);
    });
    rules_.setAfterAnalysis([self](const LanternID& id) {
        if (RulesFeature* rules = self ? self->rulesFeature() : nullptr) rules->runAfterAnalysis(id);
    });
}

RulesFeature* AppController::rulesFeature() const {
    // The cast gives null for an empty slot as well as for a feature of another type, so callers
    // must test the result.
    return dynamic_cast<RulesFeature*>(premium_->feature(PremiumState::Slot::rules));
}

} // namespace orvane
