#include "Orvane/Hub/AppController.h"

#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Clipboard/InMemoryClipTextRepository.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <utility>

namespace orvane {

namespace {

// A pause without end: as far ahead as a date goes.
const Date distantFuture{std::numeric_limits<double>::max()};

// The history never holds more than this, whatever the setting says.
constexpr std::int64_t largestClipHistory = 500;

int clipHistoryLimit(std::int64_t setting) { return static_cast<int>(std::min(setting, largestClipHistory)); }

std::string megabytes(std::uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
    return text;
}

} // namespace

bool AppController::clipboardPaused() const {
    const auto until = settings_.clipboardPausedUntil();
    return (until && *until > services_.clock->now()) || settings_.focusPausesClipboard();
}

void AppController::setOverlayPaused(bool paused) {
    if (overlay_.clipboardPaused == paused) return;
    overlay_.clipboardPaused = paused;
    services_.surface->setClipboardPaused(paused);
}

void AppController::updateClipboardWatcher() {
    ClipboardConfiguration configuration;
    configuration.captureImages = settings_.hangCopiedImages();
    configuration.captureText = settings_.clipboardHistoryEnabled();
    configuration.captureLinks = settings_.hangCopiedLinks();
    configuration.imageDirectory = services_.directories.clipboard();
    configuration.excludedApps = {settings_.excludedApps().begin(), settings_.excludedApps().end()};
    configuration.pausedUntil = settings_.focusPausesClipboard() ? std::optional(distantFuture)
                                                                  : settings_.clipboardPausedUntil();

    if (!clipboard_ && services_.makeClipboardWatcher) {
        clipboard_ = services_.makeClipboardWatcher();
        if (clipboard_) {
            QPointer<AppController> self(this);
            clipboard_->setOnIgnored([self] {
                if (!self) return;
                ++self->skippedSecrets_;
                if (self->overlay_.skippedSecrets != self->skippedSecrets_) {
                    self->overlay_.skippedSecrets = self->skippedSecrets_;
                    self->services_.surface->setSkippedSecrets(self->skippedSecrets_);
                }
            });
            clipboardImages_ = clipboard_->images();
            clipboardTexts_ = clipboard_->texts();
            clipboardImages_->setOnAvailable([self] {
                QMetaObject::invokeMethod(self.data(), [self] { if (self) self->drainClipboardImages(); },
                                          Qt::QueuedConnection);
            });
            clipboardTexts_->setOnAvailable([self] {
                QMetaObject::invokeMethod(self.data(), [self] { if (self) self->drainClipboardTexts(); },
                                          Qt::QueuedConnection);
            });
        }
    }
    if (clipboard_) {
        clipboard_->setConfiguration(configuration);
        if (configuration.captureImages || configuration.captureText || configuration.captureLinks)
            clipboard_->start();
        else
            clipboard_->stop();
    }
    setOverlayPaused(clipboardPaused());
    scheduleClipboardPauseEnd();
}

void AppController::scheduleClipboardPauseEnd() {
    // A timed pause ends by itself; without this the strip would still read "paused" afterwards,
    // and the next press would start a new pause instead of ending this one.
    const auto until = settings_.clipboardPausedUntil();
    if (!until || *until <= services_.clock->now()) {
        if (pauseTimer_) pauseTimer_->stop();
        return;
    }
    if (!pauseTimer_) {
        pauseTimer_ = new QTimer(this);
        pauseTimer_->setSingleShot(true);
        connect(pauseTimer_, &QTimer::timeout, this, [this] { setOverlayPaused(clipboardPaused()); scheduleClipboardPauseEnd(); });
    }
    const double seconds = until->secondsSince(services_.clock->now());
    pauseTimer_->start(static_cast<int>(std::min(std::ceil(seconds * 1000), double(std::numeric_limits<int>::max()))));
}

void AppController::drainClipboardImages() {
    if (!clipboardImages_) return;
    while (auto event = clipboardImages_->tryNext()) {
        if (!settings_.hangCopiedImages()) {
            dropCopiedImage(*event);
            continue;
        }
        hangCapture(*event);
    }
}

void AppController::drainClipboardTexts() {
    if (!clipboardTexts_) return;
    while (auto copied = clipboardTexts_->tryNext()) {
        const ClipTextKind kind = copied->kind.value_or(ClipTextClassifier::classify(copied->text));
        const bool wanted = kind == ClipTextKind::link ? settings_.hangCopiedLinks() : settings_.clipboardHistoryEnabled();
        if (!wanted || !services_.recordCopiedText) continue;
        if (copied->cutFrom && services_.logNotice)
            services_.logNotice("A copied text of " + megabytes(*copied->cutFrom) + " is kept as its first " +
                                megabytes(ClipText::maximumBytes));
        // Trimmed, keyed and written on a worker, one copy after another: a megabyte takes tens
        // of milliseconds. The history's new list comes back as every change of it does.
        QPointer<AppController> self(this);
        pools_->start(WorkPools::Kind::copiedTexts, [self, record = services_.recordCopiedText,
                                                      copied = std::move(*copied)] {
            const auto unsaved = record(copied);
            QMetaObject::invokeMethod(
                self.data(),
                [self, unsaved] {
                    if (!self) return;
                    if (unsaved) {
                        if (unsaved->outOfSpace) self->noteWaitingForSpace();
                        self->scheduleCopyRetry(false);
                    } else if (self->services_.clips && self->services_.clips->hasUnsaved()) {
                        // The history writes again: what it refused may go through now.
                        self->scheduleCopyRetry(true);
                    }
                },
                Qt::QueuedConnection);
        });
    }
}

void AppController::scheduleCopyRetry(bool soon) {
    if (!copyRetryTimer_) {
        copyRetryTimer_ = new QTimer(this);
        copyRetryTimer_->setSingleShot(true);
        connect(copyRetryTimer_, &QTimer::timeout, this, &AppController::retryUnsavedCopies);
    }
    if (soon) {
        copyRetryTimer_->start(0);
    } else if (!copyRetryTimer_->isActive()) {
        copyRetryTimer_->start(copyRetryDelay_);
        copyRetryDelay_ = std::min(copyRetryDelay_ * 2, RefusedCaptures::longestDelayMilliseconds);
    }
}

void AppController::retryUnsavedCopies() {
    if (savingCopies_ || !services_.clips) return;
    savingCopies_ = true;
    // The write waits on the database: on a worker, and the answer comes back here.
    std::weak_ptr<ClipTextStore> clips = services_.clips;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::housekeeping, [clips, self] {
        bool kept = true;
        if (auto store = clips.lock()) {
            try {
                store->saveUnsaved();
            } catch (const std::exception&) {
                kept = false;
            }
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, kept] {
                if (!self) return;
                self->savingCopies_ = false;
                if (!kept) return self->scheduleCopyRetry(false);
                self->copyRetryDelay_ = RefusedCaptures::firstDelayMilliseconds;
                // Copied again while this try ran: the next one writes it.
                if (self->services_.clips->hasUnsaved()) return self->scheduleCopyRetry(true);
                self->noteKeptAfterSpace();
            },
            Qt::QueuedConnection);
    });
}

