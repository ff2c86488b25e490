#include "Orvane/Studio/LookPreviews.h"

#include "Orvane/Brand/BrandRenderer.h"
#include "Orvane/Editor/EditorDocument.h"
#include "OrvaneSystem/Imaging/SRGBBitmap.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace orvane {

LookPreviewCache& LookPreviewCache::shared() {
    static LookPreviewCache cache;
    return cache;
}

const LookPreviewCache::Entry* LookPreviewCache::find(std::uint64_t serial) const {
    const auto found = entries_.find(serial);
    return found == entries_.end() ? nullptr : &found->second;
}

void LookPreviewCache::store(const EditorDocument& document, Entry entry) {
    const std::uint64_t serial = document.serial();
    const bool known = entries_.contains(serial);
    entries_[serial] = std::move(entry);
    if (!known) QObject::connect(&document, &QObject::destroyed, [serial] { shared().remove(serial); });
}

void LookPreviewCache::remove(std::uint64_t serial) { entries_.erase(serial); }

std::string lookPreviewKey(const EditorDocument& document) {
    const QRectF crop = document.effectiveCrop();
    const auto& state = document.state();
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    // The crop in force is in whole pixels.
    return QStringLiteral("%1,%2,%3,%4 %5 %6 %7")
        .arg(crop.x(), 0, 'f', 0)
        .arg(crop.y(), 0, 'f', 0)
        .arg(crop.width(), 0, 'f', 0)
        .arg(crop.height(), 0, 'f', 0)
        .arg(state.quarterTurns)
        .arg(flag(state.flipHorizontal), flag(state.flipVertical))
        .toStdString();
}

PreviewSource downscaleForPreview(const QImage& image, double size) {
    const int longer = std::max(image.width(), image.height());
    if (image.isNull() || longer <= 0) return {};
    const double scale = std::min(1.0, 2 * size / longer);
    const int width = std::max(1, int(std::floor(image.width() * scale)));
    const int height = std::max(1, int(std::floor(image.height() * scale)));
    // Smooth scaling averages every pixel a target pixel covers, so thin lines of text survive as
    // grey instead of flickering in and out as a sampled copy would.
    const QImage scaled = SRGBBitmap::of(image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (scaled.isNull()) return {};
    return {scaled, scale};
}

void lookPreviewSource(EditorDocument& document, double size, QObject* receiver,
                       std::function<void(PreviewSource)> done) {
    std::string key = lookPreviewKey(document);
    LookPreviewCache& cache = LookPreviewCache::shared();
    if (const auto* entry = cache.find(document.serial());
        entry && entry->key == key && std::max(entry->image.width(), entry->image.height()) >= size) {
        done({entry->image, entry->scale});
        return;
    }
    const std::optional<QImage> edited = document.renderEdited();
    if (!edited) {
        done({});
        return;
    }
    QPointer<EditorDocument> owner(&document);
    QPointer<QObject> guard(receiver);
    document.background()([edited = *edited, size, owner, guard, key = std::move(key), done = std::move(done)] {
        PreviewSource source = downscaleForPreview(edited, size);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [source = std::move(source), owner, guard, key, done] {
                // A document that has gone would leave its entry behind for good.
                if (owner) {
                    if (source.image) LookPreviewCache::shared().store(*owner, {key, *source.image, source.scale});
                    else LookPreviewCache::shared().remove(owner->serial());
                }
                if (guard) done(source);
            },
            Qt::QueuedConnection);
    });
}

void renderLookPreview(const std::optional<BrandPreset>& look, EditorDocument& document, double size, QObject* receiver,
                       std::function<void(std::optional<QImage>)> done) {
    QPointer<EditorDocument> owner(&document);
    QPointer<QObject> guard(receiver);
    lookPreviewSource(document, size, receiver, [look, owner, guard, done = std::move(done)](PreviewSource source) {
        if (!source.image || !look) {
            done(source.image); // the bare source is the picture without a look
            return;
        }
        if (!owner) {
            done(std::nullopt);
            return;
        }
        // Everything the drawing reads is taken here, by value: the drawing never touches the
        // document. The margins shrink with the source; the document's palette, not the assets',
        // is the one the saved image uses.
        const ContentMargins margins = owner->editedMargins().scaled(source.scale);
        StudioAssets assets{owner->assets().picture, owner->assets().logo, owner->palette()};
        owner->background()([content = *source.image, look = *look, margins, assets = std::move(assets), guard, done] {
            std::optional<QImage> picture = renderBrandLook(content, look, margins, assets);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [picture = std::move(picture), guard, done] {
                    if (guard) done(picture);
                },
                Qt::QueuedConnection);
        });
    });
}

} // namespace orvane
