/*
 * Keeps the stack of open transactions and runs a completion once its transaction is committed and
 * nothing it counted is pending. Opening a transaction pushes a tracker, closing it removes and
 * commits it, and each release() after that may be the one that finishes it.
 */
#include "LayerKit/Animation/Transaction.h"

#include "LayerKit/Animation/AnimationEngine.h"

#include <utility>

namespace layerkit {

namespace {

struct OpenTransactions {
    std::vector<std::shared_ptr<TransactionTracker>> trackers;
    double time = 0;
};

OpenTransactions& open() {
    static OpenTransactions transactions;
    return transactions;
}

} // namespace

void TransactionTracker::release() {
    --pending_;
    finishIfDone();
}

void TransactionTracker::commit() {
    committed_ = true;
    finishIfDone();
}

void TransactionTracker::finishIfDone() {
    if (!committed_ || pending_ > 0) return;
    // Taken out before it is called, so it runs at most once even if the call leads back here.
    if (auto completion = std::exchange(completion_, nullptr)) completion();
}

Transaction::Transaction() : tracker_(std::make_shared<TransactionTracker>(nullptr)) {
    OpenTransactions& transactions = open();
    // Only the outermost transaction reads the clock; nested ones share its time, so their
    // animations start together.
    if (transactions.trackers.empty()) transactions.time = AnimationEngine::shared().now();
    transactions.trackers.push_back(tracker_);
}

Transaction::~Transaction() {
    auto& trackers = open().trackers;
    // Off the list before the commit, since the completion may run at once and animations it adds
    // must not count for this transaction.
    std::erase(trackers, tracker_);
    tracker_->commit();
}

void Transaction::setCompletion(std::function<void()> completion) { tracker_->setCompletion(std::move(completion)); }

double Transaction::time() {
    const OpenTransactions& transactions = open();
    return transactions.trackers.empty() ? AnimationEngine::shared().now() : transactions.time;
}

// A copy that shares ownership: a tracker can outlive its transaction while animations still hold
// it.
std::vector<std::shared_ptr<TransactionTracker>> Transaction::openTrackers() { return open().trackers; }

} // namespace layerkit
