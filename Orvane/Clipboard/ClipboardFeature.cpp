#include "Orvane/Clipboard/ClipboardFeature.h"

#include "Orvane/Hub/RefusedCaptures.h"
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

ClipboardFeature::ClipboardFeature(Context context)
    : context_(std::move(context)), copyRetryDelay_(RefusedCaptures::firstDelayMilliseconds) {}

ClipboardFeature::~ClipboardFeature() { stop(); }

void ClipboardFeature::stop() {
    // Cancelling waits for a notice in flight, so no stream calls back into a half-destroyed hub.
    if (images_) images_->cancel();
    if (texts_) texts_->cancel();
    if (watcher_) watcher_->stop();
}

bool ClipboardFeature::paused() const {
    const auto until = context_.settings.clipboardPausedUntil();
    return (until && *until > context_.now()) || context_.settings.focusPausesClipboard();
}

void ClipboardFeature::updateWatcher() {
    const AppSettings& settings = context_.settings;
    ClipboardConfiguration configuration;
    configuration.captureImages = settings.hangCopiedImages();
    configuration.captureText = settings.clipboardHistoryEnabled();
    configuration.captureLinks = settings.hangCopiedLinks();
    configuration.imageDirectory = context_.imageDirectory;
    configuration.excludedApps = {settings.excludedApps().begin(), settings.excludedApps().end()};
    configuration.pausedUntil = settings.focusPausesClipboard() ? std::optional(distantFuture)
                                                                 : settings.clipboardPausedUntil();

    if (!watcher_ && context_.makeWatcher) {
        watcher_ = context_.makeWatcher();
        if (watcher_) {
            QPointer<ClipboardFeature> self(this);
            watcher_->setOnIgnored([self] {
                if (!self) return;
                ++self->skippedSecrets_;
                self->context_.showSkippedSecrets(self->skippedSecrets_);
            });
            images_ = watcher_->images();
            texts_ = watcher_->texts();
            images_->setOnAvailable([self] {
                QMetaObject::invokeMethod(self.data(), [self] { if (self) self->drainImages(); },
                                          Qt::QueuedConnection);
            });
            texts_->setOnAvailable([self] {
                QMetaObject::invokeMethod(self.data(), [self] { if (self) self->drainTexts(); },
                                          Qt::QueuedConnection);
            });
        }
    }
    if (watcher_) {
        watcher_->setConfiguration(configuration);
        if (configuration.captureImages || configuration.captureText || configuration.captureLinks)
            watcher_->start();
        else
            watcher_->stop();
    }
    context_.showPaused(paused());
    schedulePauseEnd();
}

void ClipboardFeature::schedulePauseEnd() {
    // A timed pause ends by itself; without this the strip would still read "paused" afterwards,
    // and the next press would start a new pause instead of ending this one.
    const auto until = context_.settings.clipboardPausedUntil();
    if (!until || *until <= context_.now()) {
        if (pauseTimer_) pauseTimer_->stop();
        return;
    }
    if (!pauseTimer_) {
        pauseTimer_ = new QTimer(this);
        pauseTimer_->setSingleShot(true);
        connect(pauseTimer_, &QTimer::timeout, this, [this] {
            context_.showPaused(paused());
            schedulePauseEnd();
        });
    }
    const double seconds = until->secondsSince(context_.now());
    pauseTimer_->start(static_cast<int>(std::min(std::ceil(seconds * 1000), double(std::numeric_limits<int>::max()))));
}

void ClipboardFeature::drainImages() {
    if (!images_) return;
    while (auto event = images_->tryNext()) {
        if (!context_.settings.hangCopiedImages()) {
            context_.dropImage(*event);
            continue;
        }
        context_.hangImage(*event);
    }
}

std::optional<CaptureEvent> ClipboardFeature::nextImage() {
    return images_ ? images_->tryNext() : std::nullopt;
}

