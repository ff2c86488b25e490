#pragma once
#include "OrvaneCore/Capture/FrameSignature.h"
#include "OrvaneCore/Capture/WatchConditions.h"
#include "OrvaneCore/Capture/WatchTrigger.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Judges the looks at one watched region: whether the picture changed since the last look,
// whether a change notification is due, and when the frame's text should be read; then whether a
// reading shows the watched text newly. A pure value: the caller hands in the signature, the time
// (seconds on a steady clock) and the recognised text, always on one thread.
class WatchMonitor {
public:
    struct Outcome {
        bool changed = false;
        bool readText = false;
        std::optional<WatchTrigger> trigger;

        friend bool operator==(const Outcome&, const Outcome&) = default;
    };

    // The picture must stay still this long before a change reference is taken, and readings are
    // at least this far apart.
    static constexpr double settlePeriod = 2.0;
    static constexpr double readingInterval = 2.0;
    // Share of cells above which two signatures differ (5 or more of 1,024 cells), each cell
    // counting once its gray levels differ by more than `cellThreshold`.
    static constexpr double changeFraction = 0.004;
    static constexpr std::uint8_t cellThreshold = 10;

    explicit WatchMonitor(WatchConditions conditions);

    const WatchConditions& conditions() const { return conditions_; }
    void update(WatchConditions conditions);
    Outcome observe(const FrameSignature& signature, double now);
    std::optional<WatchTrigger> read(std::string_view recognised);
    // A reading that was due but could not run (one was still under way): the change stays
    // unread, so the next look after the reading interval asks again instead of losing it.
    void readingSkipped();

    // Folded ("đ" as "d", case, accents and width aside) with white space collapsed to single
    // spaces and trimmed.
    static std::string normalize(std::string_view text);
    // The watched text, normalised and not empty, stands anywhere in the normalised recognised text.
    static bool matches(std::string_view recognised, std::string_view watched);

private:
    static constexpr double never = -std::numeric_limits<double>::infinity();

    WatchConditions conditions_;
    std::string watchedText_; // normalised
    std::optional<FrameSignature> previous_;
    std::optional<FrameSignature> reference_;
    double lastChange_ = never;
    double lastReading_ = never;
    bool unreadChange_ = true;
    bool textPresent_ = false;
};

} // namespace orvane
