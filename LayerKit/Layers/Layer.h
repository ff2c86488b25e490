#pragma once
#include "LayerKit/Animation/Value.h"
#include "LayerKit/Layers/LayerState.h"

#include <QImage>
#include <QPainterPath>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace layerkit {

class Animation;
class LayerHost;
class TransactionTracker;

// How contents are fitted into the bounds.
enum class ContentsGravity {
    resize, resizeAspect, resizeAspectFill, center, top, bottom, left, right,
    topLeft, topRight, bottomLeft, bottomRight,
};

// A rectangle in a tree of layers that draws a background, contents, a border and a shadow,
// clips its sublayers when asked, and carries animations. Its model values are what the code
// set; what is drawn at a given time is the presentation: the model with the running animations
// applied. Layers are shared (std::shared_ptr); a superlayer owns its sublayers. Main thread only.
class Layer : public std::enable_shared_from_this<Layer> {
public:
    Layer();
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    static std::shared_ptr<Layer> make() { return std::make_shared<Layer>(); }

    // Tree.
    Layer* superlayer() const { return superlayer_; }
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    void addSublayer(std::shared_ptr<Layer> layer);
    void insertSublayer(std::shared_ptr<Layer> layer, std::size_t index);
    void removeFromSuperlayer();
    const Layer* root() const;
    void setHost(LayerHost* host);

    // Model values.
    const LayerState& model() const { return model_; }
    QRectF bounds() const { return model_.bounds; }
    void setBounds(const QRectF& value);
    QPointF position() const { return model_.position; }
    void setPosition(QPointF value);
    QPointF anchorPoint() const { return model_.anchorPoint; }
    void setAnchorPoint(QPointF value);
    // The rectangle in the superlayer's space; setting it sets the bounds' size and the position.
    QRectF frame() const { return model_.frameBeforeTransform(); }
    void setFrame(const QRectF& value);
    double zPosition() const { return model_.zPosition; }
    void setZPosition(double value);
    const Transform& transform() const { return model_.transform; }
    void setTransform(const Transform& value);
    double opacity() const { return model_.opacity; }
    void setOpacity(double value);
    bool isHidden() const { return model_.hidden; }
    void setHidden(bool value);
    QColor backgroundColor() const { return model_.backgroundColor; }
    void setBackgroundColor(const QColor& value);
    double cornerRadius() const { return model_.cornerRadius; }
    void setCornerRadius(double value);
    unsigned maskedCorners() const { return model_.maskedCorners; }
    void setMaskedCorners(unsigned corners);
    double borderWidth() const { return model_.borderWidth; }
    void setBorderWidth(double value);
    QColor borderColor() const { return model_.borderColor; }
    void setBorderColor(const QColor& value);
    QColor shadowColor() const { return model_.shadowColor; }
    void setShadowColor(const QColor& value);
    double shadowOpacity() const { return model_.shadowOpacity; }
    void setShadowOpacity(double value);
    double shadowRadius() const { return model_.shadowRadius; }
    void setShadowRadius(double value);
    QPointF shadowOffset() const { return model_.shadowOffset; }
    void setShadowOffset(QPointF value);
    // The outline the shadow takes; without one it follows the rounded bounds.
    const std::optional<QPainterPath>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<QPainterPath> path);
    const QImage& contents() const { return contents_; }
    void setContents(QImage image);
    ContentsGravity contentsGravity() const { return contentsGravity_; }
    void setContentsGravity(ContentsGravity gravity);
    // Pixels per point of the contents and of what the layer draws itself.
    double contentsScale() const { return contentsScale_; }
    void setContentsScale(double scale);
    // Contents that look the same turned a little (a soft round glow): while the layer is turned,
    // they are drawn upright at the place their centre turns to, a copy of the scaled picture
    // instead of a resampling of all its pixels at every frame of a sway.
    bool contentsTurnFree() const { return contentsTurnFree_; }
    void setContentsTurnFree(bool value);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool value);
    // A layer whose alpha masks this one; it is laid out in this layer's bounds space.
    const std::shared_ptr<Layer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<Layer> mask);

    // A key path's model value, and setting one ("transform.scale", "position.x", ...).
    Value value(std::string_view keyPath) const;
    void setValue(std::string_view keyPath, const Value& value);

    // Animations.
    // Adds a copy under `key` (an empty key never replaces); a running animation under the same
    // key is removed first and told it did not finish.
    void addAnimation(const Animation& animation, std::string key = {});
    void removeAnimation(std::string_view key);
    void removeAllAnimations();
    std::vector<std::string> animationKeys() const;
    const Animation* animation(std::string_view key) const;
    // The presentation at a media time (now by default).
    LayerState presentation(double time) const;
    LayerState presentation() const;
    bool hasAnimations() const { return !animations_.empty(); }
    // How many layers of this subtree (this one and every sublayer and mask below it) hold an
    // animation that has not ended; kept up to date as animations come and go and layers move, so
    // that a still subtree is passed over without a walk.
    std::size_t animatedLayersBelow() const { return animatedBelow_; }
    // Whether an animation still runs (or waits to begin) at that time.
    bool isAnimating(double time) const;
    // Whether a running animation changes what the layer draws, not only where it stands.
    bool animatesContent(double time) const;
    // The frames a second the animations running at that time need: the most any asks for, where
    // 0 (every frame the window can draw) outranks any number; none while none runs.
    std::optional<double> framesPerSecondNeeded(double time) const;

    // Hit testing, on model values: the deepest visible layer under a point given in the
    // superlayer's space, or none.
    Layer* hitTest(QPointF pointInSuperlayer);
    bool contains(QPointF pointInBounds) const;
    // Converts between the bounds spaces of two layers of one tree (none for the root's superlayer).
    QPointF convertPoint(QPointF point, const Layer* to) const;
    QRectF convertRect(const QRectF& rect, const Layer* to) const;
    // This layer's bounds space into the space of its root's superlayer.
    QTransform transformToRootSuperlayer() const;

    // Increases whenever what this layer draws, or anything below it, changes; not when the layer
    // only moves, turns, scales or fades. Caches of drawings compare it.
    std::uint64_t version() const { return version_; }
    // Increases when this layer's own values, contents or animations change (not its sublayers').
    std::uint64_t ownVersion() const { return ownVersion_; }
    // Whether the layer draws something of its own beyond background, contents and border.
    virtual bool drawsContent() const { return false; }
    // Readies what `drawContent` draws for `state` at `pixelsPerPoint` device pixels per point.
    // The renderer calls it on the tree's own thread before a frame is painted, on several threads
    // at once maybe: whatever is tied to a thread (laying out and drawing text) is done here.
    virtual void prepareContent(const LayerState&, double /*pixelsPerPoint*/) const {}
    // What the layer draws of its own, in its bounds space, above its contents and below its
    // sublayers. It may run on any thread, on several at once, and touches nothing tied to one.
    virtual void drawContent(QPainter& painter, const LayerState& state) const;

    // Engine bookkeeping: ends the animations whose time is up at `now` and hands back their
    // stop calls to run once every layer is done; answers the next end time still ahead.
    struct Stop;
    void retireFinished(double now, std::vector<Stop>& stops);
    std::optional<double> nextEnd(double now) const;

