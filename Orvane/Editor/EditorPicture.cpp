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
    if (const auto stored = storedPixelSize(file)) {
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
    std::optional<QImage> full = decodeFullImage(file);
    if (!full) {
        picture.problem = QCoreApplication::translate("EditorPicture", "The editor could not read “%1”.").arg(name);
        return picture;
    }
    const double k = BrandLayout::boundingScale({double(full->width()), double(full->height())});
    if (k >= 1) {
        picture.working = std::move(*full);
        picture.preview = previewOf(picture.working, previewBound);
        return picture;
    }
    // Averaged, not sampled, so the copy's thin lines of text stay readable.
    picture.working = SRGBBitmap::of(full->scaled(std::max(1, int(std::floor(full->width() * k))),
                                                  std::max(1, int(std::floor(full->height() * k))), Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation));
    picture.full = std::move(*full);
    picture.preview = previewOf(picture.working, previewBound);
    return picture;
}

} // namespace orvane
