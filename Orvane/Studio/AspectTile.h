#pragma once
#include "Orvane/Studio/StudioButton.h"
#include "OrvaneCore/Brand/BrandAspect.h"

#include <QSizeF>

#include <functional>
#include <optional>

namespace orvane {

// A tile for one output shape of the look: the shape's outline (or, for the image's own shape, a
// symbol) in a 22-point band so the tiles' words line up, its name, and for the social formats the
// pixel size they ask for. Filled with the accent colour while chosen.
class AspectTile final : public StudioButton {
    Q_OBJECT
public:
    static constexpr double previewBand = 22;

    AspectTile(BrandAspect aspect, bool selected, std::function<void()> action, QWidget* parent = nullptr);

    BrandAspect aspect() const { return aspect_; }
    // The outline's size in points; none where the symbol stands instead.
    static std::optional<QSizeF> previewSize(BrandAspect aspect);
    // "1600 × 900" for the social formats; empty for the others, which show no such line.
    static QString pixelLine(BrandAspect aspect);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BrandAspect aspect_;
};

} // namespace orvane
