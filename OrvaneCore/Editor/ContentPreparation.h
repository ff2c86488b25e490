#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"
#include "OrvaneCore/Editor/ContentMargins.h"
#include "OrvaneCore/Support/Rect.h"
#include "OrvaneCore/Support/Size.h"

#include <functional>

namespace orvane {

// How a look keeps and pads a screenshot before it is laid out: the part kept (top-left origin,
// image pixels), the prepared size and the inner margin of border colour around the kept part.
// The renderer crops to `kept`, fills a canvas of `size` with the margins' colour and draws the
// kept part at (inset, inset).
struct ContentPreparation {
    Rect kept;
    Size size;
    double inset = 0;

    // With the look's auto balance the off-centre part of the border is trimmed, so opposite sides
    // keep equal margins; the inset is the look's inner margin (clamped) of the kept part's longer
    // side, a whole number.
    static ContentPreparation prepare(const ContentMargins& margins, const BrandPreset& look, double width,
                                      double height);

    // Nothing to do: the image can be used as it is.
    bool isPassThrough() const {
        return inset == 0 && kept.x == 0 && kept.y == 0 && size == Size{kept.width, kept.height};
    }

    friend bool operator==(const ContentPreparation&, const ContentPreparation&) = default;
};

} // namespace orvane
