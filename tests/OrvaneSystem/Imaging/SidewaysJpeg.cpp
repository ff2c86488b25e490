/*
 * Saves the turned pixels with Qt, then reopens the same file with Exiv2 to add the EXIF, so the
 * JPEG has to be on disk before the second step.
 */
#include "SidewaysJpeg.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTransform>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

namespace orvane::fixtures {

void writeSidewaysJpeg(const std::filesystem::path& file, const QImage& upright, const char* make, bool preview) {
    const QImage stored = upright.convertToFormat(QImage::Format_RGB32).transformed(QTransform().rotate(-90));
    // A failure returns from this function but does not stop the calling test.
    ASSERT_TRUE(stored.save(QString::fromStdString(file.string()), "jpeg", 95));
    auto image = Exiv2::ImageFactory::open(file.string());
    image->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Orientation"] = uint16_t(6);
    if (make) exif["Exif.Image.Make"] = make;
    if (preview) {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        // A 400 × 200 picture gives a 100 × 50 preview.
        QImageWriter(&buffer, "jpeg").write(upright.scaled(upright.size() / 4));
        Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(data.data()), long(data.size()));
    }
    image->setExifData(exif);
    image->writeMetadata();
}

} // namespace orvane::fixtures
