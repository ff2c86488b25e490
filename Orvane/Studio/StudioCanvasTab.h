#pragma once
#include <QWidget>

#include <vector>

namespace orvane {

class AnchorGrid;
class AspectTile;
class StudioSidebar;
class StudioSlider;
class SwitchToggle;

// The studio's Canvas tab: the shape of the finished picture (the image's own, a ratio, or a size a
// social site asks for), where the image sits on a canvas larger than it, balanced margins and the
// inner margin. It shows the sidebar's look and writes every change back through it.
class StudioCanvasTab final : public QWidget {
    Q_OBJECT
public:
    explicit StudioCanvasTab(StudioSidebar& sidebar, QWidget* parent = nullptr);

    void refresh();

    // The seven shapes, then the six social sizes.
    const std::vector<AspectTile*>& tiles() const { return tiles_; }
    AnchorGrid* placement() const { return placement_; }
    SwitchToggle* balance() const { return balance_; }
    StudioSlider* innerMargin() const { return inner_; }

private:
    StudioSidebar& sidebar_;
    std::vector<AspectTile*> tiles_;
    AnchorGrid* placement_ = nullptr;
    SwitchToggle* balance_ = nullptr;
    StudioSlider* inner_ = nullptr;
};

} // namespace orvane
