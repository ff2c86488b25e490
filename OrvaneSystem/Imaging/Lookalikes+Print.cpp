/*
 * Shrinks an image, makes it opaque RGB and hashes it into eight bytes; an empty image or a failed
 * step gives none.
 */
#include "OrvaneSystem/Imaging/Lookalikes.h"

#include <QImage>

#include <opencv2/img_hash.hpp>

#include <algorithm>
#include <cmath>

namespace orvane {

std::optional<Lookalikes::FeaturePrint> Lookalikes::print(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    // A 2048 × 1024 image gets scale 0.25 and becomes 512 × 256.
    const double scale = std::min(1.0, double(printSide) / std::max(image.width(), image.height()));
    const int width = std::max(1, int(std::lround(image.width() * scale)));
    const int height = std::max(1, int(std::lround(image.height() * scale)));
    // Opaque RGB: transparent parts read as black, as drawn into a canvas without alpha.
    QImage copy = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .convertToFormat(QImage::Format_RGB888);
    if (copy.isNull()) return std::nullopt;
    // The matrix borrows the pixels of `copy`, which must live until the hash is made. The row
    // length is passed along because QImage pads RGB rows to four bytes.
    const cv::Mat pixels(copy.height(), copy.width(), CV_8UC3, copy.bits(), std::size_t(copy.bytesPerLine()));
    cv::Mat hash;
    try {
        cv::img_hash::pHash(pixels, hash);
    } catch (const cv::Exception&) {
        return std::nullopt;
    }
    if (hash.total() != 8) return std::nullopt;
    FeaturePrint result;
    std::copy_n(hash.ptr<std::uint8_t>(), 8, result.begin());
    return result;
}

} // namespace orvane
