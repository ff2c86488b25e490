#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Model/LanternID.h"

#include <QObject>

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvane {

class LanternStore;
class SentenceEmbedder;
class SQLiteAnalysisIndex;
class SQLiteEmbeddingIndex;

// Asking the captures: the run's queue of sentence vectors that lets a question find images by
// meaning. Each analysed, non-private image gets one vector of the current model, made one job at
// a time on the embedding worker ("mellix.embedding"); the embedder is asked to get ready once,
// and again after a failure. Main thread only.
class AskFeature final : public QObject, public Feature {
    Q_OBJECT

public:
    struct Context {
        std::shared_ptr<LanternStore> store;
        std::shared_ptr<SQLiteAnalysisIndex> analysis;
        // Where the vectors are kept; none in a hub without a database.
        std::shared_ptr<SQLiteEmbeddingIndex> embeddings;
        std::shared_ptr<SentenceEmbedder> embedder;
        // Runs a job on the embedding worker.
        std::function<void(std::function<void()>)> onEmbeddingWorker;
        // Whether the hub knows which lanterns were analysed (read at start off the main thread).
        std::function<bool()> analyzedLoaded;
        // The analysed lanterns, read on the worker from the index; none where the index is not
        // asked: then `analyzedNow` is copied on the main thread.
        std::function<std::unordered_set<LanternID>()> loadAnalyzedIDs;
        std::function<std::unordered_set<LanternID>()> analyzedNow;
        // The lantern's smart title, which its vector is made from first.
        std::function<std::optional<std::string>(const LanternID&)> title;
        std::function<void(const std::string&)> logNotice;
        // Set as the hub ends: a run of vectors on the worker stops between lanterns.
        std::shared_ptr<std::atomic<bool>> ending;
    };

    explicit AskFeature(Context context);

    // Asks the embedder once to get ready (again after a failure, on the next analysed lantern).
    void prepareEmbedder();
    // Queues the vectors every analysed, non-private image still lacks for the current model, newest
    // first, after dropping those of lanterns that are gone or private.
    void backfill();
    // The hub learnt which lanterns were analysed: a catch-up that waited for it runs now.
    void analyzedLoaded();
    // A lantern's analysis was stored: its vector is queued, or the embedder is asked to get ready
    // first (its catch-up then finds the lantern).
    void queue(const LanternID& id);

    // Lanterns waiting for their vector, in the order they were queued.
    const std::deque<LanternID>& pending() const { return pending_; }
    // Every lantern queued in this run: a lantern is embedded at most once a run.
    const std::unordered_set<LanternID>& queued() const { return queued_; }
    // A job is on the worker.
    bool isEmbedding() const { return isEmbedding_; }
    // The embedder reported ready once in this run; never set back.
    bool embedderReady() const { return embedderReady_; }
    bool preparingEmbedder() const { return preparingEmbedder_; }
    // The catch-up waits for the hub to know which lanterns were analysed.
    bool backfillWaiting() const { return backfillWaiting_; }

private:
    void embedderPrepared(bool ready);
    void enqueue(const std::vector<LanternID>& ids);
    // From `from` on, a slice at a time.
    void enqueue(const std::shared_ptr<const std::vector<LanternID>>& ids, std::size_t from);
    void embedNext();
    void embeddingFinished();

    Context context_;
    std::deque<LanternID> pending_;
    std::unordered_set<LanternID> queued_;
    bool isEmbedding_ = false;
    bool embedderReady_ = false;
    bool preparingEmbedder_ = false;
    bool backfillWaiting_ = false;
};

} // namespace orvane
