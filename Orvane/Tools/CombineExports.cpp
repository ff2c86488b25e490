/*
 * Joins several pictures into one PDF or one animated GIF. Both writers build the whole result in
 * memory and only then replace the destination, so a failure while encoding leaves an existing
 * file as it was. Pictures that cannot be used are skipped, and the count returned is of those
 * written; at zero the destination is not touched.
 */
#include "Orvane/Tools/CombineExports.h"

#include "OrvaneSystem/Imaging/AnimatedGIF.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "OrvaneSystem/Imaging/ImageWriteError.h"
#include "OrvaneSystem/Support/QtPath.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace fs = std::filesystem;

namespace orvane {
namespace {

// The bytes in place of whatever the file holds, through a temporary file renamed over it.
void commit(const QByteArray& bytes, const fs::path& file) {
    QSaveFile out(qtPath(file));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        out.cancelWriting();
        throw ImageWriteError(file);
    }
}

} // namespace

int writePDF(const std::vector<fs::path>& files, const fs::path& destination) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Orvane"));
    // A point is a pixel: each page is as large as its image at 72 points per inch.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Declared after the writer, so that a throw below ends the painting while the writer and its
    // buffer still exist.
    QPainter painter;
    int pages = 0;
    for (const auto& file : files) {
        const std::optional<QImage> image = loadImage(file, 0, true);
        if (!image) continue;
        const QPageSize size(QSizeF(image->size()), QPageSize::Point, QString(), QPageSize::ExactMatch);
        if (!writer.setPageSize(size)) continue;
        // The size must be set before the page begins: the painter's start opens the first page,
        // newPage each later one. An 800 × 600 image thus gets a page of 800 × 600 points.
        if (pages == 0 ? !painter.begin(&writer) : !writer.newPage()) throw ImageWriteError(destination);
        painter.drawImage(QRectF(0, 0, image->width(), image->height()), *image);
        ++pages;
    }
    if (pages == 0) return 0;
    // The PDF's closing parts are written here, so the bytes are complete only after this.
    if (!painter.end()) throw ImageWriteError(destination);
    commit(bytes, destination);
    return pages;
}

int writeGIF(const std::vector<QImage>& images, const fs::path& destination, double delaySeconds) {
    std::vector<QImage> shown;
    std::copy_if(images.begin(), images.end(), std::back_inserter(shown), [](const QImage& image) { return !image.isNull(); });
    if (shown.empty()) return 0;
    const auto bytes = AnimatedGIF::encode(shown, delaySeconds);
    if (!bytes) throw ImageWriteError(destination);
    commit(*bytes, destination);
    return int(shown.size());
}

} // namespace orvane
