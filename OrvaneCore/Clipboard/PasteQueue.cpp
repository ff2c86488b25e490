/*
 * Decides when a queue of clipboard items moves on, without touching the clipboard itself.
 * markPlaced notes when the current item went out, recordRead gathers the reads that count as a
 * paste, and step, called repeatedly, answers wait until the last read is old enough and then
 * advances. After a place step the caller has to call markPlaced again, because advance clears the
 * placing time and reads are refused without one.
 */
#include "OrvaneCore/Clipboard/PasteQueue.h"

#include <algorithm>
#include <cmath>

namespace orvane {

PasteQueue::PasteQueue(std::vector<PasteQueueItem> items, int limit, Clock clock)
    : items_(std::move(items)), limit_(std::clamp(limit, 1, maxItems)), clock_(std::move(clock)) {
    if (count() > limit_) items_.resize(static_cast<std::size_t>(limit_));
    if (items_.empty()) stopReason_ = PasteQueueStop::finished;
}

std::optional<PasteQueueItem> PasteQueue::current() const {
    if (index_ < 0 || index_ >= count()) return std::nullopt;
    return items_[static_cast<std::size_t>(index_)];
}

void PasteQueue::markPlaced() {
    placedAt_ = clock_();
    reads_.clear();
}

bool PasteQueue::recordRead(std::optional<double> at) {
    if (!isRunning() || !placedAt_) return false;
    const double t = at ? *at : clock_();
    const double sincePlacing = t - *placedAt_;
    // A NaN time would pass the window test, and once stored it would make `due` NaN, which no
    // clock time reaches.
    if (std::isnan(sincePlacing) || sincePlacing < earlyReadWindow) return false;
    reads_.push_back(t);
    return true;
}

PasteQueueStep PasteQueue::step() {
    if (!isRunning() || reads_.empty()) return PasteQueueStep::idle();
    // Each new read pushes this back: reads at 10.0 and 10.3 make the item due at 10.7, not 10.4.
    const double due = reads_.back() + settleDelay;
    if (clock_() >= due) return advance();
    return PasteQueueStep::wait(due);
}

PasteQueueStep PasteQueue::advance() {
    reads_.clear();
    placedAt_.reset();
    const int next = index_ + 1;
    if (next >= count()) {
        stopReason_ = PasteQueueStop::finished;
        return PasteQueueStep::finished();
    }
    index_ = next;
    return PasteQueueStep::place(items_[static_cast<std::size_t>(next)]);
}

PasteQueueStep PasteQueue::skip() { return isRunning() ? advance() : PasteQueueStep::idle(); }

int PasteQueue::append(const std::vector<PasteQueueItem>& more) {
    if (!isRunning()) return 0;
    const int added = std::min(room(), static_cast<int>(more.size()));
    items_.insert(items_.end(), more.begin(), more.begin() + added);
    return added;
}

void PasteQueue::stop(PasteQueueStop reason) {
    if (!isRunning()) return;
    stopReason_ = reason;
    reads_.clear();
}

} // namespace orvane
