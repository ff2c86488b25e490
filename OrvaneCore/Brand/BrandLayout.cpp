/*
 * Computes the geometry of a beautified picture from a look, the image size and an optional logo
 * size. The constructor works outwards from image, title bar and padding to the canvas, then
 * places the window, shadow, logo and watermark from those results, so the order of its steps
 * matters. Positions are in canvas units with y counting upwards from the bottom edge, while
 * `output` is the size of the finished picture and may be smaller. `addressBar` later reads the
 * stored title bar and window style.
 */
#include "OrvaneCore/Brand/BrandLayout.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane {
namespace {

// Every length of a layout goes through this one rounding: halves away from zero.
double rounded(double value) { return std::round(value); }

std::optional<Rect> logoRect(const BrandPreset& p, Size canvas, double margin, std::optional<Size> logoSize) {
    if (!logoSize || !(logoSize->width > 0) || !(logoSize->height > 0)) return std::nullopt;
    const double width = rounded(p.logoWidth * canvas.width / 100);
    // Follows the rounded width to keep the logo's proportions: a 200 by 50 logo at 10 percent of
    // a 1000 wide canvas becomes 100 by 25.
    const double height = rounded(logoSize->height * width / logoSize->width);
    const double x = isLeft(p.logoCorner) ? margin : canvas.width - margin - width;
    const double y = isTop(p.logoCorner) ? canvas.height - margin - height : margin;
    return Rect{x, y, width, height};
}

bool isBlank(const std::string& text) { return trimmingWhiteSpaceAndNewlines(text).empty(); }

} // namespace

BrandLayout::BrandLayout(const BrandPreset& look, Size imageSize, std::optional<Size> logoSize) {
    const BrandPreset p = look.sanitized();
    // Sides of at least 1 keep the ratios below free of division by zero.
    const double w = std::max(imageSize.width, 1.0), h = std::max(imageSize.height, 1.0);
    const double longest = std::max(w, h);
    const double pad = rounded(p.padding * longest / 100);
    const double t = titleBarHeight(p.window, longest);
    const double naturalWidth = w + 2 * pad, naturalHeight = h + t + 2 * pad;

    canvas = {naturalWidth, naturalHeight};
    if (const std::optional<double> ratio = aspectRatio(p.aspect)) {
        // Only one side grows, so the padding is never cut into: a natural 1000 by 1000 at 16:9
        // becomes 1778 by 1000.
        if (*ratio > naturalWidth / naturalHeight) canvas.width = std::ceil(*ratio * naturalHeight);
        else canvas.height = std::ceil(naturalWidth / *ratio);
    }
    output = aspectPixelSize(p.aspect).value_or(canvas);
    if (const double k = boundingScale(output); k < 1) {
        // Both sides by the same factor, so the canvas maps onto the picture in its proportions; a
        // side the factor brings to the bound itself is not lost to the rounding of the product.
        const auto side = [k](double length) { return std::max(std::floor(length * k + 1e-6), 1.0); };
        output = {side(output.width), side(output.height)};
        outputReduced = true;
    }

    // What the aspect added beyond the padding; the placement shares out only this, so the window
    // keeps its padding at the edges.
    const double freeX = std::max(canvas.width - w - 2 * pad, 0.0);
    const double freeY = std::max(canvas.height - (h + t) - 2 * pad, 0.0);
    const Point share = placementShare(p.placement);
    const double x0 = rounded(pad + share.x * freeX), y0 = rounded(pad + share.y * freeY);
    window = {x0, y0, w, h + t};
    image = {x0, y0, w, h};
    if (t > 0) {
        titleBar = Rect{x0, y0 + h, w, t};
        windowStyle = p.window;
    }
    cornerRadius = rounded(std::min(w, h) * p.cornerRadius / 100);
    shadow = shadowFor(p.light, p.shadow, p.shadowSoftness, longest);

    const double shorterCanvas = std::min(canvas.width, canvas.height);
    const double margin = std::max(rounded(0.03 * shorterCanvas), 8.0);
    logo = logoRect(p, canvas, margin, logoSize);
    watermarkFontSize = std::max(rounded(0.024 * shorterCanvas), 11.0);
    // The watermark comes last because this return leaves it unset and skips the rest.
    if (isBlank(p.watermark)) return;

    // The text sits centred in the band right under the window when there is room for it there,
    // else at the bottom margin.
    const double textHeight = rounded(1.4 * watermarkFontSize);
    double y = margin;
    // With a shorter canvas side of 1000, margin is 30 and the text 34 high, so y0 must reach 49.
    // For y0 = 100 and pad = 60 the band is 64 and y is 100 - 32 - 17 = 51.
    if (y0 >= 0.5 * margin + textHeight) {
        const double band = std::min(y0, std::max(pad, margin + textHeight));
        y = rounded(y0 - band / 2 - textHeight / 2);
    }
    // Clear of a logo in a bottom corner on both sides, so the text stays centred on the canvas.
    double inset = margin;
    // Margin, logo and a second margin as the gap, taken off both sides.
    if (logo && !isTop(p.logoCorner) && y < logo->y + logo->height) inset = 2 * margin + logo->width;
    const double width = std::max(canvas.width - 2 * inset, 0.0);
    if (width > 0) watermark = Rect{inset, y, width, textHeight};
}

