#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Model/LanternID.h"

#include <deque>
#include <unordered_set>

namespace orvane {

// Asking the captures: the run's queue of sentence embeddings that lets a question find images by
// meaning. The operations are the hub's (AppController+Embedding); this object only holds their
// state for the run. The embedding jobs run one at
// a time on the hub's "mellix.embedding" worker. Main thread only.
class AskFeature final : public Feature {
public:
    // Lanterns waiting for their vector, in the order they were queued.
    std::deque<LanternID> pending;
    // Every lantern queued in this run: a lantern is embedded at most once a run.
    std::unordered_set<LanternID> queued;
    // A job is on the worker.
    bool isEmbedding = false;
    // The embedder reported ready once in this run; never set back.
    bool embedderReady = false;
    bool preparingEmbedder = false;
    // The catch-up waits for the hub to know which lanterns were analysed.
    bool backfillWaiting = false;
};

} // namespace orvane
