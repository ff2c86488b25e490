#include "Orvane/Editor/EditorPicture.h"

#include "OrvaneCore/Brand/BrandLayout.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Imaging/SRGBBitmap.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

QImage previewOf(const QImage& working, QSize bound) {
    if (bound.isEmpty() || (working.width() <= bound.width() && working.height() <= bound.height())) return {};
    return working.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

EditorPicture EditorPicture::read(const std::filesystem::path& file, QSize previewBound) {
    EditorPicture picture;
    const QLocale locale;
    const QString name = QString::fromStdString(file.filename().string());
    // The size the file states is checked before anything is decoded.
    const std::optional<QSize> statedSize = storedPixelSize(file);
    if (const auto& stored = statedSize) {
        const std::int64_t pixels = std::int64_t(stored->width()) * stored->height();
        if (pixels > mostPixels) {
            picture.problem = QCoreApplication::translate("EditorPicture", "“%1” is %2 × %3 pixels, larger than the "
                                                                           "editor opens: at most %4 megapixels.")
                                  .arg(name, locale.toString(stored->width()), locale.toString(stored->height()),
                                       locale.toString(mostPixels / 1'000'000));
            return picture;
        }
        allowDecoding(pixels);
    }
    // A picture past the bound is decoded straight to its working copy: a reader that scales as it
    // decodes (JPEG) never makes the full picture, and the others free it before the copy is
    // converted, so at most the full picture and one copy are held at once.
    const QSize stored = statedSize.value_or(QSize());
    const double k = stored.isEmpty() ? 1 : BrandLayout::boundingScale({double(stored.width()), double(stored.height())});
    const int longest = std::max(stored.width(), stored.height());
    std::optional<QImage> read = k >= 1 ? decodeFullImage(file)
                                        : decodeScaledImage(file, std::max(1, int(std::floor(longest * k + 1e-6))));
    if (!read) {
        picture.problem = QCoreApplication::translate("EditorPicture", "The editor could not read “%1”.").arg(name);
        return picture;
    }
    if (k >= 1) {
        // A file whose header states no size is bounded once decoded.
        const double own = BrandLayout::boundingScale({double(read->width()), double(read->height())});
        if (own >= 1) {
            picture.working = std::move(*read);
            picture.preview = previewOf(picture.working, previewBound);
            return picture;
        }
        picture.full = read->size();
        picture.working = SRGBBitmap::of(read->scaled(std::max(1, int(std::floor(read->width() * own))),
                                                      std::max(1, int(std::floor(read->height() * own))),
                                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        picture.preview = previewOf(picture.working, previewBound);
        return picture;
    }
    // Upright, the sides may have traded places with the stored ones.
    const bool turned = (read->width() > read->height()) != (stored.width() > stored.height()) &&
                        stored.width() != stored.height();
    picture.full = turned ? stored.transposed() : stored;
    // Both sides by the bound's factor, each rounded down, so the copy stays within the bound.
    const QSize wanted(std::max(1, int(std::floor(picture.full.width() * k + 1e-6))),
                       std::max(1, int(std::floor(picture.full.height() * k + 1e-6))));
    // Averaged, not sampled, so the copy's thin lines of text stay readable.
    if (read->size() != wanted) *read = SRGBBitmap::of(read->scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture.working = std::move(*read);
    picture.preview = previewOf(picture.working, previewBound);
    return picture;
}

std::optional<QImage> EditorPicture::readFull(const std::filesystem::path& file, QSize size) {
    allowDecoding(std::int64_t(size.width()) * size.height());
    std::optional<QImage> full = decodeFullImage(file);
    if (!full || full->size() != size) return std::nullopt;
    return full;
}

} // namespace orvane
