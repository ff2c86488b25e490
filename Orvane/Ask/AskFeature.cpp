#include "Orvane/Ask/AskFeature.h"

#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneSystem/Assistant/SentenceEmbedder.h"

#include <QPointer>

#include <algorithm>
#include <exception>
#include <utility>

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

AskFeature::AskFeature(Context context) : context_(std::move(context)) {}

void AskFeature::prepareEmbedder() {
    if (embedderReady_ || preparingEmbedder_) return;
    preparingEmbedder_ = true;
    QPointer<AskFeature> self(this);
    const auto report = [self](bool ready) {
        QMetaObject::invokeMethod(
            self.data(), [self, ready] { if (self) self->embedderPrepared(ready); }, Qt::QueuedConnection);
    };
    // The completion may come on any thread, and at once.
    if (context_.embedder)
        context_.embedder->prepare(report);
    else
        report(false);
}

void AskFeature::embedderPrepared(bool ready) {
    preparingEmbedder_ = false;
    if (!ready) {
        if (context_.logNotice) context_.logNotice("Sentence embedding unavailable: questions use full-text search only");
        return;
    }
    embedderReady_ = true;
    backfill();
}

void AskFeature::analyzedLoaded() {
    if (backfillWaiting_) backfill();
}

void AskFeature::backfill() {
    const auto index = context_.embeddings;
    if (!index || !context_.embedder) return;
    const auto model = context_.embedder->modelVersion();
    if (!model) return;
    // Which lanterns were analysed is read at start off the main thread; until then nothing is known.
    if (context_.analyzedLoaded && !context_.analyzedLoaded()) {
        backfillWaiting_ = true;
        return;
    }
    backfillWaiting_ = false;
    QPointer<AskFeature> self(this);
    // On the embedding worker, so the store and index reads of a year of captures stay off the main
    // thread and the deletions come in order with the vectors being saved.
    // The analysed ids are read again there from the index when it can: a copy of a year of them
    // would hold the main thread. Analyses not yet written get their vector once they are.
    std::function<std::unordered_set<LanternID>()> readAnalyzed = context_.loadAnalyzedIDs;
    if (!readAnalyzed)
        readAnalyzed = [analyzed = context_.analyzedNow ? context_.analyzedNow() : std::unordered_set<LanternID>()] {
            return analyzed;
        };
    context_.onEmbeddingWorker([self, index, store = context_.store, readAnalyzed, model = *model] {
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
                if (self) self->enqueue(ids, 0);
            },
            Qt::QueuedConnection);
    });
}

void AskFeature::queue(const LanternID& id) {
    try {
        // The store knows every lantern, also one on another strip or snoozed.
        const auto lantern = context_.store->lantern(id);
        if (lantern && lantern->isPrivate()) return;
    } catch (const std::exception&) {
    }
    if (!embedderReady_) {
        // The catch-up after a good preparation finds this lantern: analysed and without a vector.
        prepareEmbedder();
        return;
    }
    enqueue({id});
}

void AskFeature::enqueue(const std::vector<LanternID>& ids) {
    enqueue(std::make_shared<const std::vector<LanternID>>(ids), 0);
}

void AskFeature::enqueue(const std::shared_ptr<const std::vector<LanternID>>& ids, std::size_t from) {
    // A year of captures queued in one turn of the event loop would hold the main thread: a slice
    // a turn, the rest after whatever else waits.
    constexpr std::size_t slice = 2000;
    // Room for all of them at once: the set growing past a year of ids within one slice held the
    // main thread a tenth of a second.
    if (from == 0) queued_.reserve(queued_.size() + ids->size());
    const std::size_t to = std::min(ids->size(), from + slice);
    for (std::size_t i = from; i < to; ++i)
        if (queued_.insert((*ids)[i]).second) pending_.push_back((*ids)[i]);
    if (to < ids->size()) {
        QPointer<AskFeature> self(this);
        QMetaObject::invokeMethod(
            this, [self, ids, to] { if (self) self->enqueue(ids, to); }, Qt::QueuedConnection);
    }
    embedNext();
}

void AskFeature::embedNext() {
    if (isEmbedding_ || pending_.empty() || !context_.embedder) return;
    const auto model = context_.embedder->modelVersion();
    if (!model) return;
    const auto index = context_.embeddings;
    if (!index || !context_.analysis) return;
    isEmbedding_ = true;
    // A run of them a job: a year's catch-up handed over one vector at a time came back to the
    // main thread a hundred thousand times, a quarter of its time while the river opened.
    constexpr std::size_t run = 32;
    std::vector<std::pair<LanternID, std::optional<std::string>>> jobs;
    while (!pending_.empty() && jobs.size() < run) {
        const LanternID id = pending_.front();
        pending_.pop_front();
        jobs.emplace_back(id, context_.title ? context_.title(id) : std::nullopt);
    }

    QPointer<AskFeature> self(this);
    context_.onEmbeddingWorker([self, jobs = std::move(jobs), model = *model, index, analysis = context_.analysis,
                                store = context_.store, embedder = context_.embedder, ending = context_.ending] {
        for (const auto& [id, title] : jobs) {
            if (ending && *ending) break;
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

void AskFeature::embeddingFinished() {
    isEmbedding_ = false;
    embedNext();
}

} // namespace orvane
