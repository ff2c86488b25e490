#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"
#include "OrvaneCore/Support/Point.h"
#include "OrvaneCore/Support/Rect.h"
#include "OrvaneCore/Support/Size.h"

#include <optional>
#include <utility>

namespace orvane {

// The geometry of one beautified picture: a look laid around content of a given size. Canvas
// units are content pixels, origin at the canvas's bottom-left corner, y up. Lengths are whole
// numbers whenever the content size is (one rounding everywhere: halves away from zero); the
// shadow is not rounded. Pure; any thread.
struct BrandLayout {
    struct Shadow {
        Size offset;
        double blur = 0;
        double opacity = 0;

        friend bool operator==(const Shadow&, const Shadow&) = default;
    };

    // The largest picture a look makes: a long scrolling capture in a square look would otherwise
    // ask for a bitmap of several gigabytes. A larger one is made smaller as a whole.
    static constexpr double longestOutputSide = 16384;
    static constexpr double mostOutputPixels = 100'000'000;

    Size canvas;                    // window, padding and the aspect's extra space
    Size output;                    // the picture's pixel size; the canvas unless the aspect fixes it
                                    // or the bound above scales it down (whole pixels then)
    bool outputReduced = false;     // whether the bound made the output smaller than the canvas
    Rect window;                    // the content with its title bar
    Rect image;                     // where the content is drawn, the lower part of the window
    std::optional<Rect> titleBar;   // none without a frame
    BrandWindow windowStyle = BrandWindow::none;
    double cornerRadius = 0;
    std::optional<Shadow> shadow;   // none for a shadow strength of 0
    std::optional<Rect> logo;       // none without a logo size
    std::optional<Rect> watermark;  // none for blank text or no room
    double watermarkFontSize = 0;   // set even without a watermark

    BrandLayout() = default;
    // The look is used in its sanitized form; a content side below 1 counts as 1, and a logo size
    // with a side of 0 or less gives no logo. Never fails.
    BrandLayout(const BrandPreset& preset, Size imageSize, std::optional<Size> logoSize = std::nullopt);

    static double titleBarHeight(BrandWindow window, double longestSide);
    // The strength is capped at 1 and the softness held to 0…1; none at a strength of 0 or less.
    static std::optional<Shadow> shadowFor(BrandAnchor light, double strength, double softness, double longestSide);
    // The start and end of a gradient at an angle (degrees, counter-clockwise from +x) across a
    // rectangle, as long as the rectangle's extent that way so the end colours just reach the
    // corners.
    static std::pair<Point, Point> gradientLine(double angle, Size size);
    // Content of one size covering a box, aspect kept and centred; the box itself for content
    // without area.
    static Rect aspectFill(Size content, Size box);
    // The factor (at most 1) that brings a picture of that size within the output bound.
    static double boundingScale(Size picture);

    // The address bar inside a browser title bar; none for every other layout.
    std::optional<Rect> addressBar() const;

    friend bool operator==(const BrandLayout&, const BrandLayout&) = default;
};

} // namespace orvane
