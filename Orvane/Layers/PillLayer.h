#pragma once
#include "LayerKit/Layers/Layer.h"

#include <QString>

#include <memory>

namespace layerkit {
class TextLayer;
}

namespace orvane {

// A small capsule with one line of centred text, sized to its text: the hover buttons and the
// "Copied" confirmation of a card, and labels elsewhere. It knows nothing of what it stands for:
// its owner sets the text, places it, shows or hides it through its opacity and hit-tests its frame.
class PillLayer : public layerkit::Layer {
public:
    PillLayer();
    static std::shared_ptr<PillLayer> make() { return std::make_shared<PillLayer>(); }

    const std::shared_ptr<layerkit::TextLayer>& label() const { return label_; }
    // Text size in points; 11 until configured.
    double fontSize() const { return fontSize_; }

    // One-time set-up by the owner: size, scale, colours, font and alignment, then the text.
    void configure(const QString& text, double fontSize, double scale);
    // Sets the text and sizes the pill to it, keeping its position (it grows about its anchor).
    // The same text again on a sized pill costs one comparison.
    void setText(const QString& text);

private:
    std::shared_ptr<layerkit::TextLayer> label_;
    double fontSize_ = 11;
};

} // namespace orvane
