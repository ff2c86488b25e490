#pragma once
#include "OrvaneCore/Layers/Glow.h"
#include "OrvaneCore/Layers/LanternHighlight.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Privacy/VeilLevel.h"

#include <optional>
#include <string>
#include <utility>

namespace orvane {

// Everything one lantern card shows, rebuilt whole by the hub whenever the lantern's look may have
// changed and applied whole by its layer. The picture type is the drawing side's (the application
// names `LanternVisual` for its own image type), so the core holds the rules without a toolkit.
template <class Image> struct BasicLanternVisual {
    using Highlight = LanternHighlight;

    Lantern lantern;
    std::optional<Image> thumbnail;
    std::optional<double> duration;  // a recording's length, once its thumbnail carries it
    Glow glow;
    std::optional<double> aspect;    // width over height of the picture; none: the base card width
    Highlight highlight = Highlight::none;
    bool isSelected = false;
    bool isFloating = false;
    std::optional<std::string> extraAction; // the third hover pill's label
    bool hasVoiceNote = false;
    bool isRecordingNote = false;
    VeilLevel veil = VeilLevel::clear;
    std::optional<Image> veilImage;

    // Applied last: a sealed card offers no extra action, so nothing on it can be hit through the veil.
    void applyVeil(VeilLevel level, std::optional<Image> image) {
        veil = level;
        veilImage = std::move(image);
        if (veil == VeilLevel::sealed) extraAction.reset();
    }
};

// The card's aspect for a picture of `width` × `height` pixels: none for files and for a picture
// that has no size yet, so such cards keep the base width.
inline std::optional<double> lanternAspect(LanternKind kind, double width, double height) {
    if (kind == LanternKind::file || !(width > 0) || !(height > 0)) return std::nullopt;
    return width / height;
}

} // namespace orvane