void AppController::toggleHangCopiedImages() {
    settings_.setHangCopiedImages(!settings_.hangCopiedImages());
    updateClipboardWatcher();
}

void AppController::toggleClipboardPause() {
    const auto until = settings_.clipboardPausedUntil();
    const Date now = services_.clock->now();
    if (until && *until > now)
        settings_.setClipboardPausedUntil(std::nullopt);
    else
        settings_.setClipboardPausedUntil(now.adding(clipboardPauseSeconds));
    updateClipboardWatcher();
}

bool AppController::offersClipboardMode() const {
    return settings_.clipboardHistoryEnabled() || settings_.hangCopiedLinks() || hasPinnedClips_;
}

void AppController::refreshOffersTextTab() {
    const bool offers = offersClipboardMode();
    stripOverlay_->setOffersTextTab(offers);
    if (overlay_.offersTextTab == offers) return;
    overlay_.offersTextTab = offers;
    services_.surface->setOffersTextTab(offers);
}

void AppController::applyClipSnapshot(bool hasPinned) {
    hasPinnedClips_ = hasPinned;
    refreshOffersTextTab();
}

void AppController::applyClipboardChoices(std::optional<bool> history, std::optional<bool> links) {
    if (history) settings_.setClipboardHistoryEnabled(*history);
    if (links) settings_.setHangCopiedLinks(*links);
    updateClipboardWatcher();
    refreshOffersTextTab();
}

void AppController::setClipHistoryInMemory(bool inMemory) {
    if (clipHistoryInMemory_ == inMemory) return;
    clipHistoryInMemory_ = inMemory;
    emit clipHistoryInMemoryChanged();
}

