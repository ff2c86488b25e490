// The asking feature's wiring: what its queue of sentence vectors may reach of the hub.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Ask/AskFeature.h"
#include "Orvane/Hub/PremiumState.h"

namespace orvane {

void AppController::installAsk() {
    AskFeature::Context context;
    context.store = services_.store;
    context.analysis = services_.analysis;
    context.embeddings = services_.embeddings;
    context.embedder = services_.embedder;
    // This callback and those below hold a plain this rather than a QPointer, so the feature must
    // not call them once the controller is gone.
    context.onEmbeddingWorker = [this](std::function<void()> job) {
        pools_->start(WorkPools::Kind::embedding, std::move(job));
    };
    // Asked through a callback, so the feature sees the present value and not the one at
    // installation; analyzedNow works the same way.
    context.analyzedLoaded = [this] { return analyzedLoaded_; };
    context.loadAnalyzedIDs = services_.loadAnalyzedIDs;
    context.analyzedNow = [this] { return analyzed_; };
    // An id without a summary gives no title, rather than an empty one.
    context.title = [this](const LanternID& id) -> std::optional<std::string> {
        const auto found = summaries().find(id);
        if (found == summaries().end()) return std::nullopt;
        return found->second.title;
    };
    context.logNotice = services_.logNotice;
    context.ending = ending_;
    premium_->install(PremiumState::Slot::ask, std::make_unique<AskFeature>(std::move(context)));
}

// Null unless the ask slot holds an AskFeature.
AskFeature* AppController::askFeature() const {
    return dynamic_cast<AskFeature*>(premium_->feature(PremiumState::Slot::ask));
}

} // namespace orvane
