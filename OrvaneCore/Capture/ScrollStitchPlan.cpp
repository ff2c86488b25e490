/*
 * Records which lines of each frame enter the stitched image, in frame order.
 */
#include "OrvaneCore/Capture/ScrollStitchPlan.h"

#include <algorithm>

namespace orvane {

void ScrollStitchPlan::start(int length) { pieces_ = {Piece{0, {0, std::max(length, 0)}}}; }

void ScrollStitchPlan::append(int length, int shift, int bottom) {
    if (pieces_.empty()) {
        start(length);
        return;
    }
    Piece& last = pieces_.back();
    // With 100-line frames, shift 30 and bottom 10, frame 0 shrinks to 0..<90 and frame 1 adds
    // 60..<100, 130 lines in total.
    last.lines.upper = std::max(last.lines.lower, last.lines.upper - bottom);
    const int frame = last.frame + 1;
    pieces_.push_back(Piece{frame, {std::max(0, length - bottom - shift), length}});
}

int ScrollStitchPlan::length() const {
    int total = 0;
    for (const auto& piece : pieces_) total += piece.lines.count();
    return total;
}

int ScrollStitchPlan::frameCount() const { return pieces_.empty() ? 0 : pieces_.back().frame + 1; }

} // namespace orvane
