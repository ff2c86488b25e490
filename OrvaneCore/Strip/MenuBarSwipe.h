#pragma once
#include <optional>

namespace orvane {

// Turns a two-finger vertical swipe that starts in the menu bar into one request to drop or raise
// the strip. One gesture answers at most once.
class MenuBarSwipe {
public:
    enum class Phase { began, changed, ended };
    enum class Direction { drop, raise };

    // Points of vertical travel that make a gesture answer.
    static constexpr double threshold = 28;

    // One scroll event. `inverted`: its direction is inverted from the device (natural scrolling);
    // `startedInMenuBar` is read only with `began`.
    std::optional<Direction> handle(Phase phase, bool inverted, bool startedInMenuBar, double delta);

    double travelled() const { return travelled_; }
    bool tracking() const { return tracking_; }
    bool answered() const { return answered_; }

private:
    double travelled_ = 0; // positive: the fingers moved down, whatever the scrolling direction
    bool tracking_ = false;
    bool answered_ = false;
};

} // namespace orvane
