#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include "OrvaneSystem/Imaging/BandedPng.h"
#include "OrvaneSystem/Imaging/HeifImage.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Support/QtPath.h"
#include "OrvaneSystem/UniqueFileName.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace orvane {
namespace {

constexpr int lossyQuality = 92; // 0.92 of the best

// The file's bytes in that type; none when no encoder takes the image.
std::optional<QByteArray> encoded(const QImage& image, const ImageFileType& type) {
    if (image.isNull()) return std::nullopt;
    if (type == ImageFileType::heic()) return HeifImage::encode(image, lossyQuality);
    // Pictures of ours go through the banded writer: at a look's bound Qt's took seconds on one core.
    if (type == ImageFileType::png() && BandedPng::takes(image)) return BandedPng::encode(image);
    const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(QByteArray::fromStdString(type.mimeType));
    if (formats.isEmpty()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formats.first());
    // A lossless writer reads the quality as its compression level; only lossy ones get it.
    if (type.isLossy()) writer.setQuality(lossyQuality);
    if (!writer.write(image)) return std::nullopt;
    return bytes;
}

// The bytes in place of whatever the file holds, through a temporary file renamed over it.
bool commit(const QByteArray& bytes, const fs::path& file) {
    QSaveFile out(qtPath(file));
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

std::optional<QImage> loadImage(const fs::path& file, int maxPixelSize, bool full) {
    return full ? decodeFullImage(file) : decodeScaledImage(file, maxPixelSize);
}

void writeImage(const QImage& image, const fs::path& file, const ImageFileType& type) {
    const std::optional<QByteArray> bytes = encoded(image, type);
    if (!bytes || !commit(*bytes, file)) throw ImageWriteError(file);
}

fs::path writeImageUnder(const QImage& image, const std::string& name, const fs::path& folder,
                         const ImageFileType& type) {
    const std::optional<QByteArray> bytes = encoded(image, type);
    if (!bytes) throw ImageWriteError(folder / name);
    for (;;) {
        // The name is taken by creating the file exclusively; the bytes then replace the empty file,
        // so no other writer can have had it in between.
        const fs::path file = UniqueFileName::url(name, folder);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) throw ImageWriteError(file);
        ::close(fd);
        if (commit(*bytes, file)) return file;
        std::error_code ignored;
        fs::remove(file, ignored);
        throw ImageWriteError(file);
    }
}

std::optional<fs::path> writeBeautifiedFile(const QImage& image, const fs::path& source, const fs::path& folder) {
    OwnerOnly::makeFolders(folder);
    //: File name suffix
    const QString suffix = QCoreApplication::translate("ImageFiles", "(beautified)");
    const fs::path file = folder / (source.stem().string() + " " + suffix.toStdString() + ".png");
    try {
        writeImage(image, file, ImageFileType::png());
        return file;
    } catch (const ImageWriteError&) {
        return std::nullopt;
    }
}

} // namespace orvane
