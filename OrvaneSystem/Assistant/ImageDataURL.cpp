#include "OrvaneSystem/Assistant/ImageDataURL.h"

#include "OrvaneSystem/Imaging/ImageDecoding.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <system_error>

namespace orvane {
namespace {

// The largest image the chat API takes.
constexpr std::uintmax_t maximumFileBytes = 20 * 1024 * 1024;
// Servers scale larger images down to about this themselves.
constexpr int fittedPixelSize = 2048;

std::string dataURL(const char* mimeType, const QByteArray& bytes) {
    return std::string("data:") + mimeType + ";base64," + bytes.toBase64().toStdString();
}

// The formats the chat API takes as they are.
const char* sentAsIs(const QByteArray& format) {
    if (format == "png") return "image/png";
    if (format == "jpeg") return "image/jpeg";
    if (format == "webp") return "image/webp";
    return nullptr;
}

std::optional<QByteArray> fileBytes(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    return in.readAll();
}

} // namespace

std::string pngDataURL(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return dataURL("image/png", bytes);
}

std::optional<std::string> imageDataURL(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const QByteArray format = QImageReader::imageFormat(QString::fromStdString(file.string()));
    if (const char* mimeType = sentAsIs(format); mimeType && size <= maximumFileBytes)
        if (auto bytes = fileBytes(file)) return dataURL(mimeType, *bytes);
    auto image = decodeScaledImage(file, fittedPixelSize);
    if (!image) return std::nullopt;
    return pngDataURL(*image);
}

} // namespace orvane