protected:
    // Every model change passes here: the tree's caches and its host learn of it. A layer that
    // only moves keeps its drawing; one whose sublayers were added or removed keeps its own values.
    enum class Change { drawing, placement, sublayers };
    void changed(Change change = Change::drawing);
    template <class T> void assign(T& field, const T& value, Change change = Change::drawing) {
        if (field == value) return;
        field = value;
        changed(change);
    }

private:
    struct Attached;
    void stopAt(std::size_t index, bool finished);
    void adopt(const std::shared_ptr<Layer>& layer);
    bool holdsLiveAnimation() const;
    // Adds `delta` to the count of animated layers of this layer and every superlayer.
    void countAnimated(std::ptrdiff_t delta);
    // Runs `edit` on the animations and updates the counts if the layer started or stopped holding
    // a live one.
    template <class Edit> void changeAnimations(Edit edit);

    LayerState model_;
    Layer* superlayer_ = nullptr;
    std::vector<std::shared_ptr<Layer>> sublayers_;
    LayerHost* host_ = nullptr;
    std::optional<QPainterPath> shadowPath_;
    QImage contents_;
    ContentsGravity contentsGravity_ = ContentsGravity::resize;
    double contentsScale_ = 1;
    bool masksToBounds_ = false;
    bool contentsTurnFree_ = false;
    std::shared_ptr<Layer> mask_;
    std::vector<Attached> animations_;
    std::uint64_t version_ = 0;
    std::uint64_t ownVersion_ = 0;
    std::size_t animatedBelow_ = 0;
};

struct Layer::Stop {
    std::function<void(bool)> onStop;
    bool finished;
    std::vector<std::shared_ptr<TransactionTracker>> trackers;
    void run();
};

} // namespace layerkit
