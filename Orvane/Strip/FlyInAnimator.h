#pragma once
#include "Orvane/Hub/FlyIn.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace layerkit {
class Layer;
}

namespace orvane {

class OverlayWindow;
struct FlightPath;

// Draws the fly-in in one clear, click-through overlay window per screen, made on first use and
// made again when that screen's frame changed or a compositing manager came or went. A flight's card leaves the source on a spring,
// darkens on its way, and at the hand-over gives the rest of the spring to the lantern card that
// takes over. Each step ends when its animations end, or at the latest a quarter second after
// they should have (a step whose layers went early still ends). Without a compositing manager the
// overlay cannot be clear, so nothing flies there. Main thread only.
class FlyInAnimator final : public QObject, public FlyIn {
    Q_OBJECT

public:
    FlyInAnimator();
    ~FlyInAnimator() override;

    int inFlight() const override { return inFlight_; }
    bool canFly(QScreen& screen) override;
    void fly(const Flight& flight, const StripMetrics& metrics, bool isDark, QScreen& screen,
             std::function<void()> onStart, Landing onLand, std::function<void()> done) override;
    void markOrigin(const CaptureOrigin& origin, QScreen& screen, std::function<void()> done) override;

    // The overlay of a screen, made or made again as needed.
    OverlayWindow* overlayWindow(QScreen& screen);
    const std::map<QString, std::unique_ptr<OverlayWindow>>& windows() const { return windows_; }

    // The card that flies, at the target's size, with its dim layer last.
    static std::shared_ptr<layerkit::Layer> makeCard(const QImage& image, QSizeF size, const StripMetrics& metrics,
                                                     bool isDark, double scale);
    // The flight proper of the card in the overlay, on its transform, from `start` (media time).
    static std::unique_ptr<layerkit::Animation> flyAnimation(const FlightPath& path, double start);
    // The stretch the lantern card plays after the hand-over, additive on its transform.
    static std::unique_ptr<layerkit::Animation> settleAnimation(const FlightPath& path, double cardHeight, double start);

private:
    // Runs one step of layer changes and calls `finish` once, when its animations have ended or
    // `limit` + 0.25 s after it began, whichever comes first.
    void animate(double limit, std::function<void()> finish, const std::function<void()>& body);
    void flash(layerkit::Layer& root, const QRectF& rect, double from, double duration, std::function<void()> then);
    void outline(layerkit::Layer& root, const QRectF& rect, std::function<void()> then);
    void ring(layerkit::Layer& root, QPointF point, std::function<void()> then);
    // The last flight or mark to end on a screen puts its empty overlay away.
    void orderOutIfIdle(OverlayWindow& window);

    std::map<QString, std::unique_ptr<OverlayWindow>> windows_;
    int inFlight_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace orvane
