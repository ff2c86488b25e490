/*
 * Makes the blurred or pixelated image for a mark and keeps it under the mark's id, so repeated
 * drawing costs one lookup.
 */
#include "Orvane/Editor/EditorEffects.h"

#include "Orvane/Editor/EditorRendering.h"
#include "OrvaneSystem/Imaging/ImageEffects.h"

namespace orvane {

std::optional<QImage> EditorEffects::effectImage(const Annotation& annotation) {
    // The id alone decides a hit, before the shape is read: a mark whose rectangle or kind has
    // changed gets its old image until clear() is called.
    if (auto cached = cache_.find(annotation.id); cached != cache_.end()) return cached->second;
    const QRectF* rect = nullptr;
    if (const auto* blur = std::get_if<Annotation::Blur>(&annotation.shape)) rect = &blur->rect;
    else if (const auto* pixelate = std::get_if<Annotation::Pixelate>(&annotation.shape)) rect = &pixelate->rect;
    if (!rect) return std::nullopt;
    // A rectangle dragged leftwards has a negative width, so it is normalized before clipping; x
    // from -20 to 30 becomes 0 to 30.
    const QRectF area = rect->normalized() & QRectF(0, 0, picture_.width(), picture_.height());
    if (area.isEmpty()) return std::nullopt;
    const QRect pixels = topDownPixels(area, picture_.height());
    const double amount = ImageEffects::amount(picture_.size());
    QImage effect = std::holds_alternative<Annotation::Blur>(annotation.shape)
                        ? ImageEffects::blurred(picture_, pixels, amount)
                        : ImageEffects::pixellated(picture_, pixels, amount);
    if (effect.isNull()) return std::nullopt;
    cache_[annotation.id] = effect;
    return effect;
}

} // namespace orvane
