#pragma once
#include "Orvane/Editor/Annotation.h"

#include <QImage>

#include <optional>
#include <unordered_map>

namespace orvane {

// The blur and pixelate treatments of the marks over one picture, each made once from the picture
// alone and kept under its mark's id. A value: a copy taken on the main thread lets a render on a
// worker reuse what is made and make the rest without touching the original.
class EditorEffects {
public:
    EditorEffects() = default;
    explicit EditorEffects(QImage picture) : picture_(std::move(picture)) {}

    const QImage& picture() const { return picture_; }
    // The treatment of a blur or pixelate mark's area (clipped to the picture), kept until cleared;
    // none for another mark or an area outside the picture.
    std::optional<QImage> effectImage(const Annotation& annotation);
    const std::unordered_map<Uuid, QImage>& cache() const { return cache_; }
    void clear() { cache_.clear(); }

private:
    QImage picture_;
    std::unordered_map<Uuid, QImage> cache_;
};

} // namespace orvane
