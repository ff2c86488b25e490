#include "OrvaneSystem/Imaging/ImageExporter.h"

#include "OrvaneSystem/Imaging/ImageExportError.h"
#include "OrvaneSystem/Imaging/ImageMetadata.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cmath>

namespace fs = std::filesystem;

namespace orvane {

namespace {

QString qPath(const fs::path& file) { return QString::fromStdString(file.string()); }

// Scaled images are drawn upright; full-size ones keep their pixels as stored.
QImage imageToWrite(const fs::path& source, std::optional<std::int64_t> maxPixelSize) {
    QImageReader reader(qPath(source));
    reader.setAutoTransform(maxPixelSize.has_value());
    QImage image = reader.read();
    if (image.isNull() || !maxPixelSize) return image;
    const double longest = std::max(image.width(), image.height());
    if (longest <= double(*maxPixelSize)) return image;
    return image.scaled(image.size() * (double(*maxPixelSize) / longest), Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace

void ImageExporter::exportImage(const fs::path& source, const ExportPlan& plan, const fs::path& destination) {
    QImage image = imageToWrite(source, plan.maxPixelSize);
    if (image.isNull()) throw ImageExportError(ImageExportError::Kind::unreadable);
    const bool scaled = plan.maxPixelSize.has_value();
    if (scaled && plan.stripsMetadata) {
        // Nothing of the source is carried, its resolution included.
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
    }
    std::error_code ignored;
    fs::remove(destination, ignored);
    const bool jpeg = plan.format.kind == ExportPlan::Format::Kind::jpeg;
    QImageWriter writer(qPath(destination), jpeg ? "jpeg" : "png");
    if (jpeg) writer.setQuality(int(std::lround(std::clamp(plan.format.quality, 0.0, 1.0) * 100)));
    if (!writer.write(jpeg ? image.convertToFormat(QImage::Format_RGB32) : image))
        throw ImageExportError(ImageExportError::Kind::unwritable);
    // The pixels of a scaled image are already upright: its carried orientation must say so.
    if (!plan.stripsMetadata) ImageMetadata::carryOver(source, destination, false, scaled);
}

std::optional<std::pair<double, double>> ImageExporter::pixelSize(const fs::path& file) {
    QImageReader reader(qPath(file));
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid()) return std::nullopt;
    return std::pair(double(size.width()), double(size.height()));
}

} // namespace orvane
