/*
 * Keeps the strip's current list of copied texts in step with the history store. A notice from the
 * store's stream is posted to the main thread, where the newest waiting snapshot goes to apply(),
 * which replaces the list, sends texts not folded yet to a worker and then reports the change.
 */
#include "Orvane/Clipboard/CopiedTextHistory.h"

#include "Orvane/Clipboard/FoldedClipTexts.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

namespace orvane {

CopiedTextHistory::CopiedTextHistory(Context context)
    : context_(std::move(context)), folded_(std::make_shared<FoldedClipTexts>()) {}

CopiedTextHistory::~CopiedTextHistory() { stop(); }

void CopiedTextHistory::stop() {
    // Cancelling waits for a notice in flight, so no stream calls back into a half-destroyed hub.
    if (snapshots_) snapshots_->cancel();
}

void CopiedTextHistory::follow() {
    if (!context_.clips) return;
    snapshots_ = context_.clips->updates();
    std::weak_ptr<bool> alive = alive_;
    snapshots_->setOnAvailable([this, alive] {
        QMetaObject::invokeMethod(
            qApp,
            [this, alive] {
                // The weak pointer is tested first, because reading snapshots_ through a destroyed
                // object would be invalid.
                if (alive.expired() || !snapshots_) return;
                // Each snapshot is a whole list, so of three waiting only the third is applied.
                std::optional<std::vector<ClipText>> last;
                while (auto snapshot = snapshots_->tryNext()) last = std::move(snapshot);
                if (last) apply(std::move(*last));
            },
            Qt::QueuedConnection);
    });
}

void CopiedTextHistory::apply(std::vector<ClipText> texts) {
    texts_ = std::move(texts);
    // Folded for the search ahead of its keys, off the main thread.
    if (auto unfolded = folded_->unfolded(texts_); !unfolded.empty())
        context_.runSearchWork([folded = folded_, unfolded = std::move(unfolded)] { folded->fold(unfolded); });
    // Does not wait for the fold: a search arriving sooner folds the missing texts itself.
    if (context_.changed) context_.changed();
}

bool CopiedTextHistory::hasPinned() const {
    return std::any_of(texts_.begin(), texts_.end(), [](const ClipText& c) { return c.isPinned; });
}

std::vector<ClipText> CopiedTextHistory::matching(std::string_view query) const {
    return folded_->matching(texts_, query);
}

} // namespace orvane
