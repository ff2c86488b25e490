#pragma once
#include <QWidget>

#include <vector>

namespace orvane {

class AnchorGrid;
class ChoiceRow;
class StudioSidebar;
class StudioSlider;
class SwitchToggle;

// The studio's Frame tab: how the image sits in its look (margin, corners, shadow and the side the
// light comes from, the window frame, a hairline border and a texture). It shows the sidebar's look
// and writes every change back through it; nothing is kept here.
class StudioFrameTab final : public QWidget {
    Q_OBJECT
public:
    explicit StudioFrameTab(StudioSidebar& sidebar, QWidget* parent = nullptr);

    // Shows the look as it is now.
    void refresh();

    StudioSlider* margin() const { return sliders_[0]; }
    StudioSlider* cornerRadius() const { return sliders_[1]; }
    StudioSlider* strength() const { return sliders_[2]; }
    StudioSlider* softness() const { return sliders_[3]; }
    AnchorGrid* light() const { return light_; }
    ChoiceRow* window() const { return window_; }
    SwitchToggle* hairline() const { return hairline_; }
    ChoiceRow* texture() const { return texture_; }

private:
    StudioSidebar& sidebar_;
    std::vector<StudioSlider*> sliders_;
    AnchorGrid* light_ = nullptr;
    ChoiceRow* window_ = nullptr;
    SwitchToggle* hairline_ = nullptr;
    ChoiceRow* texture_ = nullptr;
};

} // namespace orvane
