#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Brand/BrandRenderer.h"
#include "Orvane/Editor/EditorRendering.h"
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

EditorDocument::RenderJob EditorDocument::renderJob() const {
    State state = state_;
    EditorEffects effects = effects_;
    ContentMargins margins = editedMargins();
    if (!fullPicture_.isNull() && !original_.isNull()) {
        // The edit was made on the working copy: it is drawn anew on the full picture, every length
        // scaled along its axis, so the file keeps the picture's own pixels.
        const double sx = double(fullPicture_.width()) / original_.width();
        const double sy = double(fullPicture_.height()) / original_.height();
        for (Annotation& a : state.annotations) a = a.scaled(sx, sy);
        if (state.crop) state.crop = QRectF(state.crop->x() * sx, state.crop->y() * sy, state.crop->width() * sx,
                                            state.crop->height() * sy);
        effects = EditorEffects(fullPicture_);
        margins = margins.scaled(state.quarterTurns & 1 ? sy : sx);
    }
    if (!state.look)
        return [state = std::move(state), effects = std::move(effects)]() mutable { return orvane::renderEdited(state, effects); };
    // The document's palette, not the assets', and the margins and pictures the canvas uses, so the
    // saved image shows what the canvas showed.
    return [state = std::move(state), effects = std::move(effects), margins,
            assets = StudioAssets{assets_.picture, assets_.logo, palette_}]() mutable -> std::optional<QImage> {
        std::optional<QImage> edited = orvane::renderEdited(state, effects);
        if (!edited) return edited;
        return renderBrandLook(*edited, *state.look, margins, assets);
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
