#pragma once
#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;
class QPainterPath;

namespace layerkit {

class Layer;
struct LayerState;

// Paints a layer tree's presentation at a media time with QPainter, into an image or through a
// widget's painter, at the painter's device-pixel ratio. What is costly to paint every frame is
// kept between frames: blurred shadows, contents scaled to their size on screen, and the finished
// picture of every layer that clips, masks or fades as a group, reused while that layer and
// everything below it stay unchanged. Keep one renderer per window.
class LayerRenderer {
public:
    LayerRenderer();
    ~LayerRenderer();

    // Draws `root` as a sublayer of the painter's current space.
    void render(QPainter& painter, const Layer& root, double time);
    // A fresh transparent image of `points` at `scale` pixels per point, with `root` drawn into it.
    QImage renderImage(const Layer& root, QSize points, double scale, double time);
    // Brings `frame` (a window's back buffer, with its device-pixel ratio set) up to date at `time`,
    // repainting only where layers changed, moved, appeared, went or animate since the previous
    // call on the same image; answers that region in device pixels, empty when nothing changed.
    // The frame is painted in columns on the global pool's threads (one column for every two it
    // may run) while the calling thread waits, only in the columns the repaint reaches, and a
    // repaint no wider than a column on one thread; the tree must not change meanwhile, which holds as long as it is
    // changed on the calling thread only. What layers draw that is tied to a thread (text) is
    // prepared on the calling thread beforehand. What is repainted is painted over `ground` (a
    // window's opaque fill, or clear); a new ground repaints the whole frame.
    QRegion renderInto(QImage& frame, const Layer& root, double time, QColor ground = Qt::transparent);
    // Drops every cached picture; the next frame paints everything afresh.
    void dropCaches();
    // Lets go of the finished pictures of groups, its columns' with them: for a window that has
    // not drawn for a while. The blurred shadows and scaled contents made for its next frame stay,
    // and so does what the last frame drew; the next frame paints the groups it meets afresh.
    void dropGroupPictures();
    // Bytes of the finished group pictures held, its columns' included.
    std::size_t groupPictureBytes() const;
    // Bytes of the blurred shadows and scaled contents held.
    std::size_t pictureBytes() const;
    // Makes the blurred shadows and scaled contents that drawing `root` at `scale` pixels per point
    // will need on a pool thread, and prepares its text on this one; returns at once. For a window
    // that cannot draw now (hidden), so that its first frame once shown finds them made.
    void prepare(const Layer& root, double scale, double time);
    // Waits until what prepare started is done.
    void waitUntilPrepared() const;
    // Shadows blurred and contents scaled so far by this renderer, its columns and its preparation.
    int picturesMade() const;

    struct Counts {
        int layersDrawn = 0;
        int groupsReused = 0;
        int groupsPainted = 0;
        // Device pixels of the group pictures painted.
        qint64 groupPixels = 0;
        // Device pixels of finished group pictures drawn into the frame, before the repaint's clip:
        // only the part of a picture that is not clear is drawn.
        qint64 picturePixelsDrawn = 0;
        // Layers renderInto looked at to find what changed: a still subtree is passed over whole.
        int layersExamined = 0;
        // Where a group's picture made at another scale was drawn stretched, as a layer that just
        // stopped scaling is: the next frame paints it afresh.
        QRect stale;
    };
    // What the last render, renderImage or renderInto (all its columns together) did.
    const Counts& lastCounts() const { return counts_; }
    // How many columns of the last renderInto were painted on pool threads.
    int lastHandOffs() const { return handedOff_; }
    // Whether the last renderInto left a picture drawn stretched that the next frame repaints
    // sharp: a frame is owed even when no animation asks for one (the scaling that ended).
    bool owesFrame() const { return !owed_.isEmpty(); }

private:
    struct Group;
    struct Pictures;
    struct Footprint;
    // The stale pictures' area of the last renderInto, repainted by the next.
    QRect owed_;
    // Pictures drawn stretched, or placed a fraction of a pixel off, so far: a group picture
    // painted around one is not reused at rest.
    int approximations_ = 0;
    // Where the group picture being painted lands, in device pixels of the frame (none: the frame).
    QPoint pictureOrigin_;

