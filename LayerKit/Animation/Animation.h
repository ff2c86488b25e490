#pragma once
#include "LayerKit/Animation/TimingFunction.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace layerkit {

struct LayerState;

// How an animation acts outside its active time.
enum class FillMode { removed, forwards, backwards, both };

// What every animation shares: when it runs, how often, and what happens at its end. An
// animation never changes a layer's model; it only shapes the presentation while it is on the
// layer. Layers copy the animation they are given, so changing one after adding it changes nothing.
class Animation {
public:
    virtual ~Animation() = default;
    virtual std::unique_ptr<Animation> clone() const = 0;

    // Media time of the start; 0 means "when added" (the open transaction's time).
    double beginTime = 0;
    // Seconds of one pass.
    double duration = 0.25;
    // Passes; 0 counts as 1, infinity repeats for ever. Fractions end part way through a pass.
    double repeatCount = 0;
    bool autoreverses = false;
    FillMode fillMode = FillMode::removed;
    bool removedOnCompletion = true;
    TimingFunction timingFunction = TimingFunction::linear();
    // How many frames a second the animation needs drawn; 0 asks for every frame the window can
    // draw. A slow curve asks for few, so that a window showing only it repaints that often.
    double framesPerSecond = 0;
    // With a rate: the least change of the animated number worth a frame of its own (for an
    // opacity, a level or two of 255; for a swing, the angle that moves its far end by a fraction
    // of a pixel). Where the curve changes slowly (a breath's crest and trough, the tail of a swing
    // that dies away) it asks for only as many frames as that change needs, down to one a second.
    double visibleStep = 0;
    // Called once when the animation ends (true) or is removed or replaced before its end (false).
    std::function<void(bool finished)> onStop;

    static constexpr double endless = std::numeric_limits<double>::infinity();

    // Seconds from the begin time to the end of the last pass (infinite for ever).
    double activeDuration() const;
    // Shapes `state` at `localTime` seconds after the begin time; nothing outside the active time
    // unless the fill mode says so, or `holdEnd` asks for the end state past the end (a group
    // that holds its own end holds its members' ends too).
    void apply(LayerState& state, double localTime, bool holdEnd = false) const;
    // The frames a second needed at `localTime` seconds after the begin time (0: every frame).
    double framesPerSecondAt(double localTime) const;
    // The animated number at `localTime`, for an animation of a number.
    virtual std::optional<double> numberAt(double) const { return std::nullopt; }
    // Whether the animation acts on the layer's placement only (see KeyPath::isPlacement).
    virtual bool placesOnly() const = 0;
    // Throws std::invalid_argument when a value does not suit the key path.
    virtual void validate() const {}

protected:
    Animation() = default;
    Animation(const Animation&) = default;
    // `time` is seconds into the pass (0 … duration), `fraction` the paced fraction of the pass.
    virtual void applyPass(LayerState& state, double time, double fraction) const = 0;

private:
    std::optional<double> passTime(double localTime, bool holdEnd) const;
};

} // namespace layerkit
