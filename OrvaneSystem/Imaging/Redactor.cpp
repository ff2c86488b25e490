#include "OrvaneSystem/Imaging/Redactor.h"

#include "OrvaneSystem/Imaging/ImageDecoding.h"

#include <QPainter>
#include <QPainterPath>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace orvane::Redactor {

namespace {

constexpr double leastBlur = 12;
constexpr double blurShare = 0.02;
constexpr double cornerRadius = 4;

// The region in the image's top-down pixels, its edges pushed out to whole pixels. The far edges
// are the scaled origin plus the scaled size, so (0.1, 0.2) of 1000 ends at 300, not 301.
QRectF pixelRect(const Rect& region, int width, int height) {
    const Rect r = region.standardized();
    const double x = r.x * width, y = r.y * height;
    const double left = std::floor(x), right = std::ceil(x + r.width * width);
    const double bottom = std::floor(y), top = std::ceil(y + r.height * height);
    return QRectF(left, height - top, right - left, top - bottom);
}

cv::Mat colourMatOf(QImage& image) {
    return cv::Mat(image.height(), image.width(), CV_8UC4, image.bits(), std::size_t(image.bytesPerLine()));
}

// For each pixel along a side, the pixel whose colour its block takes: the one under the block's
// centre, blocks of `size` laid from the origin (counted from the far end when `fromEnd`).
std::vector<int> blockSources(int length, double size, bool fromEnd) {
    std::vector<int> sources(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const double along = fromEnd ? length - i - 0.5 : i + 0.5;
        const double centre = (std::floor(along / size) + 0.5) * size;
        const int source = int(std::floor(fromEnd ? length - centre : centre));
        sources[std::size_t(i)] = std::clamp(source, 0, length - 1);
    }
    return sources;
}

// The image blurred with the edges held, then pixellated in blocks anchored at the bottom-left
// corner, where the regions' origin lies.
std::optional<QImage> coarseCopy(const QImage& canvas, double strength) {
    QImage blurred = canvas.copy();
    if (blurred.isNull()) return std::nullopt;
    cv::Mat pixels = colourMatOf(blurred);
    cv::GaussianBlur(pixels, pixels, cv::Size(), strength, strength, cv::BORDER_REPLICATE);
    QImage coarse(canvas.size(), canvas.format());
    if (coarse.isNull()) return std::nullopt;
    const auto columns = blockSources(canvas.width(), strength, false);
    const auto rows = blockSources(canvas.height(), strength, true);
    for (int y = 0; y < coarse.height(); ++y) {
        const auto* from = reinterpret_cast<const quint32*>(blurred.constScanLine(rows[std::size_t(y)]));
        auto* to = reinterpret_cast<quint32*>(coarse.scanLine(y));
        for (int x = 0; x < coarse.width(); ++x) to[x] = from[columns[std::size_t(x)]];
    }
    return coarse;
}

} // namespace

double blurStrength(int width, int height) { return std::max(leastBlur, blurShare * std::min(width, height)); }

std::optional<QImage> redact(const QImage& image, const std::vector<Rect>& regions, Style style) {
    if (image.isNull()) return std::nullopt;
    QImage canvas = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (canvas.isNull()) return std::nullopt;
    const int width = canvas.width(), height = canvas.height();
    if (style == Style::black) {
        QPainter painter(&canvas);
        for (const Rect& region : regions) painter.fillRect(pixelRect(region, width, height), Qt::black);
        return canvas;
    }
    const auto coarse = coarseCopy(canvas, blurStrength(width, height));
    if (!coarse) return std::nullopt;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Rect& region : regions) {
        QPainterPath rounded;
        rounded.addRoundedRect(pixelRect(region, width, height), cornerRadius, cornerRadius);
        painter.fillPath(rounded, QBrush(*coarse));
    }
    return canvas;
}

std::optional<QImage> redact(const std::filesystem::path& file, const std::vector<Rect>& regions, Style style) {
    const auto image = decodeFullImage(file);
    if (!image) return std::nullopt;
    return redact(*image, regions, style);
}

} // namespace orvane::Redactor
