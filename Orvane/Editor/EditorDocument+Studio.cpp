#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Brand/BrandRenderer.h"
#include "Orvane/Editor/EditorRendering.h"
#include "OrvaneCore/Brand/BrandLayout.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>

namespace orvane {
namespace {

// Pictures and logos are read bounded: a look never needs them larger than this, and a camera
// photo read whole would cost a second and hundreds of megabytes.
constexpr int pictureBound = 4096;
constexpr int logoBound = 2048;

std::optional<QImage> readBounded(const std::optional<std::string>& path, int bound) {
    if (!path) return std::nullopt;
    return loadImage(*path, bound, false);
}

} // namespace

const std::optional<BrandPreset>& EditorDocument::shownLook() const {
    return previewLook_ ? previewLook_ : state_.look;
}

QRectF effectiveCrop(QSize picture, const EditorDocument::State& state) {
    const QRectF bounds(0, 0, picture.width(), picture.height());
    if (!state.crop) return bounds;
    const QRectF clipped = state.crop->normalized() & bounds;
    if (clipped.isEmpty()) return bounds;
    // y up: a QRectF's y is its lowest edge.
    const double left = std::floor(clipped.x()), bottom = std::floor(clipped.y());
    const QRectF whole(left, bottom, std::ceil(clipped.x() + clipped.width()) - left,
                       std::ceil(clipped.y() + clipped.height()) - bottom);
    return whole & bounds;
}

QRectF EditorDocument::effectiveCrop() const { return orvane::effectiveCrop(original_.size(), state_); }

QSizeF EditorDocument::editedSize() const {
    const QSizeF crop = effectiveCrop().size();
    return (state_.quarterTurns & 1) ? crop.transposed() : crop;
}

ContentMargins EditorDocument::editedMargins() const {
    const QRectF crop = effectiveCrop();
    const double height = original_.height();
    // The detected border counts its rows from the top; the crop counts from the bottom.
    const Rect fromTop{crop.x(), height - (crop.y() + crop.height()), crop.width(), crop.height()};
    return margins_.cropped(fromTop, Size{double(original_.width()), height})
        .transformed(int(state_.quarterTurns & 3), state_.flipHorizontal, state_.flipVertical);
}

StudioGeometry EditorDocument::studioGeometry(const BrandPreset& look) const {
    const QSizeF edited = editedSize();
    const double w = edited.width(), h = edited.height();
    StudioGeometry g;
    g.preparation = ContentPreparation::prepare(editedMargins(), look, w, h);
    std::optional<Size> logoSize;
    if (assets_.logo && !assets_.logo->isNull())
        logoSize = Size{double(assets_.logo->width()), double(assets_.logo->height())};
    g.layout = BrandLayout(look, g.preparation.size, logoSize);
    g.cropRect = effectiveCrop();
    const Rect& kept = g.preparation.kept;
    g.keptRect = QRectF(g.layout.image.minX() + g.preparation.inset, g.layout.image.minY() + g.preparation.inset,
                        kept.absWidth(), kept.absHeight());
    // Each step acts on a point before the ones already in the transform, so they are listed from
    // the canvas back to the opened image.
    QTransform t;
    t.translate(g.keptRect.x(), g.keptRect.y());
    // The kept part is measured from the top: its lower edge lies h − its bottom above the
    // edited image's bottom.
    t.translate(-kept.minX(), kept.maxY() - h);
    t.translate(w / 2, h / 2);
    // Clockwise turns in y-up coordinates; the two low bits make −1 the same as 3.
    t.rotate(-90.0 * double(state_.quarterTurns & 3));
    t.scale(state_.flipHorizontal ? -1 : 1, state_.flipVertical ? -1 : 1);
    t.translate(-g.cropRect.width() / 2, -g.cropRect.height() / 2);
    t.translate(-g.cropRect.x(), -g.cropRect.y());
    g.contentTransform = t;
    return g;
}

std::optional<QImage> EditorDocument::render() { return renderJob()(); }

bool EditorDocument::rendersFromFullPicture() const {
    if (fullSize_.isEmpty() || original_.isNull() || !readFull_) return false;
    if (!state_.look) return true;
    // A look past its bound is made smaller: when it makes no more pixels of the content than the
    // working copy has, the working copy is drawn, and the full picture is never read.
    const double sx = double(fullSize_.width()) / original_.width();
    const double sy = double(fullSize_.height()) / original_.height();
    const Size content = studioGeometry(*state_.look).preparation.size;
    std::optional<Size> logoSize;
    if (assets_.logo && !assets_.logo->isNull())
        logoSize = Size{double(assets_.logo->width()), double(assets_.logo->height())};
    const BrandLayout full(*state_.look, {content.width * sx, content.height * sy}, logoSize);
    const double perWorkingPixel = full.output.width / std::max(full.canvas.width, 1.0) * std::max(sx, sy);
    return perWorkingPixel > 1 + 1e-6;
}

EditorDocument::RenderJob EditorDocument::renderJob() const {
    State state = state_;
    ContentMargins margins = editedMargins();
    FullPictureReader readFull;
    if (rendersFromFullPicture()) {
        // The edit was made on the working copy: it is drawn anew on the full picture, every length
        // scaled along its axis, so the file keeps the picture's own pixels.
        const double sx = double(fullSize_.width()) / original_.width();
        const double sy = double(fullSize_.height()) / original_.height();
        for (Annotation& a : state.annotations) a = a.scaled(sx, sy);
        if (state.crop) state.crop = QRectF(state.crop->x() * sx, state.crop->y() * sy, state.crop->width() * sx,
                                            state.crop->height() * sy);
        margins = margins.scaled(state.quarterTurns & 1 ? sy : sx);
        readFull = readFull_;
    }
    // The picture the edit is drawn on: the working copy and its treatments as they are, or the
    // full picture read when the job runs. A full picture that can no longer be read (its file
    // gone or changed) leaves the working copy's edit, at the working copy's size, with its own
    // margins.
    std::optional<BrandPreset> look = state_.look;
    // The document's palette, not the assets', and the margins and pictures the canvas uses, so the
    // saved image shows what the canvas showed.
    return [state = std::move(state), working = state_, effects = effects_, readFull = std::move(readFull),
            look = std::move(look), margins, workingMargins = editedMargins(),
            assets = StudioAssets{assets_.picture, assets_.logo, palette_}]() mutable -> std::optional<QImage> {
        std::optional<QImage> image;
        bool full = false;
        if (readFull) {
            // Scoped, so the full picture is gone before the look is drawn from its edit.
            if (std::optional<QImage> picture = readFull()) {
                EditorEffects onFull(std::move(*picture));
                picture.reset();
                image = orvane::renderEdited(state, onFull);
                full = true;
            }
        }
        if (!full) image = orvane::renderEdited(working, effects);
        if (!image || !look) return image;
        return renderBrandLook(*image, *look, full ? margins : workingMargins, assets);
    };
}

EditorDocument::RenderJob EditorDocument::editedJob() const {
    return [state = state_, effects = effects_]() mutable { return orvane::renderEdited(state, effects); };
}

void EditorDocument::hideSensitive() {
    if (!sensitive_ || sensitive_->hidden || sensitive_->regions.empty()) return;
    std::vector<Annotation> boxes;
    for (const Rect& r : sensitive_->regions)
        boxes.push_back(Annotation{Uuid::random(), Annotation::Pixelate{QRectF(r.x, r.y, r.width, r.height)}, color_,
                                   lineWidth_});
    addAnnotations(boxes);
    SensitiveFinding hidden = *sensitive_;
    hidden.hidden = int(boxes.size());
    setSensitive(hidden);
}

void EditorDocument::loadLookPictures(const std::optional<BrandPreset>& look) {
    std::optional<std::string> picture, logo;
    if (look) {
        if (look->background.kind == BrandBackground::Kind::image) picture = look->background.imagePath;
        logo = look->logoPath;
    }
    if (picture == loadedPicturePath && logo == loadedLogoPath) return;
    loadedPicturePath = picture;
    loadedLogoPath = logo;
    QPointer<EditorDocument> self(this);
    background_([self, picture, logo] {
        std::optional<QImage> pictureImage = readBounded(picture, pictureBound);
        std::optional<QImage> logoImage = readBounded(logo, logoBound);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, picture, logo, pictureImage = std::move(pictureImage), logoImage = std::move(logoImage)] {
                if (!self) return;
                // A newer look asked for other files meanwhile: its own load brings them.
                if (self->loadedPicturePath != picture || self->loadedLogoPath != logo) return;
                StudioAssets assets = self->assets();
                assets.picture = pictureImage;
                assets.logo = logoImage;
                self->setAssets(std::move(assets));
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
