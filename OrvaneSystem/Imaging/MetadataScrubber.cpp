#include "OrvaneSystem/Imaging/MetadataScrubber.h"

#include "OrvaneCore/Support/Uuid.h"
#include "OrvaneSystem/Imaging/ImageExportError.h"
#include "OrvaneSystem/Imaging/ImageMetadata.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace fs = std::filesystem;

namespace orvane {

namespace {

QString qPath(const fs::path& file) { return QString::fromStdString(file.string()); }

bool rewriteMetadata(const fs::path& source, const fs::path& destination) {
    std::error_code error;
    if (!fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error)) return false;
    return ImageMetadata::scrubInPlace(destination) && !MetadataScrubber::needsScrubbing(destination);
}

bool reencode(const fs::path& source, const fs::path& destination, const QByteArray& format) {
    std::error_code ignored;
    fs::remove(destination, ignored);
    QImageReader reader(qPath(source));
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
    const QByteArray format = QImageReader::imageFormat(qPath(source));
    if (format.isEmpty()) throw ImageExportError(ImageExportError::Kind::unreadable);
    const fs::path folder = directory / Uuid::random().text();
    fs::create_directories(folder);
    const fs::path destination = folder / (name ? fs::path(*name) : source.filename());
    if (rewriteMetadata(source, destination) || reencode(source, destination, format)) return destination;
    throw ImageExportError(ImageExportError::Kind::unwritable);
}

} // namespace orvane
