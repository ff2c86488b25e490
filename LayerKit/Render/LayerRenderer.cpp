#include "LayerKit/Render/LayerRenderer.h"

#include "LayerKit/Geometry/RoundedRect.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Render/Blur.h"

#include <QPainter>
#include <QPainterPath>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace layerkit {

namespace {

// Cached pictures beyond this many bytes are dropped, least recently used first.
constexpr std::size_t pictureBudget = 64u << 20;
constexpr std::size_t pictureKeep = 48u << 20;
// The area of the pictures of settling layers one renderer paints in a frame, in points (a
// lantern with its glow is some 90,000); at least one is painted, however large.
constexpr double settlingPointsPerFrame = 120'000;

std::uint64_t mixHash(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

std::uint64_t mixHash(std::uint64_t hash, double value) {
    return mixHash(hash, std::bit_cast<std::uint64_t>(value));
}

std::uint64_t hashOf(const QPainterPath& path) {
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        hash = mixHash(mixHash(mixHash(hash, e.x), e.y), std::uint64_t(e.type));
    }
    return hash;
}

bool sameTransform(const QTransform& a, const QTransform& b) {
    const auto near = [](double x, double y) { return std::abs(x - y) < 1e-6; };
    return near(a.m11(), b.m11()) && near(a.m12(), b.m12()) && near(a.m21(), b.m21()) && near(a.m22(), b.m22()) &&
           near(a.dx(), b.dx()) && near(a.dy(), b.dy());
}

// Whether a device transform only turns, moves and scales by the device-pixel ratio.
bool isTurnedPlain(const QTransform& device, double scale) {
    return device.type() <= QTransform::TxRotate && std::abs(device.m11() - device.m22()) < 1e-6 &&
           std::abs(device.m12() + device.m21()) < 1e-6 && std::abs(std::hypot(device.m11(), device.m12()) - scale) < 1e-6;
}

// Whether a device transform only moves and scales by the device-pixel ratio, so pictures made at
// that ratio land pixel for pixel.
bool isPlain(const QTransform& device, double scale) {
    return device.type() <= QTransform::TxScale && std::abs(device.m11() - scale) < 1e-6 &&
           std::abs(device.m22() - scale) < 1e-6;
}

QRectF gravityRect(ContentsGravity gravity, const QRectF& box, QSizeF size) {
    if (size.isEmpty()) return box;
    switch (gravity) {
    case ContentsGravity::resize: return box;
    case ContentsGravity::resizeAspect:
    case ContentsGravity::resizeAspectFill: {
        const double sx = box.width() / size.width(), sy = box.height() / size.height();
        const double s = gravity == ContentsGravity::resizeAspect ? std::min(sx, sy) : std::max(sx, sy);
        const QSizeF fitted = size * s;
        return QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    default: break;
    }
    double x = box.center().x() - size.width() / 2, y = box.center().y() - size.height() / 2;
    switch (gravity) {
    case ContentsGravity::left:
    case ContentsGravity::topLeft:
    case ContentsGravity::bottomLeft: x = box.left(); break;
    case ContentsGravity::right:
    case ContentsGravity::topRight:
    case ContentsGravity::bottomRight: x = box.right() - size.width(); break;
    default: break;
    }
    switch (gravity) {
    case ContentsGravity::top:
    case ContentsGravity::topLeft:
    case ContentsGravity::topRight: y = box.top(); break;
    case ContentsGravity::bottom:
    case ContentsGravity::bottomLeft:
    case ContentsGravity::bottomRight: y = box.bottom() - size.height(); break;
    default: break;
    }
    return QRectF(QPointF(x, y), size);
}

std::vector<const Layer*> inDrawingOrder(const Layer& layer) {
    std::vector<const Layer*> order;
    order.reserve(layer.sublayers().size());
    bool flat = true;
    for (const auto& sublayer : layer.sublayers()) {
        order.push_back(sublayer.get());
        flat = flat && sublayer->zPosition() == 0;
    }
    if (!flat)
        std::stable_sort(order.begin(), order.end(),
                         [](const Layer* a, const Layer* b) { return a->zPosition() < b->zPosition(); });
    return order;
}

bool subtreeAnimatesContent(const Layer& layer, double time, bool self) {
    if (layer.animatedLayersBelow() == 0) return false;
    if (self ? layer.animatesContent(time) : layer.isAnimating(time)) return true;
    for (const auto& sublayer : layer.sublayers())
        if (subtreeAnimatesContent(*sublayer, time, false)) return true;
    return layer.mask() && subtreeAnimatesContent(*layer.mask(), time, false);
}

bool needsGroup(const Layer& layer, const LayerState& state) {
    if (layer.mask()) return true;
    const bool hasInside = !layer.sublayers().empty() || !layer.contents().isNull() || layer.drawsContent();
    if (layer.masksToBounds() && state.cornerRadius > 0 && hasInside) return true;
    return state.opacity < 1 && !layer.sublayers().empty();
}

// Whether a layer changes only its opacity now, and is drawn as one picture, fill or border at
// that opacity: what it adds to a picture then grows in proportion to its opacity. A leaf that
// casts no shadow and draws nothing of its own, whose running animations change its opacity alone.
bool onlyFades(const Layer& layer, double time) {
    if (!layer.sublayers().empty() || layer.mask() || layer.drawsContent() || !layer.isAnimating(time) ||
        layer.animatesContent(time))
        return false;
    LayerState state = layer.presentation(time);
    if (state.shadowOpacity > 0 && state.shadowColor.alpha() > 0) return false;
    const int drawn = int(state.backgroundColor.alpha() > 0) + int(!layer.contents().isNull()) +
                      int(state.borderWidth > 0 && state.borderColor.alpha() > 0);
    state.opacity = layer.model().opacity;
    return drawn <= 1 && state == layer.model();
}

// The one sublayer of a layer that moves below it, when that sublayer only fades; none otherwise.
const Layer* onlyFadingSublayer(const Layer& layer, double time) {
    const Layer* fading = nullptr;
    for (const auto& sublayer : layer.sublayers()) {
        if (sublayer->animatedLayersBelow() == 0) continue;
        if (fading || !onlyFades(*sublayer, time)) return nullptr;
        fading = sublayer.get();
    }
    return fading;
}

// What a layer itself may cover, its shadow with it, in its bounds space.
QRectF ownExtentOf(const Layer& layer, const LayerState& state) {
    QRectF extent = state.bounds;
    if (state.shadowOpacity > 0) {
        const double reach = state.shadowRadius * 1.5 + 1;
        const QRectF outline = layer.shadowPath() ? layer.shadowPath()->boundingRect() : state.bounds;
        extent |= outline.adjusted(-reach, -reach, reach, reach).translated(state.shadowOffset);
    }
    return extent;
}

// What a layer and its sublayers may cover, in its bounds space.
QRectF extentOf(const Layer& layer, const LayerState& state, double time) {
    QRectF extent = ownExtentOf(layer, state);
    if (layer.masksToBounds()) return extent;
    for (const auto& sublayer : layer.sublayers()) {
        const LayerState inner = sublayer->presentation(time);
        if (!inner.hidden) extent |= inner.toSuperlayer().mapRect(extentOf(*sublayer, inner, time));
    }
    return extent;
}

QSize devicePixels(const QPaintDevice& device) {
    if (device.devType() == QInternal::Image) return static_cast<const QImage&>(device).size();
    return (QSizeF(device.width(), device.height()) * device.devicePixelRatioF()).toSize();
}

// Device pixels per point of a layer space: its larger axis, so that nothing drawn for it is enlarged.
double pixelsPerPoint(const QTransform& device) {
    return std::max(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
}

// Draws a device-pixel picture at its device position, whatever the painter's transform; only its
// part `inked` (picture pixels) when given, where the rest is clear.
void drawOnDevice(QPainter& painter, QPointF at, const QImage& picture, double opacity = 1, QRect inked = {}) {
    if (!inked.isNull() && inked.isEmpty()) return;
    painter.save();
    const double ratio = painter.device()->devicePixelRatioF();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setOpacity(painter.opacity() * opacity);
    if (inked.isNull() || inked == picture.rect()) painter.drawImage(at, picture);
    else painter.drawImage(at + inked.topLeft(), picture, inked);
    painter.restore();
}

// The smallest rectangle of a premultiplied picture outside which every pixel is clear; an empty
// one (not null) when all of it is. A layer as large as the window (the wire under its fade) is
// mostly clear, and blending its clear pixels into every repaint it reaches cost as much as the
// breathing glow drawn over them.
QRect inkedRect(const QImage& picture) {
    const int w = picture.width(), h = picture.height();
    const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(picture.constScanLine(y)); };
    const auto clearRow = [&](int y) {
        const QRgb* line = row(y);
        return std::all_of(line, line + w, [](QRgb pixel) { return qAlpha(pixel) == 0; });
    };
    int top = 0, bottom = h - 1;
    while (top <= bottom && clearRow(top)) ++top;
    if (top > bottom) return QRect(0, 0, 0, 0);
    while (clearRow(bottom)) --bottom;
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* line = row(y);
        int x = 0;
        while (x < left && qAlpha(line[x]) == 0) ++x;
        left = x;
        x = w - 1;
        while (x > right && qAlpha(line[x]) == 0) --x;
        right = x;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The outline a layer's shadow is cast from: its shadow path, else its rounded bounds when it has
// a fill or contents. Without either there is no outline: the shadow of sublayers alone is left out.
QPainterPath shadowOutline(const Layer& layer, const LayerState& state) {
    if (layer.shadowPath()) return *layer.shadowPath();
    if (state.backgroundColor.alpha() > 0 || !layer.contents().isNull())
        return roundedRectPath(state.bounds, state.cornerRadius, state.maskedCorners);
    return {};
}

// A shadow's softness is a Gaussian whose standard deviation is half its radius; the picture
// reaches this far beyond the outline.
double shadowMargin(double radius) { return std::ceil(3 * std::max(radius, 0.0) / 2) + 1; }

std::uint64_t shadowKey(const QPainterPath& path, double radius, QColor color, double scale) {
    return mixHash(mixHash(mixHash(hashOf(path), radius), std::uint64_t(color.rgba())), scale);
}

QImage blurredShadow(const QPainterPath& path, double radius, QColor color, double scale) {
    const double sigma = std::max(radius, 0.0) / 2;
    const double margin = shadowMargin(radius);
    const QRectF box = path.boundingRect().adjusted(-margin, -margin, margin, margin);
    const QSize pixels = (box.size() * scale).toSize().expandedTo(QSize(1, 1));
    QImage alpha(pixels, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(-box.topLeft());
        painter.fillPath(path, Qt::black);
    }
    blurAlpha(alpha, sigma * scale);
    QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
    const QRgb opaque = color.rgb();
    for (int y = 0; y < pixels.height(); ++y) {
        const std::uint8_t* in = alpha.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            out[x] = qPremultiply(qRgba(qRed(opaque), qGreen(opaque), qBlue(opaque), in[x] * color.alpha() / 255));
    }
    return tinted;
}

// Where a layer's contents land in its bounds, in points.
QRectF contentsTarget(const Layer& layer, const LayerState& state) {
    const double pixelsPerPoint = layer.contentsScale() > 0 ? layer.contentsScale() : 1;
    return gravityRect(layer.contentsGravity(), state.bounds, QSizeF(layer.contents().size()) / pixelsPerPoint);
}

std::uint64_t contentsKey(const QImage& image, QSize pixels) {
    return mixHash(mixHash(std::uint64_t(image.cacheKey()), std::uint64_t(pixels.width())),
                   std::uint64_t(pixels.height()) << 32 | 0x5ca1ed);
}

QImage scaledPicture(const QImage& image, QSize pixels) {
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A picture to make ahead of the frame that needs it, and what it is made from (see Pictures).
struct PictureJob {
    std::uint64_t key;
    std::function<QImage()> make;
    std::uint64_t source;
};

// The shadows and scaled contents drawing `layer` will need, as drawLayer meets them; its text is
// prepared here, on the calling thread, as collectDamage would.
void gatherPictures(const Layer& layer, const QTransform& outside, double scale, double time,
                    std::vector<PictureJob>& jobs) {
    const LayerState state = layer.presentation(time);
    if (state.hidden || state.opacity <= 0) return;
    const QTransform device = state.toSuperlayer() * outside;
    if (state.shadowOpacity > 0 && state.shadowColor.alpha() > 0) {
        if (QPainterPath outline = shadowOutline(layer, state); !outline.isEmpty()) {
            const double radius = state.shadowRadius;
            const QColor color = state.shadowColor;
            const std::uint64_t key = shadowKey(outline, radius, color, scale);
            jobs.push_back({key,
                            [outline = std::move(outline), radius, color, scale] {
                                return blurredShadow(outline, radius, color, scale);
                            },
                            key});
        }
    }
    if (const QImage& image = layer.contents(); !image.isNull()) {
        const QSize pixels((contentsTarget(layer, state).size() * scale).toSize());
        if (!pixels.isEmpty() && pixels != image.size())
            jobs.push_back({contentsKey(image, pixels), [image, pixels] { return scaledPicture(image, pixels); },
                            std::uint64_t(image.cacheKey())});
    }
    if (layer.drawsContent()) layer.prepareContent(state, pixelsPerPoint(device));
    for (const auto& sublayer : layer.sublayers()) gatherPictures(*sublayer, device, scale, time, jobs);
    if (layer.mask()) gatherPictures(*layer.mask(), device, scale, time, jobs);
}

// What every picture drawing the tree may need is made from, hidden layers' included: the key of
// each shadow at `scale`, and the cache key of each layer's contents.
void gatherSources(const Layer& layer, double scale, double time, std::unordered_set<std::uint64_t>& sources) {
    const LayerState state = layer.presentation(time);
    if (state.shadowOpacity > 0 && state.shadowColor.alpha() > 0)
        if (const QPainterPath outline = shadowOutline(layer, state); !outline.isEmpty())
            sources.insert(shadowKey(outline, state.shadowRadius, state.shadowColor, scale));
    if (!layer.contents().isNull()) sources.insert(std::uint64_t(layer.contents().cacheKey()));
    for (const auto& sublayer : layer.sublayers()) gatherSources(*sublayer, scale, time, sources);
    if (layer.mask()) gatherSources(*layer.mask(), scale, time, sources);
}

} // namespace

// Blurred shadows and scaled contents by key, for the columns of a frame and a preparation on a
// pool thread at the same time. Each is made once, outside the lock: whoever asks for one that is
// being made waits for it instead of making it again.
struct LayerRenderer::Pictures {
    // Each remembers what it was made from: a shadow its own key, scaled contents the cache key of
    // the image. A picture whose source no layer of the tree holds any more goes at the next sweep,
    // so that a day of cards that came and went leaves nothing behind.
    struct Picture {
        QImage image;
        std::uint64_t lastUse = 0;
        std::uint64_t source = 0;
    };
    std::mutex lock;
    std::condition_variable changed;
    std::unordered_map<std::uint64_t, Picture> entries;
    std::unordered_set<std::uint64_t> making;
    std::size_t bytes = 0;
    std::uint64_t uses = 0;
    int made = 0;
    // Preparations started and not yet done.
    int preparing = 0;

    template <class Make> QImage obtain(std::uint64_t key, const Make& make, std::uint64_t source) {
        std::unique_lock held(lock);
        for (;;) {
            if (const auto found = entries.find(key); found != entries.end()) {
                found->second.lastUse = ++uses;
                return found->second.image;
            }
            if (!making.contains(key)) break;
            changed.wait(held);
        }
        making.insert(key);
        held.unlock();
        QImage image;
        try {
            image = make();
        } catch (...) {
            held.lock();
            making.erase(key);
            changed.notify_all();
            throw;
        }
        held.lock();
        making.erase(key);
        ++made;
        bytes += image.sizeInBytes();
        entries[key] = {image, ++uses, source};
        trim();
        changed.notify_all();
        return image;
    }

    void sweep(const std::unordered_set<std::uint64_t>& sources) {
        const std::scoped_lock held(lock);
        std::erase_if(entries, [&](const auto& entry) {
            if (sources.contains(entry.second.source)) return false;
            bytes -= entry.second.image.sizeInBytes();
            return true;
        });
    }

    // Over the budget, the least recently used go first. Called with the lock held; a picture a
    // column still draws stays alive in its hands.
    void trim() {
        if (bytes <= pictureBudget) return;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge;
        for (const auto& [key, picture] : entries) byAge.emplace_back(picture.lastUse, key);
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [age, key] : byAge) {
            if (bytes <= pictureKeep) break;
            const auto found = entries.find(key);
            bytes -= found->second.image.sizeInBytes();
            entries.erase(found);
        }
    }
};

// The finished picture of one layer drawn as a group, with what it was drawn from.
struct LayerRenderer::Group {
    std::weak_ptr<const Layer> owner;
    std::uint64_t version = 0;
    QTransform transform;
    // The scale and turn of the last frames, to tell a layer still scaling from one that settled.
    QTransform lastLinear;
    int steadyFrames = 0;
    // Whether the picture holds the whole layer, not only the part that was on the frame; or only
    // the band of a column, and where in the frame it was made.
    bool complete = false;
    bool banded = false;
    QRect area;
    QImage picture;
    // The part of the picture that is not clear (null: not known, all of it is drawn).
    QRect inked;
    bool reusable = false;
    // Whether a part of the picture (or of the two below) was drawn stretched or placed a fraction
    // of a pixel off, as parts are while they move.
    bool approximate = false;
    std::uint64_t lastFrame = 0;
    // While one sublayer only fades, the layer drawn without it and with it at full opacity, made
    // at `transform`: every picture in between is a blend of the two.
    const Layer* fader = nullptr;
    QImage without, with;
};

// Where a layer and everything below it landed in the last frame, and from what.
struct LayerRenderer::Footprint {
    std::weak_ptr<const Layer> owner;
    std::uint64_t ownVersion = 0;
    std::uint64_t version = 0;
    LayerState state;
    QTransform device;
    QRect area;
    std::vector<const Layer*> sublayers;
    const Layer* mask = nullptr;
};

LayerRenderer::LayerRenderer() : pictures_(std::make_shared<Pictures>()) {}
LayerRenderer::~LayerRenderer() = default;

void LayerRenderer::render(QPainter& painter, const Layer& root, double time) {
    ++frame_;
    counts_ = {};
    settlingPixels_ = 0;
    scale_ = painter.device()->devicePixelRatioF();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawLayer(painter, root, time);
    painter.restore();
    trim();
}

QImage LayerRenderer::renderImage(const Layer& root, QSize points, double scale, double time) {
    QImage image((QSizeF(points) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    render(painter, root, time);
    return image;
}

QRegion LayerRenderer::renderInto(QImage& frame, const Layer& root, double time, QColor ground) {
    handedOff_ = 0;
    counts_ = {};
    const bool sameFrame = frame.cacheKey() == frameKey_ && frame.size() == frameSize_ && ground == ground_;
    ground_ = ground;
    QRegion damage;
    if (!sameFrame) {
        footprints_.clear();
        damage = QRect(QPoint(), frame.size());
    }
    collectDamage(root, QTransform::fromScale(frame.devicePixelRatio(), frame.devicePixelRatio()), time, damage);
    damage |= std::exchange(owed_, {});
    damage &= QRect(QPoint(), frame.size());
    // Footprints of layers that left the tree go once the walk is over: a layer met again in it
    // (moved elsewhere, or a new one where a gone one was) would lose the one it just got.
    const bool left = !gone_.empty();
    for (const Layer* layer : std::exchange(gone_, {})) forget(layer);
    // Layers left the tree: the pictures made for them go too.
    if (left) sweepPictures(root, frame.devicePixelRatio(), time);
    frameSize_ = frame.size();
    if (damage.isEmpty()) return damage;
    frame.bits();  // the one copy of its pixels that every column writes into
    // Writing bits counts as a change of the image: its key after that is the one to know it by.
    frameKey_ = frame.cacheKey();

    // Columns of at least 480 pixels, one per two of the pool's threads (by default one a
    // processor), at most four.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int count = std::clamp(std::min(pool->maxThreadCount() / 2, frame.width() / 480), 1, 4);
    while (int(columns_.size()) < count) {
        columns_.push_back(std::make_unique<LayerRenderer>());
        columns_.back()->sharedFootprints_ = &footprints_;
        columns_.back()->pictures_ = pictures_;
    }
    for (int i = 0; i < count; ++i) {
        const int left = frame.width() * i / count, right = frame.width() * (i + 1) / count;
        columns_[std::size_t(i)]->columnWidth_ = count > 1 ? right - left : 0;
        columns_[std::size_t(i)]->band_ = QRect(left - 2, 0, right - left + 4, frame.height());
    }
    std::vector<std::pair<int, QRegion>> parts;
    for (int i = 0; i < count; ++i) {
        const int left = frame.width() * i / count, right = frame.width() * (i + 1) / count;
        QRegion part = damage & QRect(left, 0, right - left, frame.height());
        if (!part.isEmpty()) parts.emplace_back(i, std::move(part));
    }
    // A repaint no wider than a column that straddles two (a breathing card on a column's edge) is
    // painted by one renderer that keeps whole pictures: two columns would both be woken, and each
    // would paint in full every group picture it reaches.
    if (parts.size() > 1 && damage.boundingRect().width() <= frame.width() / count) {
        if (!spanning_) {
            spanning_ = std::make_unique<LayerRenderer>();
            spanning_->sharedFootprints_ = &footprints_;
            spanning_->pictures_ = pictures_;
        }
        parts.assign(1, {-1, damage});
    }
    const auto painter = [&](int i) { return i < 0 ? spanning_.get() : columns_[std::size_t(i)].get(); };
    // Qt's raster engine splits every blit taller than about a hundred lines across its global
    // thread pool, unless it already runs on one of that pool's threads. For card-sized pictures
    // the hand-offs cost more than they save, so each column is painted on a reserved pool thread
    // while this one waits: a hand-off per column and frame instead of hundreds. Even a small
    // repaint (a breathing glow) costs three to four times the processor time painted here.
    // Only the columns the damage reaches are woken.
    QSemaphore done;
    for (const auto& [i, part] : parts) {
        ++handedOff_;
        pool->reserveThread();
        pool->startOnReservedThread([&, i, &part = part] {
            painter(i)->paintRegion(frame, root, time, part, ground);
            done.release();
        });
    }
    done.acquire(handedOff_);
    for (const auto& [i, part] : parts) sumCounts(painter(i)->lastCounts());
    owed_ = counts_.stale & QRect(QPoint(), frame.size());
    return damage;
}

void LayerRenderer::sumCounts(const Counts& column) {
    counts_.layersDrawn += column.layersDrawn;
    counts_.groupsReused += column.groupsReused;
    counts_.groupsPainted += column.groupsPainted;
    counts_.groupPixels += column.groupPixels;
    counts_.picturePixelsDrawn += column.picturePixelsDrawn;
    counts_.stale |= column.stale;
}

void LayerRenderer::paintRegion(QImage& frame, const Layer& root, double time, const QRegion& region, QColor ground) {
    // A device of its own over the shared pixels: one painter per paint device at a time.
    // constBits: renderInto made the pixels the frame's own already, and bits() would count as another change.
    QImage pixels(const_cast<uchar*>(frame.constBits()), frame.width(), frame.height(), frame.bytesPerLine(),
                  frame.format());
    pixels.setDevicePixelRatio(frame.devicePixelRatio());
    QPainter painter(&pixels);
    // The region is in device pixels: set it, and clear it, with the device-pixel ratio undone.
    const double ratio = frame.devicePixelRatio();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setClipRegion(region);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : region) painter.fillRect(rect, ground);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.resetTransform();
    repaint_ = frameRepaint_ = &region;
    render(painter, root, time);
    repaint_ = frameRepaint_ = nullptr;
}

void LayerRenderer::collectDamage(const Layer& layer, const QTransform& outside, double time, QRegion& damage) {
    ++counts_.layersExamined;
    const LayerState state = layer.presentation(time);
    const QTransform device = state.toSuperlayer() * outside;
    auto& slot = footprints_[&layer];
    const auto owner = layer.weak_from_this();
    const bool known = slot && !slot->owner.owner_before(owner) && !owner.owner_before(slot->owner) && !owner.expired();
    if (known && slot->ownVersion == layer.ownVersion() && slot->state == state && sameTransform(slot->device, device) &&
        !layer.isAnimating(time)) {
        // Nothing below changed or moves: not a layer of it is visited. Nor below a layer that
        // showed nothing and still shows nothing: whatever changes there is not seen, and what
        // shows it again changes the layer itself.
        if (slot->version == layer.version() && !subtreeAnimatesContent(layer, time, false)) return;
        if (state.hidden || state.opacity <= 0) return;
        // Unchanged itself: only what changed below it is repainted. Nothing below changed but
        // what animates: only the sublayers that hold a running animation are looked at, so a
        // breathing card on a long strip costs the same as on a short one.
        if (slot->version == layer.version()) {
            for (const auto& sublayer : layer.sublayers())
                if (sublayer->animatedLayersBelow() > 0) {
                    collectDamage(*sublayer, device, time, damage);
                    slot->area |= footprints_[sublayer.get()]->area;
                }
            if (layer.mask() && layer.mask()->animatedLayersBelow() > 0)
                collectDamage(*layer.mask(), device, time, damage);
            return;
        }
        std::vector<const Layer*> now;
        now.reserve(layer.sublayers().size());
        for (const auto& sublayer : layer.sublayers()) {
            now.push_back(sublayer.get());
            collectDamage(*sublayer, device, time, damage);
        }
        // Sublayers came, went or changed places: compared through sets, so that a layer holding
        // hundreds (the copied texts, a long strip) costs in proportion to them, not their square.
        if (now != slot->sublayers) {
            const std::unordered_set<const Layer*> present(now.begin(), now.end());
            const std::unordered_set<const Layer*> previous(slot->sublayers.begin(), slot->sublayers.end());
            std::vector<const Layer*> before, after;
            for (const Layer* old : slot->sublayers) {
                if (present.contains(old)) {
                    before.push_back(old);
                    continue;
                }
                if (const auto found = footprints_.find(old); found != footprints_.end() && found->second)
                    damage += found->second->area;
                gone_.push_back(old);
            }
            for (const Layer* sublayer : now)
                if (previous.contains(sublayer)) after.push_back(sublayer);
            // Sublayers that stayed but changed places in the drawing order overlap anew.
            if (before != after)
                for (const Layer* moved : after) damage += footprints_[moved]->area;
        }
        if (layer.mask()) collectDamage(*layer.mask(), device, time, damage);
        // A sublayer may have moved beyond where the layer reached before.
        for (const Layer* sublayer : now) slot->area |= footprints_[sublayer]->area;
        slot->sublayers = std::move(now);
        slot->version = layer.version();
        return;
    }
    // New, changed, moved or animating: where it was and where it is now are both repainted. What
    // left it lay inside where it was; their footprints go.
    if (known) damage += slot->area;
    if (slot) {
        if (!slot->sublayers.empty()) {
            std::unordered_set<const Layer*> present;
            present.reserve(layer.sublayers().size());
            for (const auto& sublayer : layer.sublayers()) present.insert(sublayer.get());
            for (const Layer* old : slot->sublayers)
                if (!present.contains(old)) gone_.push_back(old);
        }
        if (slot->mask && slot->mask != layer.mask().get()) gone_.push_back(slot->mask);
    }
    if (!slot) slot = std::make_unique<Footprint>();
    slot->owner = owner;
    slot->ownVersion = layer.ownVersion();
    slot->version = layer.version();
    slot->state = state;
    slot->device = device;
    slot->area = state.hidden || state.opacity <= 0
                     ? QRect()
                     : device.mapRect(ownExtentOf(layer, state)).toAlignedRect().adjusted(-2, -2, 2, 2);
    slot->sublayers.clear();
    for (const auto& sublayer : layer.sublayers()) slot->sublayers.push_back(sublayer.get());
    slot->mask = layer.mask().get();
    // Columns only copy what the layer draws; what is tied to this thread is done here, now.
    if (!state.hidden && state.opacity > 0 && layer.drawsContent()) layer.prepareContent(state, pixelsPerPoint(device));
    // What lies below is repainted with it; their footprints are refreshed for the next frame, and
    // where they reach, found on the way, is where the layer reaches beyond its own extent: each
    // level of a moving card measuring all of its subtree again cost the depth of the tree times
    // its size at every frame.
    Footprint& footprint = *slot;
    for (const auto& sublayer : layer.sublayers()) {
        QRegion inside;
        collectDamage(*sublayer, device, time, inside);
        if (!footprint.area.isNull() && !layer.masksToBounds()) footprint.area |= footprints_[sublayer.get()]->area;
    }
    if (layer.mask()) {
        QRegion inside;
        collectDamage(*layer.mask(), device, time, inside);
    }
    damage += footprint.area;
}

void LayerRenderer::forget(const Layer* layer) {
    // Only the footprints are read: the layer itself may be gone.
    const auto found = footprints_.find(layer);
    if (found == footprints_.end()) return;
    const std::unique_ptr<Footprint> footprint = std::move(found->second);
    footprints_.erase(found);
    if (!footprint) return;
    for (const Layer* sublayer : footprint->sublayers) forget(sublayer);
    if (footprint->mask) forget(footprint->mask);
}

void LayerRenderer::dropCaches() {
    groups_.clear();
    stillness_.clear();
    // A preparation still running fills the pictures it started with, which go with it.
    pictures_ = std::make_shared<Pictures>();
    footprints_.clear();
    columns_.clear();
    spanning_.reset();
    frameKey_ = 0;
}

void LayerRenderer::dropGroupPictures() {
    groups_.clear();
    stillness_.clear();
    // A column is its group pictures and little else; the next frame makes the ones it needs.
    columns_.clear();
    spanning_.reset();
}

std::size_t LayerRenderer::groupPictureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [layer, group] : groups_) bytes += group->picture.sizeInBytes();
    for (const auto& column : columns_) bytes += column->groupPictureBytes();
    if (spanning_) bytes += spanning_->groupPictureBytes();
    return bytes;
}

void LayerRenderer::sweepPictures(const Layer& root, double scale, double time) {
    std::unordered_set<std::uint64_t> sources;
    gatherSources(root, scale, time, sources);
    pictures_->sweep(sources);
}

void LayerRenderer::prepare(const Layer& root, double scale, double time) {
    // A hidden window's cards come and go too (a day of captures with the strip away).
    sweepPictures(root, scale, time);
    std::vector<PictureJob> jobs;
    gatherPictures(root, QTransform::fromScale(scale, scale), scale, time, jobs);
    const std::shared_ptr<Pictures> pictures = pictures_;
    {
        const std::scoped_lock held(pictures->lock);
        std::erase_if(jobs, [&](const PictureJob& job) { return pictures->entries.contains(job.key); });
        if (jobs.empty()) return;
        ++pictures->preparing;
    }
    QThreadPool::globalInstance()->start([pictures, jobs = std::move(jobs)] {
        for (const PictureJob& job : jobs) pictures->obtain(job.key, job.make, job.source);
        const std::scoped_lock held(pictures->lock);
        --pictures->preparing;
        pictures->changed.notify_all();
    });
}

void LayerRenderer::waitUntilPrepared() const {
    std::unique_lock held(pictures_->lock);
    pictures_->changed.wait(held, [&] { return pictures_->preparing == 0; });
}

std::size_t LayerRenderer::pictureBytes() const {
    const std::scoped_lock held(pictures_->lock);
    return pictures_->bytes;
}

int LayerRenderer::picturesMade() const {
    const std::scoped_lock held(pictures_->lock);
    return pictures_->made;
}

void LayerRenderer::trim() {
    // Group pictures live only while their layer is drawn: one not drawn in this frame is gone or
    // hidden, and its picture is dropped here (a layer a partial repaint left alone keeps its own).
    // A column keeps the pictures of layers it did not draw this time for a while, in case they
    // come its way again.
    const auto gone = [&](const Layer* layer, std::uint64_t lastFrame) {
        if (lastFrame == frame_) return false;
        return !repaint_ || !footprints().contains(layer) || lastFrame + 120 < frame_;
    };
    std::erase_if(groups_, [&](const auto& entry) { return gone(entry.first, entry.second->lastFrame); });
    std::erase_if(stillness_, [&](const auto& entry) { return gone(entry.first, entry.second.lastFrame); });
}

void LayerRenderer::drawLayer(QPainter& painter, const Layer& layer, double time, bool moving) {
    if (repaint_) {
        // Untouched by the repaint: what it drew last frame is still in the picture.
        const auto found = footprints().find(&layer);
        if (found != footprints().end() && !repaint_->intersects(found->second->area)) return;
    }
    LayerState state = layer.presentation(time);
    if (&layer == forced_) state.opacity = forcedOpacity_;
    if (state.hidden || state.opacity <= 0) return;
    ++counts_.layersDrawn;
    moving = moving || layer.isAnimating(time);
    painter.save();
    painter.setTransform(state.toSuperlayer(), true);
    if (state.shadowOpacity > 0 && state.shadowColor.alpha() > 0) drawShadow(painter, layer, state);
    // A layer whose sublayers have drawn the same for a few frames is kept as one picture, so a
    // card that slides or waits costs one copy instead of one per part.
    if (needsGroup(layer, state) || settled(layer, time)) {
        drawGroup(painter, layer, state, time, moving);
    } else {
        painter.setOpacity(painter.opacity() * state.opacity);
        drawBody(painter, layer, state, time, moving);
    }
    painter.restore();
}

void LayerRenderer::drawBody(QPainter& painter, const Layer& layer, const LayerState& state, double time,
                             bool moving) {
    const QRectF box = state.bounds;
    if (state.backgroundColor.alpha() > 0) {
        if (state.cornerRadius > 0)
            painter.fillPath(roundedRectPath(box, state.cornerRadius, state.maskedCorners), state.backgroundColor);
        else
            painter.fillRect(box, state.backgroundColor);
    }
    const bool inside = !layer.contents().isNull() || layer.drawsContent() || !layer.sublayers().empty();
    if (inside) {
        painter.save();
        if (layer.masksToBounds()) painter.setClipRect(box, Qt::IntersectClip);
        if (!layer.contents().isNull()) drawContents(painter, layer, state);
        if (layer.drawsContent()) {
            // A column draws what the calling thread prepared; painting alone, this thread prepares it.
            if (!sharedFootprints_) layer.prepareContent(state, pixelsPerPoint(painter.deviceTransform()));
            layer.drawContent(painter, state);
        }
        for (const Layer* sublayer : inDrawingOrder(layer)) drawLayer(painter, *sublayer, time, moving);
        painter.restore();
    }
    if (state.borderWidth > 0 && state.borderColor.alpha() > 0) {
        // The border lies inside the bounds, above the sublayers.
        const double inset = state.borderWidth / 2;
        const QPainterPath outline = roundedRectPath(box.adjusted(inset, inset, -inset, -inset),
                                                     std::max(state.cornerRadius - inset, 0.0), state.maskedCorners);
        painter.strokePath(outline, QPen(state.borderColor, state.borderWidth));
    }
}

void LayerRenderer::drawGroup(QPainter& painter, const Layer& layer, const LayerState& state, double time,
                              bool moving) {
    const QTransform device = painter.deviceTransform();
    const QRectF extent = layer.masksToBounds() || layer.mask() ? state.bounds : extentOf(layer, state, time);
    // The whole layer is kept, even where it reaches past the frame (a glow above the window's top
    // edge), so that the picture serves wherever the layer moves; only a layer far larger than the
    // frame is cut to it.
    const QRect whole = device.mapRect(extent).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRect frame(QPoint(), devicePixels(*painter.device()));
    QRect area =
        frame.adjusted(-frame.width(), -frame.height(), frame.width(), frame.height()).contains(whole) ? whole
                                                                                                  : whole & frame;
    // A column keeps of a layer wider than itself (the wire across the strip, under its fade) only
    // its own band, top to bottom: every column would otherwise paint all of it. The band still
    // serves while the layer moves up or down.
    const bool banded = repaint_ && columnWidth_ > 0 && area.width() > band_.width() + 2;
    if (banded) area &= QRect(band_.left(), area.top(), band_.width(), area.height());
    if (area.isEmpty()) return;
    const QTransform local = device * QTransform::fromTranslate(-area.x(), -area.y());
    auto& slot = groups_[&layer];
    if (!slot) slot = std::make_unique<Group>();
    Group& group = *slot;
    group.lastFrame = frame_;
    const auto owner = layer.weak_from_this();
    const auto linearOf = [](const QTransform& t) { return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0); };
    const QTransform linear = linearOf(local);
    if (sameTransform(group.lastLinear, linear)) ++group.steadyFrames;
    else group.lastLinear = linear, group.steadyFrames = 0;
    const bool current = !group.owner.owner_before(owner) && !owner.owner_before(group.owner) && !owner.expired() &&
                         group.version == layer.version();
    // A picture holding a part drawn stretched or a fraction of a pixel off serves only while the
    // layer moves; at rest it is painted again, sharp.
    const bool sharpEnough = moving || !group.approximate;
    const bool sameContent = group.reusable && current && sharpEnough && !subtreeAnimatesContent(layer, time, true);
    // While the layer moves, a picture made a fraction of a pixel away serves too (it is placed on
    // whole pixels); at rest only an exact one does.
    const QSize sizeChange = group.picture.size() - area.size();
    const bool sameBand = banded && group.banded && group.area.left() == area.left() &&
                          group.area.width() == area.width() && std::abs(group.transform.dx() - local.dx()) < 1e-6;
    const bool placed = (sameTransform(group.transform, local) && sizeChange.isNull()) ||
                        (moving && ((group.complete && area == whole) || sameBand) &&
                         sameTransform(linearOf(group.transform), linear) && std::abs(sizeChange.width()) <= 1 &&
                         std::abs(sizeChange.height()) <= 1);
    const bool reuse = sameContent && placed;
    if (reuse && !(sameTransform(group.transform, local) && sizeChange.isNull())) ++approximations_;
    // A picture made while the layer was scaled to nothing cannot be mapped back: it is painted afresh.
    if (!reuse && sameContent && group.complete && !group.picture.isNull() && group.steadyFrames < 2 &&
        !sameTransform(linearOf(group.transform), linear) && group.transform.isInvertible()) {
        // Scaling or turning: the picture is drawn scaled and turned until the layer settles, then
        // painted afresh, sharp, at its new size. While an animation moves it, the animation asks
        // for the frames (or leaves a tail too small to see); once none does, as when the scaling
        // ended with this frame, a frame is owed for it.
        ++counts_.groupsReused;
        ++approximations_;
        // Owed where this frame drew it, and no further (a card left in a column's pictures since
        // it last moved, of which only the edge of its glow lies in the repaint): a picture being
        // made for a group lands in the frame at its origin.
        if (!moving) {
            const QRect drawn = area.translated(pictureOrigin_);
            counts_.stale |= frameRepaint_ ? drawn & frameRepaint_->boundingRect() : drawn;
        }
        const double ratio = painter.device()->devicePixelRatioF();
        painter.save();
        painter.setWorldTransform(group.transform.inverted() * device * QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.setOpacity(painter.opacity() * state.opacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPointF(0, 0), group.picture);
        painter.restore();
        return;
    }
    // The picture of a layer whose one fading sublayer is drawn as a blend of two (see below), at
    // that sublayer's opacity now.
    const auto blendFader = [&] {
        const LayerState faded = group.fader->presentation(time);
        QPainter blend(&group.picture);
        blend.setCompositionMode(QPainter::CompositionMode_Source);
        blend.drawImage(0, 0, group.without);
        // Source at an opacity: the opacity's share of one and the rest of the other.
        blend.setOpacity(faded.hidden ? 0 : std::clamp(faded.opacity, 0.0, 1.0));
        blend.drawImage(0, 0, group.with);
        blend.end();
        group.inked = QRect();
    };
    // Turning while that sublayer fades (a breathing card that sways in a breeze): the blend is
    // drawn turned, as a still picture is while it turns, and painted afresh once the layer
    // settles; its outline is not filled, clipped and wiped again at every frame of the swing.
    if (!reuse && current && moving && group.fader && group.complete && !group.without.isNull() &&
        group.picture.size() == group.without.size() && group.steadyFrames < 2 &&
        !sameTransform(linearOf(group.transform), linear) && group.transform.isInvertible() && !layer.mask() &&
        !layer.animatesContent(time) && onlyFadingSublayer(layer, time) == group.fader) {
        ++counts_.groupsReused;
        ++approximations_;
        blendFader();
        const double ratio = painter.device()->devicePixelRatioF();
        painter.save();
        painter.setWorldTransform(group.transform.inverted() * device * QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.setOpacity(painter.opacity() * state.opacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        counts_.picturePixelsDrawn += qint64(group.picture.width()) * group.picture.height();
        painter.drawImage(QPointF(0, 0), group.picture);
        painter.restore();
        return;
    }
    // Still but for one sublayer that only fades (a card's breathing light inside its rounded
    // glass), and where it was: the layer's picture grows in proportion to that sublayer's
    // opacity, so a blend of the two pictures made without it and with it at full opacity is the
    // picture at any opacity, and no outline is filled nor gradient drawn again at every frame.
    if (!reuse && current && sameTransform(group.transform, local) && sizeChange.isNull() && !layer.mask() &&
        !layer.animatesContent(time))
        if (const Layer* fader = onlyFadingSublayer(layer, time)) {
            if (group.fader != fader || !sharpEnough) {
                ++counts_.groupsPainted;
                const int approximated = approximations_;
                group.without = paintGroup(painter, layer, state, time, moving, area, local, {fader, 0});
                group.with = paintGroup(painter, layer, state, time, moving, area, local, {fader, 1});
                group.fader = fader;
                group.approximate = approximations_ != approximated;
                counts_.groupPixels += 2 * qint64(area.width()) * area.height();
            } else {
                ++counts_.groupsReused;
            }
            blendFader();
            counts_.picturePixelsDrawn += qint64(area.width()) * area.height();
            drawOnDevice(painter, area.topLeft(), group.picture, state.opacity);
            return;
        }
    if (reuse) {
        ++counts_.groupsReused;
    } else {
        ++counts_.groupsPainted;
        group.fader = nullptr;
        group.without = group.with = QImage();
        group.owner = owner;
        group.version = layer.version();
        group.transform = local;
        const int approximated = approximations_;
        group.picture = paintGroup(painter, layer, state, time, moving, area, local);
        group.inked = inkedRect(group.picture);
        // A part drawn stretched or a fraction of a pixel off inside it (a card whose hang just
        // stopped swinging) is in this picture too: reused at rest, the picture would keep that
        // part so once the frame the part owes has repainted it, until the layer changes again.
        group.approximate = approximations_ != approximated;
        group.complete = area == whole;
        group.banded = banded;
        group.area = area;
        counts_.groupPixels += qint64(area.width()) * area.height();
        group.reusable = !owner.expired() && !subtreeAnimatesContent(layer, time, true);
    }
    counts_.picturePixelsDrawn += qint64(group.inked.width()) * group.inked.height();
    drawOnDevice(painter, area.topLeft(), group.picture, state.opacity, group.inked);
}

QImage LayerRenderer::paintGroup(const QPainter& painter, const Layer& layer, const LayerState& state, double time,
                                 bool moving, const QRect& area, const QTransform& local, Forced forced) {
    const QSize size = area.size();
    // Where the picture's pixels land in the frame, for a part inside that owes a frame.
    const QPoint origin = std::exchange(pictureOrigin_, pictureOrigin_ + area.topLeft());
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter inner(&picture);
    inner.setRenderHints(painter.renderHints());
    inner.setTransform(local);
    const QRegion* repaint = std::exchange(repaint_, nullptr);
    ++paintingGroups_;
    forced_ = forced.layer;
    forcedOpacity_ = forced.opacity;
    drawBody(inner, layer, state, time, moving);
    --paintingGroups_;
    forced_ = nullptr;
    repaint_ = repaint;
    if (layer.mask()) {
        QImage mask(size, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter maskPainter(&mask);
        maskPainter.setRenderHints(painter.renderHints());
        maskPainter.setTransform(local);
        drawLayer(maskPainter, *layer.mask(), time);
        maskPainter.end();
        inner.resetTransform();
        inner.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        inner.drawImage(0, 0, mask);
    } else if (layer.masksToBounds() && state.cornerRadius > 0) {
        // Everything outside the rounded bounds is wiped: a frame around them, even-odd filled,
        // as large as the picture and no larger. A frame far beyond it, once the layer is
        // turned (a lantern that sways while it breathes), costs the rasterizer more than the
        // rest of the picture: four times the frame at one pixel a point.
        const QRectF covered = local.inverted().mapRect(QRectF(QPointF(), QSizeF(size)));
        QPainterPath outside;
        outside.setFillRule(Qt::OddEvenFill);
        outside.addRect((covered | state.bounds).adjusted(-1, -1, 1, 1));
        outside.addPath(roundedRectPath(state.bounds, state.cornerRadius, state.maskedCorners));
        inner.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        inner.fillPath(outside, Qt::black);
    }
    inner.end();
    pictureOrigin_ = origin;
    return picture;
}

bool LayerRenderer::settled(const Layer& layer, double time) {
    if (layer.sublayers().empty() || subtreeAnimatesContent(layer, time, true)) return false;
    // Every column a picture reaches would make its own copy of all of it: a layer wider than a
    // column (the whole strip that slides in) is left to its parts, which keep pictures of their own.
    if (columnWidth_ > 0)
        if (const auto found = footprints().find(&layer);
            found != footprints().end() && found->second->area.width() > columnWidth_)
            return false;
    Stillness& still = stillness_[&layer];
    if (still.version != layer.version()) still = {layer.version(), 0, 0};
    if (still.lastFrame != frame_) ++still.frames;
    still.lastFrame = frame_;
    if (still.frames <= 2) return false;
    // Its picture made already, or a part of a picture being made: drawn as before.
    if (paintingGroups_ > 0) return true;
    if (const auto found = groups_.find(&layer); found != groups_.end()) {
        const Group& group = *found->second;
        const auto owner = layer.weak_from_this();
        if (!group.owner.owner_before(owner) && !owner.owner_before(group.owner) && group.version == layer.version())
            return true;
    }
    // A store update changes every card of a full strip at once (each one's light steps down), and
    // the cards settle in the same frame: painting all their pictures then held that one frame for
    // as long as a dozen. Pictures of settling layers are made a few a frame; the rest are drawn
    // part by part meanwhile, as they were in the frames before, which looks the same (a few
    // levels of rounding apart).
    const auto footprint = footprints().find(&layer);
    const qint64 pixels = footprint == footprints().end() || !footprint->second
                              ? 0
                              : qint64(footprint->second->area.width()) * footprint->second->area.height();
    const qint64 budget = qint64(settlingPointsPerFrame * scale_ * scale_);
    if (settlingPixels_ > 0 && settlingPixels_ + pixels > budget) {
        // A frame is owed where it was drawn, so that its picture is made even when nothing moves
        // any more, and a strip at rest holds the same pictures as one that made them at once.
        if (footprint != footprints().end() && footprint->second)
            counts_.stale |= frameRepaint_ ? footprint->second->area & frameRepaint_->boundingRect()
                                           : footprint->second->area;
        return false;
    }
    settlingPixels_ += pixels;
    return true;
}

void LayerRenderer::drawShadow(QPainter& painter, const Layer& layer, const LayerState& state) {
    const QPainterPath outline = shadowOutline(layer, state);
    if (outline.isEmpty()) return;
    double margin = 0;
    const QImage picture = shadowImage(outline, state.shadowRadius, state.shadowColor, margin);
    const QRectF target =
        outline.boundingRect().adjusted(-margin, -margin, margin, margin).translated(state.shadowOffset);
    painter.save();
    painter.setOpacity(painter.opacity() * state.opacity * state.shadowOpacity);
    // A blur is smooth already: turned at its own scale (a card that sways) its nearest pixels
    // draw it as well as a resampling, at a fraction of the cost. Scaled, it is resampled.
    const QTransform device = painter.deviceTransform();
    if (!isPlain(device, scale_) && !isTurnedPlain(device, scale_)) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
}

QImage LayerRenderer::shadowImage(const QPainterPath& path, double radius, QColor color, double& margin) {
    margin = shadowMargin(radius);
    const double scale = scale_;
    const std::uint64_t key = shadowKey(path, radius, color, scale);
    return pictures_->obtain(key, [&] { return blurredShadow(path, radius, color, scale); }, key);
}

QImage LayerRenderer::scaledContents(const QImage& image, QSize pixels) {
    return pictures_->obtain(contentsKey(image, pixels), [&] { return scaledPicture(image, pixels); },
                             std::uint64_t(image.cacheKey()));
}

void LayerRenderer::drawContents(QPainter& painter, const Layer& layer, const LayerState& state) {
    const QImage& image = layer.contents();
    const QRectF target = contentsTarget(layer, state);
    // Scaled once to its size on screen at rest; copied pixel for pixel while the layer is only
    // moved, and drawn from that copy while it is scaled or turned.
    const QSize pixels((target.size() * scale_).toSize());
    if (pixels.isEmpty()) return;
    const QImage source = pixels == image.size() ? image : scaledContents(image, pixels);
    const QTransform device = painter.deviceTransform();
    if (isPlain(device, scale_)) {
        drawOnDevice(painter, device.map(target.topLeft()), source);
        return;
    }
    if (layer.contentsTurnFree() && isTurnedPlain(device, scale_)) {
        drawOnDevice(painter, device.map(target.center()) - QPointF(source.width(), source.height()) / 2, source);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, source);
    painter.restore();
}

} // namespace layerkit
