#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orvane {

// One queued thing to paste: a lantern (looked up again when it is placed) or a copied text.
struct PasteQueueItem {
    std::variant<LanternID, std::string> value;

    static PasteQueueItem lantern(LanternID id) { return {std::move(id)}; }
    static PasteQueueItem text(std::string text) { return {std::move(text)}; }
    const LanternID* lanternID() const { return std::get_if<LanternID>(&value); }
    const std::string* textValue() const { return std::get_if<std::string>(&value); }

    friend bool operator==(const PasteQueueItem&, const PasteQueueItem&) = default;
};

// Why a queue ended.
enum class PasteQueueStop { finished, copiedElsewhere, stopped };

// What the driver must do next.
struct PasteQueueStep {
    enum class Kind { wait, place, idle, finished };
    Kind kind = Kind::idle;
    double until = 0;                  // wait: look again at this clock time
    std::optional<PasteQueueItem> item; // place: put this on the clipboard

    static PasteQueueStep wait(double until) { return {Kind::wait, until, std::nullopt}; }
    static PasteQueueStep place(PasteQueueItem item) { return {Kind::place, 0, std::move(item)}; }
    static PasteQueueStep idle() { return {}; }
    static PasteQueueStep finished() { return {Kind::finished, 0, std::nullopt}; }

    friend bool operator==(const PasteQueueStep&, const PasteQueueStep&) = default;
};

// The paste queue's decisions: which item is on the clipboard, whether a read of it by another
// application counts as a paste, and when to move on. A paste usually reads several flavours, so
// the queue moves on only once the reads of an item have been quiet for `settleDelay`. Time is the
// injected clock's, in seconds of system uptime. A plain value: its owner calls it on one thread.
class PasteQueue {
public:
    using Clock = std::function<double()>;

    static constexpr int maxItems = 20;
    static constexpr double earlyReadWindow = 0.15;
    static constexpr double settleDelay = 0.4;

    // The limit is clamped to 1...20 and only the first `limit` items are kept; with no item the
    // queue has already finished.
    PasteQueue(std::vector<PasteQueueItem> items, int limit, Clock clock);

    const std::vector<PasteQueueItem>& items() const { return items_; }
    int index() const { return index_; }
    const std::optional<double>& placedAt() const { return placedAt_; }
    const std::vector<double>& reads() const { return reads_; }
    const std::optional<PasteQueueStop>& stopReason() const { return stopReason_; }
    int limit() const { return limit_; }

    bool isRunning() const { return !stopReason_; }
    int count() const { return static_cast<int>(items_.size()); }
    // The 1-based number of the current item as the user sees it.
    int position() const { return std::min(index_ + 1, count()); }
    std::optional<PasteQueueItem> current() const;
    int room() const { return std::max(limit_ - count(), 0); }

    // The current item was put on the clipboard now.
    void markPlaced();
    // Whether a read at `at` (the clock's time when none) counts: not before placing, not on an ended
    // queue, not sooner than `earlyReadWindow` after the placing.
    bool recordRead(std::optional<double> at = std::nullopt);
    PasteQueueStep step();
    PasteQueueStep advance();
    // Moves past an item that cannot be placed, so a broken item costs no paste.
    PasteQueueStep skip();
    // Adds as many of the items as there is room for; how many were added.
    int append(const std::vector<PasteQueueItem>& more);
    // Ends a running queue; the first reason stays.
    void stop(PasteQueueStop reason);

private:
    std::vector<PasteQueueItem> items_;
    int index_ = 0;
    std::optional<double> placedAt_;
    std::vector<double> reads_;
    std::optional<PasteQueueStop> stopReason_;
    int limit_;
    Clock clock_;
};

} // namespace orvane

template <> struct std::hash<orvane::PasteQueueItem> {
    std::size_t operator()(const orvane::PasteQueueItem& item) const noexcept {
        if (auto id = item.lanternID()) return std::hash<orvane::LanternID>{}(*id);
        return std::hash<std::string>{}(*item.textValue()) ^ 0x5bd1e995u;
    }
};

template <> struct std::hash<orvane::PasteQueueStep> {
    std::size_t operator()(const orvane::PasteQueueStep& step) const noexcept {
        std::size_t seed = std::hash<int>{}(static_cast<int>(step.kind));
        if (step.kind == orvane::PasteQueueStep::Kind::wait) seed ^= std::hash<double>{}(step.until) << 1;
        if (step.item) seed ^= std::hash<orvane::PasteQueueItem>{}(*step.item) << 2;
        return seed;
    }
};