void ClipboardFeature::drainTexts() {
    if (!texts_) return;
    while (auto copied = texts_->tryNext()) {
        // The watcher tells the kind where it read the copy; telling it here read a megabyte again.
        const ClipTextKind kind = copied->kind.value_or(ClipTextClassifier::classify(copied->text));
        const bool wanted =
            kind == ClipTextKind::link ? context_.settings.hangCopiedLinks() : context_.settings.clipboardHistoryEnabled();
        if (!wanted || !context_.recordCopiedText) continue;
        if (copied->cutFrom && context_.logNotice)
            context_.logNotice("A copied text of " + megabytes(*copied->cutFrom) + " is kept as its first " +
                               megabytes(ClipText::maximumBytes));
        // Trimmed, keyed and written off the main thread, one copy after another; the history's
        // new list comes back as every change of it does, and what the write says comes back here.
        QPointer<ClipboardFeature> self(this);
        auto write = [self, record = context_.recordCopiedText, copied = std::move(*copied)] {
            const std::optional<bool> outOfSpace = record(copied);
            QMetaObject::invokeMethod(
                self.data(), [self, outOfSpace] { if (self) self->recorded(outOfSpace); }, Qt::QueuedConnection);
        };
        if (context_.runCopiedText) context_.runCopiedText(std::move(write));
        else write();
    }
}

void ClipboardFeature::recorded(std::optional<bool> outOfSpace) {
    if (outOfSpace) {
        if (*outOfSpace) context_.waitingForSpace();
        scheduleCopyRetry(false);
    } else if (context_.clips && context_.clips->hasUnsaved()) {
        // The history writes again: what it refused may go through now.
        scheduleCopyRetry(true);
    }
}

void ClipboardFeature::scheduleCopyRetry(bool soon) {
    if (!copyRetryTimer_) {
        copyRetryTimer_ = new QTimer(this);
        copyRetryTimer_->setSingleShot(true);
        connect(copyRetryTimer_, &QTimer::timeout, this, &ClipboardFeature::retryUnsavedCopies);
    }
    if (soon) {
        copyRetryTimer_->start(0);
    } else if (!copyRetryTimer_->isActive()) {
        copyRetryTimer_->start(copyRetryDelay_);
        copyRetryDelay_ = std::min(copyRetryDelay_ * 2, RefusedCaptures::longestDelayMilliseconds);
    }
}

void ClipboardFeature::retryUnsavedCopies() {
    if (savingCopies_ || !context_.clips) return;
    savingCopies_ = true;
    // The write waits on the database: on a worker, and the answer comes back here.
    std::weak_ptr<ClipTextStore> clips = context_.clips;
    QPointer<ClipboardFeature> self(this);
    context_.runHousekeeping([clips, self] {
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
                if (self->context_.clips->hasUnsaved()) return self->scheduleCopyRetry(true);
                self->context_.keptAfterSpace();
            },
            Qt::QueuedConnection);
    });
}

void ClipboardFeature::toggleHangCopiedImages() {
    context_.settings.setHangCopiedImages(!context_.settings.hangCopiedImages());
    updateWatcher();
}

void ClipboardFeature::togglePause() {
    const auto until = context_.settings.clipboardPausedUntil();
    const Date now = context_.now();
    if (until && *until > now)
        context_.settings.setClipboardPausedUntil(std::nullopt);
    else
        context_.settings.setClipboardPausedUntil(now.adding(pauseSeconds));
    updateWatcher();
}

bool ClipboardFeature::offersTextTab() const {
    return context_.settings.clipboardHistoryEnabled() || context_.settings.hangCopiedLinks() || hasPinnedTexts_;
}

void ClipboardFeature::refreshOffersTextTab() { context_.showOffersTextTab(offersTextTab()); }

void ClipboardFeature::setHasPinnedTexts(bool hasPinned) {
    hasPinnedTexts_ = hasPinned;
    refreshOffersTextTab();
}