// A new limit alone rewrites nothing: only the texts past it go. A change of storage moves the
// history only once the new repository is at hand; without a key for the sealed table the history
// stays where it is (and the table keeps what it holds), and the Clipboard settings say why. The key
// store may take its time, so the work runs on the keyring pool, in the order it was asked for.
void AppController::applyClipboardStorage() {
    if (!services_.clips) return;
    const int limit = clipHistoryLimit(settings_.clipboardLimit());
    const ClipboardStorage wanted = settings_.clipboardStorage();
    // A sealed history still waiting for its first text keeps waiting: a new limit is no reason to ask for the key.
    const bool awaitsText = sealedClipHistoryAwaitsText_ && wanted == ClipboardStorage::encrypted;
    if (wanted == ClipboardStorage::memory) sealedClipHistoryAwaitsText_ = false;
    auto make = services_.makeClipRepository;
    auto fellBack = services_.clipHistoryFellBack;
    std::weak_ptr<ClipTextStore> clips = services_.clips;
    auto inUse = clipStorageInUse_;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::keyring, [make, fellBack, clips, inUse, wanted, limit, awaitsText, self] {
        auto store = clips.lock();
        if (!store) return;
        std::optional<bool> inMemory;
        if (wanted != inUse->load() && make && !awaitsText) {
            auto repository = make(wanted);
            const bool noKey = wanted == ClipboardStorage::encrypted && fellBack && fellBack();
            inMemory = noKey;
            if (!noKey) {
                try {
                    // Into the table: whatever it still holds joins the history, cut to the limit.
                    if (wanted == ClipboardStorage::encrypted)
                        store->adoptRepository(std::move(repository));
                    else
                        store->moveToRepository(std::move(repository));
                    inUse->store(wanted);
                } catch (const std::exception&) {
                    // The history stays where it was; the limit still applies.
                    inMemory.reset();
                }
            }
        }
        try {
            store->setLimit(limit);
        } catch (const std::exception&) {
        }
        if (!inMemory) return;
        QMetaObject::invokeMethod(
            self.data(), [self, noKey = *inMemory] { if (self) self->setClipHistoryInMemory(noKey); },
            Qt::QueuedConnection);
    });
}

void AppController::prepareClipHistory() {
    if (!services_.clips) return;
    const int limit = clipHistoryLimit(settings_.clipboardLimit());
    if (settings_.clipboardStorage() == ClipboardStorage::memory || !services_.makeClipRepository) {
        try {
            services_.clips->replaceRepository(std::make_shared<InMemoryClipTextRepository>());
        } catch (const std::exception&) {
        }
        try {
            services_.clips->setLimit(limit);
        } catch (const std::exception&) {
        }
        return;
    }
    try {
        services_.clips->setLimit(limit);
    } catch (const std::exception&) {
    }
    // A sealed table that holds no text yet needs no key until the history's first text: on a first
    // run the keyring asks for its password then, not over the onboarding.
    auto stored = services_.clipTextsStored;
    if (!stored) return openSealedClipHistory();
    // Waiting from now on, so that neither a change of the settings nor a text copied before the
    // answer opens the table twice.
    sealedClipHistoryAwaitsText_ = true;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::keyring, [stored, self] {
        bool holds = true;
        try {
            holds = stored();
        } catch (const std::exception&) {
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, holds] {
                if (!self) return;
                // Texts to show, or one copied meanwhile: the history needs its key now.
                if (holds || !self->services_.clips->items().empty()) self->openSealedClipHistoryForItsFirstText();
            },
            Qt::QueuedConnection);
    });
}

void AppController::openSealedClipHistoryForItsFirstText() {
    if (!std::exchange(sealedClipHistoryAwaitsText_, false)) return;
    if (settings_.clipboardStorage() == ClipboardStorage::encrypted) openSealedClipHistory();
}

void AppController::openSealedClipHistory() {
    // The key store and the database may take their time: the repository is made off the main
    // thread, and adopted (texts copied so far saved into it, the stored ones loaded) when it is ready.
    auto make = services_.makeClipRepository;
    auto fellBack = services_.clipHistoryFellBack;
    std::weak_ptr<ClipTextStore> clips = services_.clips;
    auto inUse = clipStorageInUse_;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::keyring, [make, fellBack, clips, inUse, self] {
        // Falls back to memory by itself when no key can be had.
        auto repository = make(ClipboardStorage::encrypted);
        const bool inMemory = fellBack && fellBack();
        if (auto store = clips.lock()) {
            try {
                store->adoptRepository(std::move(repository));
                if (!inMemory) inUse->store(ClipboardStorage::encrypted);
            } catch (const std::exception&) {
            }
        }
        QMetaObject::invokeMethod(
            self.data(), [self, inMemory] { if (self) self->setClipHistoryInMemory(inMemory); }, Qt::QueuedConnection);
    });
}

} // namespace orvane
