#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace layerkit {

// Counts the animations added while a transaction was open and runs its completion once the
// last of them has ended or been removed (at once, on commit, when there were none).
class TransactionTracker {
public:
    explicit TransactionTracker(std::function<void()> completion) : completion_(std::move(completion)) {}
    void retain() { ++pending_; }
    void release();
    void commit();
    void setCompletion(std::function<void()> completion) { completion_ = std::move(completion); }

private:
    void finishIfDone();

    int pending_ = 0;
    bool committed_ = false;
    std::function<void()> completion_;
};

// A group of layer changes made at one moment: every animation added inside it without a begin
// time starts at the transaction's time, and its completion runs when they have all ended.
// Transactions nest; an animation added in an inner one counts for the outer ones as well.
// Model changes never animate by themselves in LayerKit, so there are no implicit animations to
// turn off: a model value set inside a transaction takes effect at once.
// Open one on the stack: it begins when made and commits when it goes out of scope. Main thread only.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void setCompletion(std::function<void()> completion);

    // The media time of the outermost open transaction, or now when none is open.
    static double time();
    // The trackers of the open transactions, innermost last.
    static std::vector<std::shared_ptr<TransactionTracker>> openTrackers();

private:
    std::shared_ptr<TransactionTracker> tracker_;
};

} // namespace layerkit
