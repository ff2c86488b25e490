#pragma once
#include "LayerKit/Layers/Layer.h"
#include "OrvaneCore/Editor/AspectFillMapping.h"
#include "OrvaneCore/Editor/RulerSpan.h"

#include <QCoreApplication>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace layerkit {
class ShapeLayer;
}

namespace orvane {

class PillLayer;

// The ruler drawn over a floating lantern's picture: a cross through the pointer's pixel spanning
// the run of similar pixels around it with a length label for each arm, or the outline of a
// dragged rectangle with its size. Lengths are the capture's own pixels, and points too when its
// density is known. A dark halo under the warm lines keeps them visible on any picture.
class RulerOverlayLayer final : public layerkit::Layer {
    Q_DECLARE_TR_FUNCTIONS(RulerOverlayLayer)

public:
    RulerOverlayLayer();
    static std::shared_ptr<RulerOverlayLayer> make() { return std::make_shared<RulerOverlayLayer>(); }

    // Styles and attaches the parts; the overlay starts hidden.
    void configure(double scale);
    // The cross through pixel (x, y) over `span`, both arms labelled.
    void showSpan(std::int64_t x, std::int64_t y, const RulerSpan& span, std::optional<double> pixelsPerPoint,
                  const AspectFillMapping& mapping);
    // The outline of the pixels from (minX, minY) to (maxX, maxY), both included, with its size.
    void showRect(std::int64_t minX, std::int64_t maxX, std::int64_t minY, std::int64_t maxY,
                  std::optional<double> pixelsPerPoint, const AspectFillMapping& mapping);
    // Keeps what was drawn for the next show.
    void hide();

    // "12 px", or "12 px · 6 pt" with a known density.
    static QString lengthText(std::int64_t pixels, std::optional<double> pixelsPerPoint);
    // "3 × 4 px", or "3 × 4 px · 1.5 × 2 pt" with a known density.
    static QString sizeText(std::int64_t width, std::int64_t height, std::optional<double> pixelsPerPoint);

    const std::shared_ptr<layerkit::ShapeLayer>& halo() const { return halo_; }
    const std::shared_ptr<layerkit::ShapeLayer>& lines() const { return lines_; }
    const std::shared_ptr<PillLayer>& widthLabel() const { return widthLabel_; }
    const std::shared_ptr<PillLayer>& heightLabel() const { return heightLabel_; }

private:
    // Puts a label at `origin` (its top-left corner), pushed inside the overlay with 4 points to spare.
    void placeLabel(PillLayer& label, QPointF origin);
    void setPath(const QPainterPath& path);

    std::shared_ptr<layerkit::ShapeLayer> halo_;
    std::shared_ptr<layerkit::ShapeLayer> lines_;
    std::shared_ptr<PillLayer> widthLabel_;
    std::shared_ptr<PillLayer> heightLabel_;
};

} // namespace orvane
