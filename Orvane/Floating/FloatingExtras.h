#pragma once
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneSystem/Imaging/TranslationRenderer.h"

#include <QImage>
#include <QRectF>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace layerkit {
class Layer;
}

namespace orvane {

class LineTranslator;
class PillLayer;

// A capture with its recognised lines drawn translated over it.
struct TranslatedImage {
    // The language translated into, as a language code.
    std::string target;
    std::vector<TranslatedLine> lines;
    QImage image;

    // Every line's translation in order, one a line; empty without lines.
    std::string joinedText() const;
};

// Where a floating lantern's translation stands: the original shown, a translation running into
// `target`, or a translation drawn over the capture.
struct TranslationPhase {
    enum class Kind { off, working, shown };
    Kind kind = Kind::off;
    std::string target;
    std::optional<TranslatedImage> translated;

    static TranslationPhase off() { return {}; }
    static TranslationPhase working(std::string target) {
        return {Kind::working, std::move(target), std::nullopt};
    }
    static TranslationPhase shown(TranslatedImage image) {
        return {Kind::shown, image.target, std::move(image)};
    }
    bool is(Kind k) const { return kind == k; }
};

// What a floating lantern shows beyond its picture and its loupe: the translation overlay and its
// pill and the microphone button, with the translation's state. One per view, made with it.
struct FloatingExtras {
    FloatingExtras();
    ~FloatingExtras();

    std::optional<Lantern> lantern;
    bool canTranslate = false;
    bool showsMicrophone = false;
    TranslationPhase translation;
    std::optional<TranslatedImage> lastTranslation;
    // Space is held over a shown translation.
    bool showingOriginal = false;
    // Made by the first translation and kept for the next ones.
    std::unique_ptr<LineTranslator> translator;

    std::shared_ptr<layerkit::Layer> translatedLayer;
    std::shared_ptr<PillLayer> translatePill;
    std::shared_ptr<layerkit::Layer> micButton;
};

// The top row of a floating lantern's pills, right to left from the Copy pill, 6 points apart:
// the translate pill, then the microphone. Each one whose left edge would fall under 34 points
// (where the close button is) is hidden, the microphone first as the panel narrows; the
// microphone keeps its place when it is hidden.
struct ExtraPillsLayout {
    QRectF translate;
    bool translateHidden = true;
    QRectF microphone;
    bool microphoneHidden = true;

    static ExtraPillsLayout of(const QRectF& copyPill, QSizeF translateSize, bool canTranslate,
                               QSizeF microphoneSize, bool showsMicrophone);
};

// The microphone drawn in white on a transparent square of `points` at `scale` pixels a point.
QImage microphoneGlyph(double points, double scale);

} // namespace orvane
