#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/AutomaticCopies.h"
#include "Orvane/Ask/AskFeature.h"
#include "Orvane/Privacy/PrivateCaptures.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Summaries/SummariesFeature.h"
#include "OrvaneCore/Analysis/SensitiveDataDetector.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace orvane {

void AppController::followAnalysisSettings() {
    // Switching recognition or titles on catches up with every image still without an analysis.
    connect(&settings_, &AppSettings::textRecognitionEnabledChanged, this, qOverload<>(&AppController::analyzeNewLanterns));
    connect(&settings_, &AppSettings::smartTitlesEnabledChanged, this, qOverload<>(&AppController::analyzeNewLanterns));
}

void AppController::loadAnalyzedIDs() {
    if (!services_.loadAnalyzedIDs) return;
    analyzedLoaded_ = false;
    QPointer<AppController> self(this);
    // A year of analyses takes a while to read: the start does not wait for it, and nothing is
    // analysed before it is known what was.
    pools_->start(WorkPools::Kind::housekeeping, [load = services_.loadAnalyzedIDs, self] {
        std::unordered_set<LanternID> ids;
        try {
            ids = load();
        } catch (const std::exception&) {
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, ids = std::move(ids)]() mutable {
                if (!self) return;
                // Taken whole when nothing was analysed meanwhile: a year of ids is not copied here.
                if (self->analyzed_.empty()) self->analyzed_ = std::move(ids);
                else self->analyzed_.merge(ids);
                self->analyzedLoaded_ = true;
                self->analyzeNewLanterns();
                if (AskFeature* ask = self->askFeature()) ask->analyzedLoaded();
            },
            Qt::QueuedConnection);
    });
}

void AppController::analyzeNewLanterns() { analyzeNewLanterns(basket_.toVector()); }

void AppController::analyzeNewLanterns(const std::vector<Lantern>& basketPart) {
    if (!settings_.textRecognitionEnabled() || !analyzedLoaded_) return;
    std::vector<LanternID> known;
    std::vector<Lantern> fresh;
    const auto sortOut = [&](const Lantern& lantern) {
        if (lantern.kind != LanternKind::image) return;
        if (analyzed_.contains(lantern.id))
            known.push_back(lantern.id);
        else
            fresh.push_back(lantern);
    };
    std::ranges::for_each(lanterns_, sortOut);
    std::ranges::for_each(basketPart, sortOut);
    // A capture a rule or a shared strip hung on a strip not shown is read as soon as one here.
    std::ranges::for_each(services_.store->takeHungElsewhere(), sortOut);
    // Also with nothing new: the summaries skip what they already made or tried.
    summarizer_->queue(known);
    if (fresh.empty() || !services_.analyzeImage) return;
    if (!analysisQueue_)
        analysisQueue_ = std::make_unique<AnalysisQueue>(
            services_.analysisWorkers > 0 ? services_.analysisWorkers : AnalysisQueue::defaultWorkers(),
            services_.analysisIdleTime > std::chrono::milliseconds(0) ? services_.analysisIdleTime
                                                                      : AnalysisQueue::engineIdleTime,
            services_.releaseAnalysisEngines);
    QPointer<AppController> self(this);
    analysisQueue_->enqueue(fresh, analysisJob(), [self](const Lantern& lantern) {
        if (self) self->lanternAnalyzed(lantern);
    });
}

AnalysisQueue::Job AppController::analysisJob() const {
    // Copies of the services, so a job still on a worker never reaches into a hub that is gone.
    return [analyze = services_.analyzeImage, save = services_.saveAnalysis, log = services_.logNotice,
            unsaved = unsavedAnalyses_](const Lantern& lantern) {
        const std::string name = lantern.fileURL.filename().string();
        LanternAnalysis analysis;
        try {
            analysis = analyze(lantern.fileURL, lantern.id);
        } catch (const std::exception& error) {
            // The lantern goes without an analysis; the log says which file and why.
            if (log) log("Could not analyse " + name + ": " + error.what());
            return;
        }
        if (!save) return;
        try {
            save(analysis);
        } catch (const std::exception& error) {
            // The reading is done and worth keeping: it waits in memory until the database takes
            // writes again (another process held it, or the disk was full).
            unsaved->keep(std::move(analysis));
            if (log) log("The analysis of " + name + " waits to be written: " + error.what());
        }
    };
}

void AppController::lanternAnalyzed(const Lantern& lantern) {
    // Whether or not an analysis was kept: a failed one is not tried again before the next launch.
    analyzed_.insert(lantern.id);
    // One the database refused waits to be written, and what follows from its text waits with it.
    if (unsavedAnalyses_->holds(lantern.id)) {
        if (!retrying_) scheduleRetry(false);
        return;
    }
    analysisWritten(lantern.id);
}

void AppController::analysisWritten(const LanternID& id) {
    forgetExtraActionLabels(id);
    forgetInsights(id);
    // Privacy first: the summary of a capture its text makes private is never asked for.
    markPrivateFromContent(id);
    // The private check is done: an automatic copy that waited for it goes now, or not at all.
    automaticCopies_->readingEnded(id);
    summarizer_->queue({id});
    if (AskFeature* ask = askFeature()) ask->queue(id);
    rules_.runAfterAnalysis(id);
    refreshVisual(id);
    // The new text may bring the lantern into the open search.
    runSearch();
}

void AppController::writeUnsavedAnalyses() {
    if (writingAnalyses_ || unsavedAnalyses_->empty() || !services_.saveAnalysis) return;
    writingAnalyses_ = true;
    QPointer<AppController> self(this);
    // The write may wait for the database: off the main thread.
    pools_->start(WorkPools::Kind::housekeeping, [self, unsaved = unsavedAnalyses_, save = services_.saveAnalysis] {
        const std::vector<LanternID> written = unsaved->writeWith(save);
        QMetaObject::invokeMethod(
            self.data(),
            [self, written] {
                if (!self) return;
                self->writingAnalyses_ = false;
                if (!written.empty()) self->refused_.resetDelay();
                for (const LanternID& id : written) self->analysisWritten(id);
                if (!self->retrying_) self->scheduleRetry(false);
            },
            Qt::QueuedConnection);
    });
}

void AppController::markPrivateFromContent(const LanternID& id) {
    if (!settings_.privateFromContent() || !services_.analysis) return;
    try {
        const auto lantern = services_.store->lantern(id);
        if (!lantern || lantern->isPrivate()) return;
        const auto analysis = services_.analysis->analysis(id);
        if (!analysis) return;
        const auto found = SensitiveDataDetector::detect(analysis->lines, PrivacyRules::privateKinds());
        if (PrivacyRules::hasPrivateContent(found)) privateCaptures_->setPrivate({id}, true);
    } catch (const std::exception&) {
        // The lantern simply stays as it is.
    }
}

} // namespace orvane
