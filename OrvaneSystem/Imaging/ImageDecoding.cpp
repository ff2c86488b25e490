#include "OrvaneSystem/Imaging/ImageDecoding.h"

#include "OrvaneSystem/Imaging/HeifImage.h"
#include "OrvaneSystem/Imaging/ImageBounds.h"
#include "OrvaneSystem/Imaging/SRGBBitmap.h"
#include "OrvaneSystem/Support/QtPath.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace orvane {

namespace {

QSize scaledSize(QSize size, double scale) {
    return QSize(std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale))));
}

// Qt names files by text, which cannot hold a path whose bytes are not UTF-8: such a file is
// opened by its bytes and the reader reads the open file.
void aim(QImageReader& reader, QFile& opened, const std::filesystem::path& file) {
    const QString name = qtPath(file);
    if (QFile::encodeName(name).toStdString() == file.native()) return reader.setFileName(name);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    if (!opened.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return;
    }
    reader.setDevice(&opened);
}

// Why a reader read nothing, in plainer words than its own where the file says more.
std::string problemOf(const QImageReader& reader, const std::filesystem::path& file, QSize stored) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) == 0 && !error) return "the file is empty";
    if (auto tooLarge = ImageBounds::sizeProblem(stored)) return *tooLarge;
    return reader.errorString().toStdString();
}

// Qt's PNG reader hands every chunk to libpng, which allocates what the chunk claims before it
// reads it, the text after the picture too: the chunks are walked by their headers first. A
// progressive JPEG is decoded at full size whatever size is asked: its stated size is checked.
bool readable(const std::filesystem::path& file, std::string* problem) {
    auto unsound = ImageBounds::pngProblem(file);
    if (!unsound) unsound = ImageBounds::jpegProblem(file);
    if (unsound && problem) *problem = *unsound;
    return !unsound;
}

// Qt's smooth scaling of a picture of one or two bits, or of a colour table, gives black or a
// few colours: a 1-bit palette PNG of magenta came out black. Such pictures are scaled only once
// they hold their colours in 32 bits; the reader scales them the same way, so it does not either.
bool scalesBadly(QImage::Format format) {
    switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Alpha8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16: return true;
    default: return false;
    }
}

QImage withColoursInFull(const QImage& image) {
    if (!scalesBadly(image.format())) return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage readWithQt(const std::filesystem::path& file, int maxPixelSize, std::string* problem) {
    if (!readable(file, problem)) return QImage();
    QFile opened;
    QImageReader reader;
    aim(reader, opened, file);
    reader.setAutoTransform(true);
    // Scaling while decoding keeps large images cheap; the stored size is the unrotated one,
    // and a uniform scale fits the rotated image just the same.
    QSize stored = reader.size();
    if (stored.isValid() && !scalesBadly(reader.imageFormat())) {
        double scale = fittingScale(stored, maxPixelSize);
        if (scale < 1.0) reader.setScaledSize(scaledSize(stored, scale));
    }
    QImage image = reader.read();
    if (image.isNull() && problem) *problem = problemOf(reader, file, stored);
    return image;
}

} // namespace

std::optional<QImage> decodeScaledImage(const std::filesystem::path& file, int maxPixelSize, std::string* problem) {
    if (maxPixelSize <= 0) return std::nullopt;
    QImage image = HeifImage::isHeif(file) ? HeifImage::decode(file, problem).value_or(QImage())
                                            : readWithQt(file, maxPixelSize, problem);
    if (image.isNull()) {
        if (problem && problem->empty()) *problem = "the HEIF image could not be decoded";
        return std::nullopt;
    }
    double scale = fittingScale(image.size(), maxPixelSize);
    if (scalesBadly(image.format())) {
        // Sampled down to twice the size first, which keeps its colours, so a large picture of a
        // few bits never takes four bytes a pixel at its full size.
        if (scale < 0.5) {
            image = image.scaled(scaledSize(image.size(), 2 * scale), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            scale = fittingScale(image.size(), maxPixelSize);
        }
        image = withColoursInFull(image);
    }
    if (scale < 1.0)
        image = image.scaled(scaledSize(image.size(), scale), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = SRGBBitmap::of(image);
    if (image.isNull()) return std::nullopt;
    return image;
}

std::optional<QImage> decodeFullImage(const std::filesystem::path& file) {
    return decodeScaledImage(file, std::numeric_limits<int>::max());
}

void allowDecoding(std::int64_t pixels) {
    // Several threads may ask at once; each raises the limit to fit, none lowers it.
    static std::mutex raising;
    const std::lock_guard guard(raising);
    const std::int64_t megabytes = (pixels * 4 + (1 << 20) - 1) >> 20;
    const int current = QImageReader::allocationLimit();
    if (current > 0 && megabytes > current) QImageReader::setAllocationLimit(int(std::min<std::int64_t>(megabytes, INT_MAX)));
}

std::optional<QImage> decodeStoredImage(const std::filesystem::path& file) {
    // libheif hands out the primary image only with its rotation applied.
    if (HeifImage::isHeif(file)) return HeifImage::decode(file);
    if (!readable(file, nullptr)) return std::nullopt;
    QFile opened;
    QImageReader reader;
    aim(reader, opened, file);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

std::optional<QSize> storedPixelSize(const std::filesystem::path& file) {
    if (HeifImage::isHeif(file)) return HeifImage::storedSize(file);
    // Reading the size, libpng reads every chunk before the picture data.
    if (ImageBounds::pngProblem(file)) return std::nullopt;
    QFile opened;
    QImageReader reader;
    aim(reader, opened, file);
    reader.setAutoTransform(false);
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    return size;
}

} // namespace orvane
