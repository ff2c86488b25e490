#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <optional>
#include <vector>

namespace orvane {

// The two soft radial gradients that light every card, rendered once per glow colour and shared:
// a round glow behind the card (96 × 96 pixels) and a warm wash inside its glass (64 × 50, brightest
// at the bottom centre). Layers stretch them to their size. Any thread; the caches live for the
// whole run and are never emptied (a strip shows at most a handful of colours).
class GlowBitmaps {
public:
    struct Stop {
        double location;
        double alpha;
    };

    // Empty when the bitmap cannot be made; nothing is cached then and the next call tries again.
    static std::optional<QImage> glowImage(const QColor& color);
    static std::optional<QImage> washImage(const QColor& color);

    // The cache key: red, green and blue cut to 8 bits and packed (alpha is ignored).
    static int colorKey(const QColor& color);
    // One radial bitmap of `size` pixels: an ellipse centred at `centre` with radii `radii`, both as
    // fractions of the size and measured from the bottom-left corner, filled with the colour at
    // each stop's alpha and transparent outside.
    static std::optional<QImage> radialImage(const QColor& color, const std::vector<Stop>& stops, QSize size,
                                             QPointF centre, QPointF radii);
};

} // namespace orvane