void ClipboardFeature::applyChoices(std::optional<bool> history, std::optional<bool> links) {
    if (history) context_.settings.setClipboardHistoryEnabled(*history);
    if (links) context_.settings.setHangCopiedLinks(*links);
    updateWatcher();
    refreshOffersTextTab();
}

void ClipboardFeature::setHistoryInMemory(bool inMemory) {
    if (historyInMemory_ == inMemory) return;
    historyInMemory_ = inMemory;
    emit historyInMemoryChanged();
}

// A new limit alone rewrites nothing: only the texts past it go. A change of storage moves the
// history only once the new repository is at hand; without a key for the sealed table the history
// stays where it is (and the table keeps what it holds), and the Clipboard settings say why. The key
// store may take its time, so the work runs on the keyring pool, in the order it was asked for.
void ClipboardFeature::applyStorage() {
    if (!context_.clips) return;
    const int limit = clipHistoryLimit(context_.settings.clipboardLimit());
    const ClipboardStorage wanted = context_.settings.clipboardStorage();
    // A sealed history still waiting for its first text keeps waiting: a new limit is no reason to ask for the key.
    const bool awaitsText = sealedHistoryAwaitsText_ && wanted == ClipboardStorage::encrypted;
    if (wanted == ClipboardStorage::memory) sealedHistoryAwaitsText_ = false;
    auto make = context_.makeRepository;
    auto fellBack = context_.repositoryFellBack;
    std::weak_ptr<ClipTextStore> clips = context_.clips;
    auto inUse = storageInUse_;
    QPointer<ClipboardFeature> self(this);
    context_.runOnKeyring([make, fellBack, clips, inUse, wanted, limit, awaitsText, self] {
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
            self.data(), [self, noKey = *inMemory] { if (self) self->setHistoryInMemory(noKey); },
            Qt::QueuedConnection);
    });
}

void ClipboardFeature::prepareHistory() {
    if (!context_.clips) return;
    const int limit = clipHistoryLimit(context_.settings.clipboardLimit());
    if (context_.settings.clipboardStorage() == ClipboardStorage::memory || !context_.makeRepository) {
        try {
            context_.clips->replaceRepository(std::make_shared<InMemoryClipTextRepository>());
        } catch (const std::exception&) {
        }
        try {
            context_.clips->setLimit(limit);
        } catch (const std::exception&) {
        }
        return;
    }
    try {
        context_.clips->setLimit(limit);
    } catch (const std::exception&) {
    }
    // A sealed table that holds no text yet needs no key until the history's first text: on a first
    // run the keyring asks for its password then, not over the onboarding.
    auto stored = context_.textsStored;
    if (!stored) return openSealedHistory();
    // Waiting from now on, so that neither a change of the settings nor a text copied before the
    // answer opens the table twice.
    sealedHistoryAwaitsText_ = true;
    QPointer<ClipboardFeature> self(this);
    context_.runOnKeyring([stored, self] {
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
                if (holds || !self->context_.clips->items().empty()) self->textsArrived();
            },
            Qt::QueuedConnection);
    });
}

void ClipboardFeature::textsArrived() {
    if (!std::exchange(sealedHistoryAwaitsText_, false)) return;
    if (context_.settings.clipboardStorage() == ClipboardStorage::encrypted) openSealedHistory();
}

void ClipboardFeature::openSealedHistory() {
    // The key store and the database may take their time: the repository is made off the main
    // thread, and adopted (texts copied so far saved into it, the stored ones loaded) when it is ready.
    auto make = context_.makeRepository;
    auto fellBack = context_.repositoryFellBack;
    std::weak_ptr<ClipTextStore> clips = context_.clips;
    auto inUse = storageInUse_;
    QPointer<ClipboardFeature> self(this);
    context_.runOnKeyring([make, fellBack, clips, inUse, self] {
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
            self.data(), [self, inMemory] { if (self) self->setHistoryInMemory(inMemory); }, Qt::QueuedConnection);
    });
}

} // namespace orvane
