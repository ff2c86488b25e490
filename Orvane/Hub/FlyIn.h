#pragma once
#include "Orvane/Strip/StripMetrics.h"
#include "OrvaneCore/Model/CaptureOrigin.h"

#include <QImage>
#include <QRectF>

#include <functional>
#include <optional>

class QScreen;

namespace layerkit {
class Animation;
}

namespace orvane {

// What the hub asks of the fly-in: a new capture's picture flies from where it was taken to a
// card rectangle on the screen, after the place it was taken is marked. Rectangles are in the
// desktop's coordinates (points, y downward). Every call ends by calling its `done`, also when
// nothing could be drawn. Main thread only.
class FlyIn {
public:
    struct Flight {
        QImage image;
        // Where the capture was taken; none when unknown.
        std::optional<QRectF> source;
        QRectF target;
        // How dark the picture is when it arrives.
        float landingDim = 0;
    };
    // Receives the last stretch of the motion for the card that takes over, or none when the
    // flight could not be drawn.
    using Landing = std::function<void(const layerkit::Animation*)>;

    virtual ~FlyIn() = default;

    // Where a flight from this origin starts: a region as it is, a 110 × 82 rectangle centred on a
    // cursor point, nothing for an unknown origin.
    static std::optional<QRectF> sourceFor(const CaptureOrigin& origin) {
        if (const Rect* region = origin.regionValue()) {
            const Rect r = region->standardized();
            return QRectF(r.x, r.y, r.width, r.height);
        }
        if (const auto* cursor = origin.cursorValue()) return QRectF(cursor->x - 55, cursor->y - 41, 110, 82);
        return std::nullopt;
    }

    // Flights under way, over every screen.
    virtual int inFlight() const = 0;
    // Whether a flight can be seen on that screen: its overlay must be clear.
    virtual bool canFly(QScreen& screen) = 0;
    // `onStart` runs once the flight is under way; `onLand` once it lands, or at once without
    // animation when it cannot fly, so that a card hidden for it never stays hidden.
    virtual void fly(const Flight& flight, const StripMetrics& metrics, bool isDark, QScreen& screen,
                     std::function<void()> onStart, Landing onLand, std::function<void()> done) = 0;
    // A ring at a cursor, an outline of a region or a flash of the whole screen; an unknown origin
    // shows nothing.
    virtual void markOrigin(const CaptureOrigin& origin, QScreen& screen, std::function<void()> done) = 0;
};

} // namespace orvane