    void drawLayer(QPainter& painter, const Layer& layer, double time, bool moving = false);
    void drawBody(QPainter& painter, const Layer& layer, const LayerState& state, double time, bool moving);
    void drawGroup(QPainter& painter, const Layer& layer, const LayerState& state, double time, bool moving);
    // A layer of the group drawn at an opacity of the caller's, whatever its own.
    struct Forced {
        const Layer* layer;
        double opacity;
    };
    // The group's picture of `area` (device pixels of the painter), drawn through `local`, with
    // the painter's render hints.
    QImage paintGroup(const QPainter& painter, const Layer& layer, const LayerState& state, double time, bool moving,
                      const QRect& area, const QTransform& local, Forced forced = {nullptr, 1});
    void collectDamage(const Layer& layer, const QTransform& outside, double time, QRegion& damage);
    // Drops the footprints of a layer that left the tree, and of everything that was below it.
    void forget(const Layer* layer);
    bool settled(const Layer& layer, double time);
    void drawShadow(QPainter& painter, const Layer& layer, const LayerState& state);
    void drawContents(QPainter& painter, const Layer& layer, const LayerState& state);
    QImage shadowImage(const QPainterPath& path, double radius, QColor color, double& margin);
    QImage scaledContents(const QImage& image, QSize pixels);
    void trim();
    // Device pixels of the pictures of settling layers painted in this frame, and how deep the
    // painting of group pictures is now.
    qint64 settlingPixels_ = 0;
    int paintingGroups_ = 0;
    // Drops the shadows and scaled contents that no layer of the tree is drawn from any more.
    void sweepPictures(const Layer& root, double scale, double time);

    double scale_ = 1;
    std::uint64_t frame_ = 0;
    Counts counts_;
    int handedOff_ = 0;
    std::unordered_map<const Layer*, std::unique_ptr<Group>> groups_;
    // How many frames running each layer with sublayers has drawn the same.
    struct Stillness {
        std::uint64_t version = 0;
        int frames = 0;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<const Layer*, Stillness> stillness_;
    // Blurred shadows and scaled contents, shared by the columns and filled by prepare.
    std::shared_ptr<Pictures> pictures_;
    // Where each layer was drawn in the frame of the last renderInto, to find what to repaint.
    using Footprints = std::unordered_map<const Layer*, std::unique_ptr<Footprint>>;
    Footprints footprints_;
    std::vector<const Layer*> gone_;
    qint64 frameKey_ = 0;
    QSize frameSize_;
    QColor ground_ = Qt::transparent;
    const QRegion* repaint_ = nullptr;
    // The same while a group's picture is painted, when repaint_ is put aside.
    const QRegion* frameRepaint_ = nullptr;
    const Layer* forced_ = nullptr;
    double forcedOpacity_ = 1;
    // A wide frame is painted in columns at once, each by a renderer of its own with its own
    // group pictures, reading this renderer's footprints and sharing its shadows and contents.
    std::vector<std::unique_ptr<LayerRenderer>> columns_;
    // Paints, as a column does, a small repaint that reaches over the edge between two columns.
    std::unique_ptr<LayerRenderer> spanning_;
    const Footprints* sharedFootprints_ = nullptr;
    // The width of the column this renderer paints, in device pixels; 0 for a whole frame.
    int columnWidth_ = 0;
    // The part of the frame that column paints, in device pixels, with a margin.
    QRect band_;
    const Footprints& footprints() const { return sharedFootprints_ ? *sharedFootprints_ : footprints_; }
    void paintRegion(QImage& frame, const Layer& root, double time, const QRegion& region, QColor ground);
    void sumCounts(const Counts& column);
};

} // namespace layerkit
