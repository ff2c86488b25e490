#include "Orvane/Hub/AppController.h"

#include "Orvane/Ask/AskFeature.h"
#include "Orvane/Hub/PremiumState.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"
#include "OrvaneSystem/Assistant/SentenceEmbedder.h"

#include <algorithm>
#include <exception>

namespace orvane {

namespace {

// What a lantern's vector is made from: its title, when it has one, over its recognised lines.
std::string embeddedText(const std::optional<std::string>& title, const LanternAnalysis& analysis) {
    std::vector<std::string> items;
    if (title) items.push_back(*title);
    for (const auto& line : analysis.lines) items.push_back(line.text);
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "\n" : "") + items[i];
    return text;
}

} // namespace

void AppController::installAsk() { premium_->install(PremiumState::Slot::ask, std::make_unique<AskFeature>()); }

AskFeature* AppController::askFeature() const {
    return dynamic_cast<AskFeature*>(premium_->feature(PremiumState::Slot::ask));
}

void AppController::prepareEmbedder() {
    AskFeature* ask = askFeature();
    if (!ask || ask->embedderReady || ask->preparingEmbedder) return;
    ask->preparingEmbedder = true;
    QPointer<AppController> self(this);
    const auto report = [self](bool ready) {
        QMetaObject::invokeMethod(
            self.data(), [self, ready] { if (self) self->embedderPrepared(ready); }, Qt::QueuedConnection);
    };
    // The completion may come on any thread, and at once.
    if (services_.embedder)
        services_.embedder->prepare(report);
    else
        report(false);
}

void AppController::embedderPrepared(bool ready) {
    AskFeature* ask = askFeature();
    if (!ask) return;
    ask->preparingEmbedder = false;
    if (!ready) {
        if (services_.logNotice) services_.logNotice("Sentence embedding unavailable: questions use full-text search only");
        return;
    }
    ask->embedderReady = true;
    backfillEmbeddings();
}

void AppController::backfillEmbeddings() {
    AskFeature* ask = askFeature();
    const auto index = embeddingIndex();
    if (!ask || !index || !services_.embedder) return;
    const auto model = services_.embedder->modelVersion();
    if (!model) return;
    // Which lanterns were analysed is read at start off the main thread; until then nothing is known.
    if (!analyzedLoaded_) {
        ask->backfillWaiting = true;
        return;
    }
    ask->backfillWaiting = false;
    QPointer<AppController> self(this);
    // On the embedding worker, so the store and index reads of a year of captures stay off the main
    // thread and the deletions come in order with the vectors being saved.
    // The analysed ids are read again there from the index when it can: a copy of a year of them
    // would hold the main thread. Analyses not yet written get their vector once they are.
    std::function<std::unordered_set<LanternID>()> readAnalyzed = services_.loadAnalyzedIDs;
    if (!readAnalyzed) readAnalyzed = [analyzed = analyzed_] { return analyzed; };
    pools_->start(WorkPools::Kind::embedding, [self, index, store = services_.store, readAnalyzed, model = *model] {
        std::unordered_set<LanternID> analyzed;
        try {
            analyzed = readAnalyzed();
        } catch (const std::exception&) {
            return;
        }
        std::vector<Lantern> all;
        try {
            all = store->allLanterns();
        } catch (const std::exception&) {
            return;
        }
        std::unordered_set<LanternID> stored;
        try {
            stored = index->lanternIDs(std::nullopt);
        } catch (const std::exception&) {
        }
        // Vectors of lanterns that are gone, and of private ones: a private capture's text must not
        // be found by meaning, however it became private.
        std::unordered_set<LanternID> gone = stored;
        for (const auto& lantern : all)
            if (!lantern.isPrivate()) gone.erase(lantern.id);
        try {
            index->remove({gone.begin(), gone.end()});
        } catch (const std::exception&) {
        }
        // A lantern keeps one vector, keyed by its id: the current model's replaces an older one's
        // row when it is saved, so the older model's vectors never stay beside it.
        std::unordered_set<LanternID> current;
        try {
            current = index->lanternIDs(model);
        } catch (const std::exception&) {
        }
        std::vector<Lantern> missing;
        for (const auto& lantern : all)
            if (lantern.kind == LanternKind::image && !lantern.isPrivate() && analyzed.contains(lantern.id) &&
                !current.contains(lantern.id))
                missing.push_back(lantern);
        std::stable_sort(missing.begin(), missing.end(),
                         [](const Lantern& a, const Lantern& b) { return a.createdAt > b.createdAt; });
        std::vector<LanternID> ids;
        ids.reserve(missing.size());
        for (const auto& lantern : missing) ids.push_back(lantern.id);
        QMetaObject::invokeMethod(
            self.data(),
            [self, ids = std::make_shared<const std::vector<LanternID>>(std::move(ids))] {
                if (self) self->enqueueEmbeddings(ids, 0);
            },
            Qt::QueuedConnection);
    });
}

