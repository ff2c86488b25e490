// A burst's intake: a script or a sync that fills the screenshot folder with thousands of files,
// or a drop of thousands on the strip. Each capture alone asks the store for one save and the strip
// for one update; a burst is taken in batches instead, whose save runs on the intake worker, so the
// main thread only asks what it alone may ask and applies one update a batch.
#include "Orvane/Hub/AppController.h"
#include "Orvane/Cloud/CloudSyncFeature.h"

#include "Orvane/Privacy/PrivateCaptures.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Database/DatabaseError.h"
#include "OrvaneCore/StripRouter.h"

#include <QCursor>
#include <QPointer>

#include <algorithm>
#include <map>

namespace orvane {

namespace {

// The most captures a batch takes: what the main thread does for each one before and after its
// save (the rules, the list of refused captures, a pin) stays well under a frame for the lot, and
// the strip shows a burst as it goes.
constexpr std::size_t batchLimit = 200;

} // namespace

// What became of the files of one drop that were to be pinned, told once when the last has hung
// or was refused: a drop of thousands past the pin limit said the same thing thousands of times.
struct AppController::DropTally {
    std::size_t left = 0;
    bool tell = true;
    std::map<std::string, int> notPinned;
};

struct AppController::Prepared {
    std::vector<Incoming> captures;
    std::vector<std::optional<StripID>> strips;
    std::vector<bool> isPrivate;
};

void AppController::shelveDroppedFiles(const std::vector<std::filesystem::path>& files) { hangPinned(files, true); }

void AppController::hangPinned(const std::vector<std::filesystem::path>& files, bool tellNotPinned) {
    const QPoint pointer = QCursor::pos();
    auto tally = std::make_shared<DropTally>();
    tally->left = files.size();
    tally->tell = tellNotPinned;
    std::vector<Incoming> captures;
    captures.reserve(files.size());
    for (const auto& file : files) {
        const LanternKind kind = lanternKindOfFile(file).value_or(LanternKind::file);
        captures.push_back({CaptureEvent{file, LanternSource::shelf, CaptureOrigin::cursor(pointer.x(), pointer.y()), kind,
                                         std::nullopt},
                            tally, std::nullopt, false});
    }
    takeIn(std::move(captures));
}

void AppController::settleDropped(const Incoming& capture, const std::optional<std::string>& notPinned) {
    const auto& tally = capture.drop;
    if (!tally) return;
    if (notPinned) ++tally->notPinned[*notPinned];
    if (--tally->left > 0 || !tally->tell) return;
    for (const auto& [reason, count] : tally->notPinned)
        logError(count == 1 ? "A dropped file was not pinned: " + reason
                            : std::to_string(count) + " dropped files were not pinned: " + reason);
}

void AppController::takeIn(std::vector<Incoming> captures) {
    for (auto& capture : captures) intake_.push_back(std::move(capture));
    hangNextBatch();
}

void AppController::hangNextBatch() {
    if (batchRunning_ || intake_.empty()) return;
    auto batch = std::make_shared<Prepared>();
    // Asked once a batch: each asks the X server, and a burst came while one application was in front.
    const auto front = services_.frontApplication ? services_.frontApplication() : std::nullopt;
    const bool ownFront = front && services_.ownApplicationID && *front == *services_.ownApplicationID;
    std::optional<StripID> routed;
    if (!strips_.empty()) routed = StripRouter::route(front, strips_, currentStrip_);
    const RefusedCaptures::Deferred oneWrite(refused_);
    // Those set aside or kept off count too: a burst while the database is held is taken a batch a turn.
    for (std::size_t taken = 0; !intake_.empty() && taken < batchLimit; ++taken) {
        Incoming capture = std::move(intake_.front());
        intake_.pop_front();
        CaptureEvent& event = capture.event;
        const auto kind = lanternKindOfFile(event.fileURL);
        if (kind == LanternKind::video && !settings_.recordingsOnStrip() && event.source != LanternSource::shelf) {
            settleDropped(capture, std::nullopt);
            continue;
        }
        if (!event.sourceApp && event.source != LanternSource::shelf && event.source != LanternSource::sync && front &&
            !ownFront)
            event.sourceApp = front;
        if (databaseBusy_) {
            setAsideWhileBusy(event, capture.triedBefore ? capture.strip : routed);
            settleDropped(capture, std::nullopt);
            continue;
        }
        std::optional<StripID> chosen = capture.triedBefore ? capture.strip : routed;
        if (!rules_.runBeforeHanging(event, chosen, services_.logNotice)) {
            settleRefused(event.fileURL, false);
            settleDropped(capture, std::nullopt);
            continue;
        }
        batch->isPrivate.push_back(isFromPrivateApp(event));
        batch->strips.push_back(chosen);
        batch->captures.push_back(std::move(capture));
    }
    if (batch->captures.empty()) {
        QPointer<AppController> self(this);
        if (!intake_.empty())
            QMetaObject::invokeMethod(this, [self] { if (self) self->hangNextBatch(); }, Qt::QueuedConnection);
        return;
    }
    const bool anyNew = std::any_of(batch->captures.begin(), batch->captures.end(),
                                    [](const Incoming& capture) { return !capture.triedBefore; });
    if (anyNew && routed && *routed != currentStrip_) {
        try {
            services_.store->switchStrip(*routed);
        } catch (const std::exception& error) {
            logError(std::string("Could not switch strips: ") + error.what());
        }
    }

    batchRunning_ = true;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::intake, [self, batch, store = services_.store, pixelSize = services_.pixelSize,
                                            fit = capacityFit(), fixed = settings_.capacity() != 0,
                                            takesWrites = services_.databaseTakesWrites] {
        std::vector<LanternStore::Arrival> arrivals;
        arrivals.reserve(batch->captures.size());
        for (std::size_t i = 0; i < batch->captures.size(); ++i) {
            const CaptureEvent& event = batch->captures[i].event;
            // Reading a picture's size opens its file: here, not on the main thread.
            std::optional<std::pair<int, int>> size;
            if (!fixed && event.kind != LanternKind::file && pixelSize) size = pixelSize(event.fileURL);
            arrivals.push_back({event, fit(size), batch->strips[i], batch->isPrivate[i], batch->captures[i].drop != nullptr});
        }
        std::vector<std::optional<Lantern>> hung;
        std::exception_ptr failure;
        for (bool again = true;;) {
            try {
                // The store does not wait for another process under its lock, which the main
                // thread takes too: the writer's patience is spent here, outside it, once.
                hung = store->ingest(arrivals);
                failure = nullptr;
                break;
            } catch (const DatabaseError& error) {
                failure = std::current_exception();
                if (!error.isBusy() || !again || !takesWrites || !takesWrites()) break;
                again = false;
            } catch (...) {
                failure = std::current_exception();
                break;
            }
        }
        // A file to pin that is on a strip already is pinned where it hangs.
        std::vector<LanternID> hungBefore;
        if (!failure)
            for (std::size_t i = 0; i < hung.size(); ++i) {
                if (hung[i] || !batch->captures[i].drop) continue;
                try {
                    for (const auto& lantern : store->lanternsAt(batch->captures[i].event.fileURL))
                        if (lantern.state == LanternState::lit && !lantern.isPinned()) hungBefore.push_back(lantern.id);
                } catch (const std::exception&) {
                    // Not found: nothing to pin.
                }
            }
        QMetaObject::invokeMethod(
            self.data(),
            [self, batch, hung = std::move(hung), failure, hungBefore = std::move(hungBefore)] {
                if (!self) return;
                self->batchRunning_ = false;
                if (!failure) {
                    self->pinHungBefore(hungBefore);
                    self->finishBatch(batch, hung);
                } else {
                    try {
                        std::rethrow_exception(failure);
                    } catch (const std::exception& error) {
                        self->refuseBatch(batch, error);
                    } catch (...) {
                        self->refuseBatch(batch, std::runtime_error("unknown error"));
                    }
                }
                self->hangNextBatch();
            },
            Qt::QueuedConnection);
    });
}

