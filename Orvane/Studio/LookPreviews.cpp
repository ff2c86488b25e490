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

bool LookPreviewCache::join(std::uint64_t serial, const std::string& key, double size, Waiter waiter) {
    for (auto& [number, making] : making_)
        if (making.serial == serial && making.key == key && making.size >= size) {
            making.waiters.push_back(std::move(waiter));
            return true;
        }
    return false;
}

std::uint64_t LookPreviewCache::begin(std::uint64_t serial, const std::string& key, double size, Waiter waiter) {
    making_[++lastNumber_] = Making{serial, key, size, {std::move(waiter)}};
    return lastNumber_;
}

std::vector<LookPreviewCache::Waiter> LookPreviewCache::finish(std::uint64_t number) {
    const auto found = making_.find(number);
    if (found == making_.end()) return {};
    std::vector<Waiter> waiters = std::move(found->second.waiters);
    making_.erase(found);
    return waiters;
}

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
    QPointer<QObject> guard(receiver);
    LookPreviewCache::Waiter answer = [guard, done = std::move(done)](const PreviewSource& source) {
        if (guard) done(source);
    };
    const std::uint64_t serial = document.serial();
    if (cache.join(serial, key, size, answer)) return;
    const std::uint64_t number = cache.begin(serial, key, size, std::move(answer));
    QPointer<EditorDocument> owner(&document);
    // The edited image is drawn at full size there too: on a large capture that alone takes longer
    // than a frame.
    document.background()([edit = document.editedJob(), size, owner, key = std::move(key), number] {
        const std::optional<QImage> edited = edit();
        std::optional<PreviewSource> source;
        if (edited) source = downscaleForPreview(*edited, size);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [source = std::move(source), owner, key, number] {
                // A document that has gone would leave its entry behind for good; an edited image
                // that could not be drawn leaves the entry as it was.
                if (owner && source) {
                    if (source->image) LookPreviewCache::shared().store(*owner, {key, *source->image, source->scale});
                    else LookPreviewCache::shared().remove(owner->serial());
                }
                for (const auto& waiter : LookPreviewCache::shared().finish(number)) waiter(source.value_or(PreviewSource{}));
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
