/*
 * Turns a source picture into an upright PNG or JPEG file, or into PNG bytes in memory. An export
 * decodes the source first and then writes the pixels; the source path goes along to the second
 * step because resolution and metadata are fetched from that file again. What the plan strips is
 * left behind by copying bare pixels before encoding, while metadata kept in full is carried over
 * once the new file is written.
 */
#include "OrvaneSystem/Imaging/ImageExporter.h"

#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Imaging/ImageExportError.h"
#include "OrvaneSystem/Imaging/ImageMetadata.h"
#include "OrvaneSystem/Imaging/ImageResolution.h"
#include "OrvaneSystem/Imaging/BandedPng.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace fs = std::filesystem;

namespace orvane {

namespace {

// The longest edge assumed for a source whose size cannot be read.
constexpr int unknownLongestEdge = 16384;
// The resolution a copy that carries none states: one pixel a point.
constexpr double neutralDpi = 72;
constexpr double inchesPerMetre = 1 / 0.0254;

enum class Carried { everything, resolution, nothing };

// A stripped copy with a size cap loses its resolution too, even when the cap shrinks nothing.
Carried carried(const ExportPlan& plan) {
    if (!plan.stripsMetadata) return Carried::everything;
    return plan.maxPixelSize ? Carried::nothing : Carried::resolution;
}

void setResolution(QImage& image, double dpi) {
    // 72 dpi comes to 2834.6 dots a metre, stored as 2835.
    const int perMetre = int(std::lround(dpi * inchesPerMetre));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
}

} // namespace

std::optional<QImage> ImageExporter::uprightImage(const fs::path& source, const ExportPlan& plan) {
    const auto stored = storedPixelSize(source);
    // Decoding never enlarges, so the stored longer side as the bound means full size: 4000 x 3000
    // stays so.
    const int longest = stored ? std::max(stored->width(), stored->height()) : unknownLongestEdge;
    return decodeScaledImage(source, plan.maxPixelSize ? int(std::min<int64_t>(*plan.maxPixelSize, INT_MAX)) : longest);
}

QImage ImageExporter::bare(const QImage& image) {
    // A fresh image, since QImage::copy would take the text entries along.
    QImage copy(image.size(), image.format());
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(image.constScanLine(y), std::size_t(image.bytesPerLine()), copy.scanLine(y));
    setResolution(copy, neutralDpi);
    return copy;
}

std::optional<QByteArray> ImageExporter::pngData(const fs::path& source) {
    const auto image = decodeFullImage(source);
    if (!image) return std::nullopt;
    return BandedPng::pngOf(bare(*image));
}

void ImageExporter::write(QImage image, const ExportPlan& plan, const fs::path& source, const fs::path& destination) {
    const Carried carry = carried(plan);
    if (carry != Carried::everything) {
        const auto dpi = carry == Carried::resolution ? horizontalResolution(source) : std::nullopt;
        image = bare(image);
        // A source that states no resolution keeps the 72 dpi set by bare.
        if (dpi) setResolution(image, *dpi);
    }
    // Removing a link drops the link itself, not its target; a failed removal surfaces only if the
    // write then fails.
    std::error_code ignored;
    fs::remove(destination, ignored);
    const bool jpeg = plan.format.kind == ExportPlan::Format::Kind::jpeg;
    QImageWriter writer(QString::fromStdString(destination.string()), jpeg ? "jpeg" : "png");
    if (jpeg) writer.setQuality(std::clamp(int(std::lround(plan.format.quality * 100)), 0, 100));
    if (!writer.write(jpeg ? image.convertToFormat(QImage::Format_RGB32) : image))
        throw ImageExportError(ImageExportError::Kind::unwritable);
    // A source whose metadata cannot be read carries none.
    if (carry == Carried::everything) ImageMetadata::carryOver(source, destination, false, true);
}

void ImageExporter::exportImage(const fs::path& source, const ExportPlan& plan, const fs::path& destination) {
    // Decoded before write removes anything, so an unreadable source leaves an existing
    // destination untouched.
    const auto image = uprightImage(source, plan);
    if (!image) throw ImageExportError(ImageExportError::Kind::unreadable);
    write(*image, plan, source, destination);
}

std::optional<std::pair<double, double>> ImageExporter::pixelSize(const fs::path& file) {
    const auto size = storedPixelSize(file);
    if (!size) return std::nullopt;
    return std::pair(double(size->width()), double(size->height()));
}

} // namespace orvane
