/*
 * Adds up the scrolling of one gesture and answers once it has travelled far enough. Each began
 * resets the state, and after ended nothing counts until the next one.
 */
#include "OrvaneCore/Strip/MenuBarSwipe.h"

#include <cmath>

namespace orvane {

std::optional<MenuBarSwipe::Direction> MenuBarSwipe::handle(Phase phase, bool inverted, bool startedInMenuBar,
                                                            double delta) {
    switch (phase) {
    case Phase::began:
        tracking_ = startedInMenuBar;
        travelled_ = 0;
        answered_ = false;
        break;
    case Phase::ended:
        tracking_ = false;
        return std::nullopt;
    case Phase::changed:
        break;
    }
    if (!tracking_ || answered_) return std::nullopt;
    // Downward travel becomes positive: without inversion, three deltas of -10 make 30, which
    // passes 28 and answers drop.
    travelled_ += inverted ? delta : -delta;
    if (std::fabs(travelled_) < threshold) return std::nullopt;
    answered_ = true;
    return travelled_ > 0 ? Direction::drop : Direction::raise;
}

} // namespace orvane
