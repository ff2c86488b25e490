#pragma once
#include "LayerKit/Layers/LayerHost.h"

#include <functional>
#include <memory>
#include <optional>

namespace layerkit {

class Layer;

// Paces the frames of one window that shows a layer tree. It asks for a frame (through the
// window's own update path: QWidget::update, QWindow::requestUpdate) when the tree changes, and
// keeps asking, at most `framesPerSecond` times a second, only while an animation in the tree
// runs. An idle tree asks for nothing and costs nothing. The next frame is timed on the animation
// engine's media clock, so a clock that a test drives paces the frames too.
class FrameClock final : public LayerHost {
public:
    explicit FrameClock(std::function<void()> requestFrame, double framesPerSecond = 60);
    ~FrameClock() override;
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    // The tree whose changes and animations drive this clock (none detaches it).
    void attach(const std::shared_ptr<Layer>& root);
    // Called from the window's paint: the media time to draw the frame at.
    double beginFrame();
    // Called once the frame is drawn: asks for the next one while something still moves, as soon
    // as the running animations need it.
    void endFrame();
    // Called instead of drawing when the window cannot draw now (hidden): the next change to the
    // tree asks again, but no animation keeps asking meanwhile.
    void skipFrame();
    // Seconds from one frame to the next that the tree's running animations need at that time: the
    // clock's own interval, or longer while only slow curves run; none while nothing runs.
    std::optional<double> pace(double time) const;

    void layerTreeChanged() override;
    // How many frames this clock has asked for so far.
    long framesRequested() const { return requested_; }

private:
    void request();

    std::function<void()> requestFrame_;
    double interval_;
    std::weak_ptr<Layer> root_;
    bool pending_ = false;
    bool drawing_ = false;
    bool changedWhileDrawing_ = false;
    double frameStart_ = 0;
    long requested_ = 0;
};

} // namespace layerkit
