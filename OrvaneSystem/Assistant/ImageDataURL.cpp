#include "OrvaneSystem/Assistant/ImageDataURL.h"

#include "OrvaneSystem/Imaging/ImageDecoding.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace orvane {
namespace {

// Servers scale larger images down to about this themselves.
constexpr int fittedPixelSize = 2048;
constexpr int photoQuality = 90;

std::string dataURL(const char* mimeType, const QByteArray& bytes) {
    return std::string("data:") + mimeType + ";base64," + bytes.toBase64().toStdString();
}

// The pixels alone: an image made anew from them carries none of the texts a reader kept from the
// file (a PNG's text chunks, a JPEG's comments), and no colour profile.
QImage pixelsOnly(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    return QImage(rgba.constBits(), rgba.width(), rgba.height(), rgba.bytesPerLine(), rgba.format()).copy();
}

std::string encoded(const QImage& image, const char* format, const char* mimeType, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return dataURL(mimeType, bytes);
}

} // namespace

std::string pngDataURL(const QImage& image) { return encoded(pixelsOnly(image), "PNG", "image/png"); }

std::optional<std::string> imageDataURL(const std::filesystem::path& file) {
    // Never the file itself: a photo's position, camera and owner would go along with it.
    auto image = decodeScaledImage(file, fittedPixelSize);
    if (!image) return std::nullopt;
    // A photo stays a photo (a PNG of it would be several times larger); anything else is PNG.
    if (QImageReader::imageFormat(QString::fromStdString(file.string())) == "jpeg")
        return encoded(pixelsOnly(*image).convertToFormat(QImage::Format_RGB32), "JPEG", "image/jpeg", photoQuality);
    return pngDataURL(*image);
}

} // namespace orvane
