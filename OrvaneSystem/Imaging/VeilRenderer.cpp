#include "OrvaneSystem/Imaging/VeilRenderer.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace orvane::VeilRenderer {

namespace {

QSize veilSize(QSize size) {
    const int longer = std::max(size.width(), size.height());
    const double scale = longer <= 1 ? 1 : std::min(1.0, double(longestSide) / longer);
    return {std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale)))};
}

// The colour-controls adjustment with contrast left alone: each colour moves towards its luma by
// the saturation, then the brightness is added. Premultiplied pixels get the brightness in
// proportion to their cover, so a translucent edge is darkened as much as an opaque one.
void adjustColours(cv::Mat& pixels) {
    constexpr double red = 0.2125, green = 0.7154, blue = 0.0721;
    pixels.forEach<cv::Vec4b>([](cv::Vec4b& pixel, const int*) {
        const double alpha = pixel[3] / 255.0;
        const double luma = red * pixel[0] + green * pixel[1] + blue * pixel[2];
        for (int c = 0; c < 3; ++c) {
            const double value = luma + saturation * (pixel[c] - luma) + brightness * 255 * alpha;
            pixel[c] = cv::saturate_cast<uchar>(std::clamp(value, 0.0, 255.0 * alpha));
        }
    });
}

} // namespace

std::optional<QImage> render(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    const QImage source = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const cv::Mat whole(source.height(), source.width(), CV_8UC4, const_cast<uchar*>(source.constBits()),
                        std::size_t(source.bytesPerLine()));
    const QSize size = veilSize(source.size());
    QImage veil(size, QImage::Format_RGBA8888_Premultiplied);
    if (veil.isNull()) return std::nullopt;
    cv::Mat small(size.height(), size.width(), CV_8UC4, veil.bits(), std::size_t(veil.bytesPerLine()));
    cv::resize(whole, small, small.size(), 0, 0, size == source.size() ? cv::INTER_NEAREST : cv::INTER_AREA);
    const double sigma = std::max(leastBlur, blurShare * std::min(size.width(), size.height()));
    // Held edges: the border repeats the outermost pixels, so the veil does not fade out at its sides.
    cv::GaussianBlur(small, small, cv::Size(), sigma, sigma, cv::BORDER_REPLICATE);
    adjustColours(small);
    return veil;
}

std::optional<QImage> downsample(const QImage& image, int factor) {
    if (image.isNull() || factor < 1) return std::nullopt;
    const int width = std::max(1, image.width() / factor);
    const int height = std::max(1, image.height() / factor);
    QImage small = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (small.isNull()) return std::nullopt;
    return small;
}

} // namespace orvane::VeilRenderer
