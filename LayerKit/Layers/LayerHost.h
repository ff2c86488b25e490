#pragma once

namespace layerkit {

// Whoever shows a layer tree (a window's frame clock) hears from its root when anything in the
// tree changed or began to animate, so it can ask for a frame.
class LayerHost {
public:
    virtual ~LayerHost() = default;
    virtual void layerTreeChanged() = 0;
};

} // namespace layerkit
