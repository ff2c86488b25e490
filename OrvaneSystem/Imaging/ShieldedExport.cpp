#include "OrvaneSystem/Imaging/ShieldedExport.h"

#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Imaging/ImageExportError.h"
#include "OrvaneSystem/Imaging/ImageResolution.h"
#include "OrvaneSystem/Imaging/Redactor.h"

#include <QBuffer>
#include <QImageWriter>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace orvane::ShieldedExport {

namespace {

namespace fs = std::filesystem;

// The longest edge assumed for a source whose size cannot be read.
constexpr int unknownLongestEdge = 16384;
// The resolution a copy that carries none states: one pixel a point.
constexpr double neutralDpi = 72;
constexpr double inchesPerMetre = 1 / 0.0254;

enum class Carried { everything, resolution, nothing };

Carried carried(const ExportPlan& plan) {
    if (!plan.stripsMetadata) return Carried::everything;
    return plan.maxPixelSize ? Carried::nothing : Carried::resolution;
}

// The pixels alone: the decoders keep a file's text chunks and comments with the image, and the
// encoders would write them back out.
QImage bare(const QImage& image) {
    QImage copy(image.size(), image.format());
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(image.constScanLine(y), std::size_t(image.bytesPerLine()), copy.scanLine(y));
    return copy;
}

void setResolution(QImage& image, double dpi) {
    const int perMetre = int(std::lround(dpi * inchesPerMetre));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
}

void startExiv2() {
    static std::once_flag quiet;
    std::call_once(quiet, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        // The XMP toolkit's own start-up is not thread-safe; copies may be made on several threads.
        Exiv2::XmpParser::initialize();
    });
}

// Copies the source's EXIF, IPTC and XMP onto the written file, never the EXIF preview (it would
// show what the pixels no longer do) nor the orientation (the pixels are upright).
void carryMetadata(const fs::path& source, const fs::path& destination) {
    startExiv2();
    Exiv2::Image::AutoPtr from;
    try {
        from = Exiv2::ImageFactory::open(source.string());
        from->readMetadata();
    } catch (...) {
        return; // a source with no metadata the library reads carries none
    }
    Exiv2::ExifData exif = from->exifData();
    Exiv2::XmpData xmp = from->xmpData();
    Exiv2::ExifThumb(exif).erase();
    if (auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation")); it != exif.end()) exif.erase(it);
    if (auto it = xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation")); it != xmp.end()) xmp.erase(it);
    try {
        auto to = Exiv2::ImageFactory::open(destination.string());
        to->setExifData(exif);
        to->setIptcData(from->iptcData());
        to->setXmpData(xmp);
        to->writeMetadata();
    } catch (...) {
        throw ImageExportError(ImageExportError::Kind::unwritable);
    }
}

void writeImage(QImage image, const ExportPlan& plan, const fs::path& source, const fs::path& destination) {
    const Carried carry = carried(plan);
    if (carry != Carried::everything) {
        const auto dpi = carry == Carried::resolution ? horizontalResolution(source) : std::nullopt;
        image = bare(image);
        setResolution(image, dpi.value_or(neutralDpi));
    }
    std::error_code ignored;
    fs::remove(destination, ignored);
    const bool jpeg = plan.format.kind == ExportPlan::Format::Kind::jpeg;
    QImageWriter writer(QString::fromStdString(destination.string()), jpeg ? "jpeg" : "png");
    if (jpeg) writer.setQuality(std::clamp(int(std::lround(plan.format.quality * 100)), 0, 100));
    if (!writer.write(image)) throw ImageExportError(ImageExportError::Kind::unwritable);
    if (carry == Carried::everything) carryMetadata(source, destination);
}

std::optional<QImage> decodeUpright(const fs::path& source, std::optional<int64_t> maxPixelSize) {
    const auto stored = storedPixelSize(source);
    const int longest = stored ? std::max(stored->width(), stored->height()) : unknownLongestEdge;
    return decodeScaledImage(source, maxPixelSize ? int(std::min<int64_t>(*maxPixelSize, INT32_MAX)) : longest);
}

// What the image export writes for a plan, made upright and without the orientation entry: a PNG
// reader honours no EXIF orientation, and an image stripped of its metadata loses it, so pixels
// written as stored would be shown turned.
void exportPlain(const fs::path& source, const ExportPlan& plan, const fs::path& destination) {
    const auto image = decodeUpright(source, plan.maxPixelSize);
    if (!image) throw ImageExportError(ImageExportError::Kind::unreadable);
    writeImage(*image, plan, source, destination);
}

} // namespace

void write(const fs::path& source, const ExportPlan& plan, Redactor::Style style, const fs::path& destination) {
    if (plan.redactions.empty()) return exportPlain(source, plan, destination);
    const auto image = decodeUpright(source, plan.maxPixelSize);
    if (!image) throw ImageExportError(ImageExportError::Kind::unreadable);
    const auto covered = Redactor::redact(*image, plan.redactions, style);
    if (!covered) throw ImageExportError(ImageExportError::Kind::unreadable);
    writeImage(*covered, plan, source, destination);
}

std::optional<QByteArray> pngData(const fs::path& source, const std::vector<Rect>& regions, Redactor::Style style) {
    // Upright, as the regions were found: a sideways photo decoded as stored would be covered
    // beside its secrets.
    const auto covered = Redactor::redact(source, regions, style);
    if (!covered) return std::nullopt;
    QImage image = bare(*covered);
    setResolution(image, neutralDpi);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(image)) return std::nullopt;
    return data;
}

} // namespace orvane::ShieldedExport
