#include "Orvane/Layers/GlowBitmaps.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <map>
#include <mutex>

namespace orvane {

namespace {

struct Caches {
    std::mutex lock;
    std::map<int, QImage> glows;
    std::map<int, QImage> washes;
};

Caches& caches() {
    static Caches shared;
    return shared;
}

std::optional<QImage> cached(std::map<int, QImage>& cache, const QColor& color,
                             std::optional<QImage> (*render)(const QColor&)) {
    std::lock_guard guard(caches().lock);
    const int key = GlowBitmaps::colorKey(color);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    // Rendered under the lock, so two callers never render one colour twice.
    std::optional<QImage> image = render(color);
    if (image) cache.emplace(key, *image);
    return image;
}

std::optional<QImage> renderGlow(const QColor& color) {
    return GlowBitmaps::radialImage(color, {{0, 0.868}, {0.42, 0.28}, {1, 0}}, {96, 96}, {0.5, 0.5}, {0.5, 0.5});
}

std::optional<QImage> renderWash(const QColor& color) {
    return GlowBitmaps::radialImage(color, {{0, 0.66}, {0.7, 0}}, {64, 50}, {0.5, 0}, {1.2, 0.9});
}

} // namespace

std::optional<QImage> GlowBitmaps::glowImage(const QColor& color) { return cached(caches().glows, color, renderGlow); }

std::optional<QImage> GlowBitmaps::washImage(const QColor& color) {
    return cached(caches().washes, color, renderWash);
}

int GlowBitmaps::colorKey(const QColor& color) {
    if (!color.isValid()) return 0xFFFFFF;
    // A 16-bit component over 257 is the component times 255, cut toward zero, without float error.
    const QRgba64 rgb = color.toRgb().rgba64();
    return rgb.red() / 257 * 65536 + rgb.green() / 257 * 256 + rgb.blue() / 257;
}

std::optional<QImage> GlowBitmaps::radialImage(const QColor& color, const std::vector<Stop>& stops, QSize size,
                                               QPointF centre, QPointF radii) {
    if (size.isEmpty() || radii.x() <= 0 || radii.y() <= 0 || stops.empty()) return std::nullopt;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::transparent);
    QRadialGradient gradient(QPointF(0, 0), 1);
    for (const Stop& stop : stops) {
        QColor shade = color.toRgb();
        shade.setAlphaF(float(stop.alpha));
        gradient.setColorAt(stop.location, shade);
    }
    // The drawing space is scaled to the ellipse, with y flipped so fractions count from the bottom.
    const double w = size.width(), h = size.height();
    const QTransform ellipse = QTransform::fromScale(w * radii.x(), h * radii.y()) *
                               QTransform::fromTranslate(centre.x() * w, h - centre.y() * h);
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), 1, 1);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(ellipse);
    // Nothing beyond the last stop: the gradient fills only its own ellipse.
    painter.fillPath(disc, gradient);
    return image;
}

} // namespace orvane