void AppController::queueEmbedding(const LanternID& id) {
    AskFeature* ask = askFeature();
    if (!ask) return;
    try {
        // The store knows every lantern, also one on another strip or snoozed.
        const auto lantern = services_.store->lantern(id);
        if (lantern && lantern->isPrivate()) return;
    } catch (const std::exception&) {
    }
    if (!ask->embedderReady) {
        // The catch-up after a good preparation finds this lantern: analysed and without a vector.
        prepareEmbedder();
        return;
    }
    enqueueEmbeddings({id});
}

void AppController::enqueueEmbeddings(const std::vector<LanternID>& ids) {
    enqueueEmbeddings(std::make_shared<const std::vector<LanternID>>(ids), 0);
}

void AppController::enqueueEmbeddings(const std::shared_ptr<const std::vector<LanternID>>& ids, std::size_t from) {
    AskFeature* ask = askFeature();
    if (!ask) return;
    // A year of captures queued in one turn of the event loop would hold the main thread: a slice
    // a turn, the rest after whatever else waits.
    constexpr std::size_t slice = 2000;
    // Room for all of them at once: the set growing past a year of ids within one slice held the
    // main thread a tenth of a second.
    if (from == 0) ask->queued.reserve(ask->queued.size() + ids->size());
    const std::size_t to = std::min(ids->size(), from + slice);
    for (std::size_t i = from; i < to; ++i)
        if (ask->queued.insert((*ids)[i]).second) ask->pending.push_back((*ids)[i]);
    if (to < ids->size()) {
        QPointer<AppController> self(this);
        QMetaObject::invokeMethod(
            this, [self, ids, to] { if (self) self->enqueueEmbeddings(ids, to); }, Qt::QueuedConnection);
    }
    embedNext();
}

void AppController::embedNext() {
    AskFeature* ask = askFeature();
    if (!ask || ask->isEmbedding || ask->pending.empty() || !services_.embedder) return;
    const auto model = services_.embedder->modelVersion();
    if (!model) return;
    const auto index = embeddingIndex();
    if (!index || !services_.analysis) return;
    ask->isEmbedding = true;
    // A run of them a job: a year's catch-up handed over one vector at a time came back to the
    // main thread a hundred thousand times, a quarter of its time while the river opened.
    constexpr std::size_t run = 32;
    std::vector<std::pair<LanternID, std::optional<std::string>>> jobs;
    while (!ask->pending.empty() && jobs.size() < run) {
        const LanternID id = ask->pending.front();
        ask->pending.pop_front();
        std::optional<std::string> title;
        if (const auto found = summaries().find(id); found != summaries().end()) title = found->second.title;
        jobs.emplace_back(id, std::move(title));
    }

    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::embedding, [self, jobs = std::move(jobs), model = *model, index,
                                               analysis = services_.analysis, store = services_.store,
                                               embedder = services_.embedder, ending = ending_] {
        for (const auto& [id, title] : jobs) {
            if (*ending) break;
            try {
                // Read now, not when queued: a lantern made private meanwhile gets no vector. The
                // privacy mark's own deletion runs on this worker too, after any save of this job.
                const auto lantern = store->lantern(id);
                const auto stored = lantern && !lantern->isPrivate() ? analysis->analysis(id) : std::nullopt;
                if (stored)
                    if (const auto vector = embedder->vector(embeddedText(title, *stored))) index->save(*vector, id, model);
            } catch (const std::exception&) {
                // This lantern goes without a vector in this run; the queue goes on.
            }
        }
        QMetaObject::invokeMethod(
            self.data(), [self] { if (self) self->embeddingFinished(); }, Qt::QueuedConnection);
    });
}

void AppController::embeddingFinished() {
    if (AskFeature* ask = askFeature()) ask->isEmbedding = false;
    embedNext();
}

} // namespace orvane
