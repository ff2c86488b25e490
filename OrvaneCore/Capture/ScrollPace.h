#pragma once
#include <optional>

namespace orvane {

// How far each automatic step of a scrolling capture turns the wheel. A step should move the
// page about 45 % of the region, so consecutive frames overlap by more than half; how far one
// wheel click moves a page differs by application and setting, so the clicks are counted from a
// first guess and then from what the stitcher measured the clicks to have moved. Clicks the person
// turns while the capture only watches are counted the same way, so the shift they should have
// made is known once a move measured them.
class ScrollPace {
public:
    static constexpr double share = 0.45;
    // A cautious first guess (most pages move 40 to 70 points a click): the first step is short
    // rather than one that leaves no overlap.
    static constexpr double firstPointsPerClick = 90;

    // The distance one step aims at: 45 % of the region's length along the axis, in whole points.
    static int stepDistance(double regionLength);
    // The clicks the next step sends: at least one.
    int clicks(double regionLength) const;
    // Clicks sent (or seen turned) since the last frame the stitcher kept; a touchpad turns parts of one.
    void sent(double clicks);
    double pending() const { return pending_; }
    // The stitcher kept a frame that moved `points` since the one before it: the clicks sent
    // between them moved that far. A move longer than the region is no measure of the clicks.
    // `clicks` are the ones sent before the frame was grabbed (all of them when not given); any
    // sent since wait for the next frame.
    void moved(double points, double regionLength, std::optional<double> clicks = std::nullopt);
    // A frame that could not be matched says nothing of the clicks before it: they are forgotten.
    // (A frame that did not move keeps them: the page may still be redrawing, and the next frame
    // that moves shows them all.)
    void unmeasured(std::optional<double> clicks = std::nullopt);
    double pointsPerClick() const { return pointsPerClick_; }
    // How far `clicks` should move the page, in points: known once a move has measured the clicks.
    std::optional<double> expectedTravel(double clicks) const;

private:
    double pointsPerClick_ = firstPointsPerClick;
    bool measured_ = false;
    double pending_ = 0;
};

} // namespace orvane
