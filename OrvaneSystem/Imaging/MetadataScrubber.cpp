/*
 * Makes a scrubbed copy of an image in a folder of its own. scrubbedCopy chooses the way by file
 * type, and each helper answers true only when its file was written and needsScrubbing finds
 * nothing more in it. A false answer leads to the next way or, after the last, to removing the
 * file and throwing.
 */
#include "OrvaneSystem/Imaging/MetadataScrubber.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include "OrvaneCore/Support/Uuid.h"
#include "OrvaneSystem/Imaging/HeifImage.h"
#include "OrvaneSystem/Imaging/ImageExportError.h"
#include "OrvaneSystem/Imaging/ImageMetadata.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace fs = std::filesystem;

namespace orvane {

namespace {

QString qPath(const fs::path& file) { return QString::fromStdString(file.string()); }

constexpr int heifQuality = 90;

// Scrubs the copy, so the source is never written to. Failures come back as false instead of an
// exception, which lets scrubbedCopy go on to reencode.
bool rewriteMetadata(const fs::path& source, const fs::path& destination) {
    std::error_code error;
    if (!fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error)) return false;
    return ImageMetadata::scrubInPlace(destination) && !MetadataScrubber::needsScrubbing(destination);
}

// Exiv2 cannot rewrite a HEIF file and Qt cannot read one: its pixels are encoded anew through
// libheif, upright, with the scrubbed blocks.
bool rewriteHeif(const fs::path& source, const fs::path& destination) {
    const auto picture = HeifImage::decode(source);
    // The blocks are read only once the pixels could be decoded; without a picture there is
    // nothing to attach them to.
    const auto blocks = picture ? ImageMetadata::scrubbedHeifBlocks(source) : std::nullopt;
    return blocks && HeifImage::write(*picture, destination, blocks->exif, blocks->xmp, heifQuality) &&
           !MetadataScrubber::needsScrubbing(destination);
}

bool reencode(const fs::path& source, const fs::path& destination, const QByteArray& format) {
    std::error_code ignored;
    // Clears away what a failed rewriteMetadata may have left under this name.
    fs::remove(destination, ignored);
    QImageReader reader(qPath(source));
    // The pixels stay turned as they are stored, and carryOver below is told they are not upright,
    // so it keeps the orientation. Turning them here as well would rotate the picture twice.
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull()) return false;
    QImageWriter writer(qPath(destination), format);
    writer.setQuality(95);
    if (!writer.write(image)) return false;
    ImageMetadata::carryOver(source, destination, true, false);
    return !MetadataScrubber::needsScrubbing(destination);
}

} // namespace

bool MetadataScrubber::needsScrubbing(const fs::path& file) {
    const auto properties = ImageMetadata::properties(file);
    return properties && MetadataScrub::needsScrubbing(*properties);
}

fs::path MetadataScrubber::scrubbedCopy(const fs::path& source, const fs::path& directory,
                                        const std::optional<std::string>& name) {
    const bool heif = HeifImage::isHeif(source);
    // For HEIF the value only has to pass the empty test below, since rewriteHeif does not take a
    // format.
    const QByteArray format = heif ? QByteArray("heif") : QImageReader::imageFormat(qPath(source));
    if (format.isEmpty()) throw ImageExportError(ImageExportError::Kind::unreadable);
    // A new folder for each copy lets it keep the source's file name without meeting an earlier
    // copy.
    const fs::path folder = directory / Uuid::random().text();
    if (!OwnerOnly::makeFolders(folder)) throw ImageExportError(ImageExportError::Kind::unwritable);
    const fs::path destination = folder / (name ? fs::path(*name) : source.filename());
    const bool written = heif ? rewriteHeif(source, destination)
                              : rewriteMetadata(source, destination) || reencode(source, destination, format);
    if (written) return destination;
    std::error_code ignored;
    fs::remove(destination, ignored);
    throw ImageExportError(ImageExportError::Kind::unwritable);
}

} // namespace orvane