double BrandLayout::titleBarHeight(BrandWindow window, double longestSide) {
    switch (window) {
    case BrandWindow::none: return 0;
    // The minimum height holds up to a longest side of 1000, where 0.028 * 1000 = 28; the browser
    // bar's 40 meets its share at the same size.
    case BrandWindow::macOS: return rounded(std::max(0.028 * longestSide, 28.0));
    case BrandWindow::browser: return rounded(std::max(0.04 * longestSide, 40.0));
    }
    return 0;
}

// Strength scales offset, blur and opacity together, while softness widens the blur and lightens
// the shadow. Strength 0.5, softness 1 and a longest side of 1000 with light from the top left
// give offset (10, -10), blur 32.5 and opacity 0.2. Light from the centre has no direction, so the
// shadow drops straight down.
std::optional<BrandLayout::Shadow> BrandLayout::shadowFor(BrandAnchor light, double strength, double softness,
                                                          double longestSide) {
    if (!(strength > 0)) return std::nullopt;
    const double s = std::min(strength, 1.0), k = std::clamp(softness, 0.0, 1.0);
    const double unit = s * 0.02 * longestSide;
    Shadow shadow;
    if (light == BrandAnchor::center) {
        shadow.offset = {0, -0.6 * unit};
    } else {
        // Away from the light: light from the top left throws the shadow right and down.
        const Point direction = lightDirection(light);
        shadow.offset = {-direction.x * unit, -direction.y * unit};
    }
    shadow.blur = s * longestSide * (0.05 * k + 0.015);
    shadow.opacity = s * (0.65 - 0.25 * k);
    return shadow;
}

std::pair<Point, Point> BrandLayout::gradientLine(double angle, Size size) {
    const double theta = angle * std::numbers::pi / 180;
    const double c = std::cos(theta), s = std::sin(theta);
    // Half the box's extent along the direction, so the line's ends are level with the outermost
    // corners and the colours span the whole box. At angle 0 a 200 by 100 box gives (0, 50) to
    // (200, 50).
    const double half = (size.width * std::fabs(c) + size.height * std::fabs(s)) / 2;
    const Point centre{size.width / 2, size.height / 2};
    return {{centre.x - half * c, centre.y - half * s}, {centre.x + half * c, centre.y + half * s}};
}

Rect BrandLayout::aspectFill(Size content, Size box) {
    if (!(content.width > 0) || !(content.height > 0)) return {0, 0, box.width, box.height};
    // The larger scale covers the box and lets the rest overhang evenly: 100 by 100 in 200 by 100
    // becomes 200 by 200 at y = -50.
    const double scale = std::max(box.width / content.width, box.height / content.height);
    const double width = scale * content.width, height = scale * content.height;
    return {(box.width - width) / 2, (box.height - height) / 2, width, height};
}

double BrandLayout::boundingScale(Size picture) {
    const double w = std::max(picture.width, 1.0), h = std::max(picture.height, 1.0);
    // Area grows with the square of the scale, hence the root for the pixel bound. The 1.0 keeps
    // small pictures from being enlarged.
    return std::min({1.0, longestOutputSide / std::max(w, h), std::sqrt(mostOutputPixels / (w * h))});
}

std::optional<Rect> BrandLayout::addressBar() const {
    if (windowStyle != BrandWindow::browser || !titleBar) return std::nullopt;
    const double width = rounded(0.46 * titleBar->width), height = rounded(0.56 * titleBar->height);
    return Rect{rounded(titleBar->midX() - width / 2), rounded(titleBar->midY() - height / 2), width, height};
}

} // namespace orvane