void AppController::pinHungBefore(const std::vector<LanternID>& ids) {
    for (const auto& id : ids) {
        if (services_.store->pinnedCount() >= LanternStore::pinLimit) return;
        try {
            if (const auto lantern = services_.store->lantern(id); lantern && !lantern->isPinned()) pin(*lantern);
        } catch (const std::exception&) {
            // Its file went meanwhile, or the pins are full: it stays hung unpinned.
        }
    }
}

void AppController::refuseBatch(const std::shared_ptr<Prepared>& batch, const std::exception& error) {
    const RefusedCaptures::Deferred oneWrite(refused_);
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    const Refusal refusal = database && database->isBusy() ? Refusal::busy : Refusal::other;
    if (refusal == Refusal::busy) {
        databaseBusy_ = true;
        busyReason_ = error.what();
    }
    for (std::size_t i = 0; i < batch->captures.size(); ++i) {
        keepRefused(batch->captures[i].event, batch->strips[i], error, refusal);
        settleDropped(batch->captures[i], std::nullopt);
    }
}

void AppController::finishBatch(const std::shared_ptr<Prepared>& batch, const std::vector<std::optional<Lantern>>& hung) {
    const RefusedCaptures::Deferred oneWrite(refused_);
    databaseBusy_ = false;
    bool anyHung = false, anyPrivate = false, anyElsewhere = false;
    std::int64_t pinned = -1;
    const StripID current = services_.store->currentStrip();
    for (std::size_t i = 0; i < batch->captures.size(); ++i) {
        const Incoming& capture = batch->captures[i];
        const auto& lantern = hung[i];
        settleRefused(capture.event.fileURL, lantern.has_value());
        if (!lantern) {
            dropCopiedImage(capture.event);
            settleDropped(capture, std::nullopt);
            continue;
        }
        anyHung = true;
        anyPrivate = anyPrivate || lantern->isPrivate();
        anyElsewhere = anyElsewhere || lantern->stripID != current;
        // Only the newest of a burst was taken with its place in front.
        if (i + 1 == batch->captures.size()) recordContext(*lantern);
        rules_.applyPending(*lantern);
        if (!capture.drop) continue;
        if (lantern->isPinned()) {
            cloudSync_->push(*lantern, true);
            settleDropped(capture, std::nullopt);
            continue;
        }
        if (pinned < 0) pinned = services_.store->pinnedCount();
        settleDropped(capture, pinned >= LanternStore::pinLimit
                                   ? "no more than " + std::to_string(LanternStore::pinLimit) + " lanterns are pinned at once"
                                   : std::string("its file could not be copied into the pinned folder"));
    }
    if (!anyHung) return;
    // The store writes again: the next wait for what it still refuses is short.
    refused_.resetDelay();
    if (anyPrivate) privateCaptures_->rescheduleBurn();
    // No update tells of lanterns hung on a strip not shown: they are read, and their tab counts
    // them, all the same.
    if (anyElsewhere) {
        analyzeNewLanterns();
        refreshStripChoices();
    }
    if (!retrying_) scheduleRetry(true);
}

} // namespace orvane
