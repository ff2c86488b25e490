#pragma once
#include "OrvaneCore/Brand/BrandAnchor.h"
#include "OrvaneCore/Brand/BrandAspect.h"
#include "OrvaneCore/Brand/BrandBackground.h"
#include "OrvaneCore/Brand/BrandCorner.h"
#include "OrvaneCore/Brand/BrandTexture.h"
#include "OrvaneCore/Brand/BrandWindow.h"
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/Uuid.h"

#include <functional>
#include <optional>
#include <string>

namespace orvane {

// A beautify look: how a screenshot is drawn when it is beautified. Two looks that differ in any
// field, even only in their ids, are different looks.
struct BrandPreset {
    // A closed range of an adjustable number, the same bounds `sanitized` clamps to.
    struct Range {
        double lower;
        double upper;
    };
    static constexpr Range paddingRange{0, 30};
    static constexpr Range cornerRadiusRange{0, 12};
    static constexpr Range logoWidthRange{4, 40};
    static constexpr Range innerMarginRange{0, 12};
    static constexpr Range unitRange{0, 1}; // shadow, softness and logo opacity

    Uuid id;
    std::string name;
    BrandBackground background;
    double padding = 7;        // percent of the content's longer side, 0 to 30
    double cornerRadius = 1.6; // percent of the content's shorter side, 0 to 12
    double shadow = 0.6;       // 0 (none) to 1
    double shadowSoftness = 0.6; // 0 crisp and dark to 1 wide and light
    BrandAnchor light = BrandAnchor::center;
    BrandWindow window = BrandWindow::none;
    bool hairline = false;
    BrandTexture texture = BrandTexture::none;
    BrandAspect aspect = BrandAspect::natural;
    BrandAnchor placement = BrandAnchor::center;
    bool autoBalance = false;
    double innerMargin = 0; // percent of the kept content's longer side, 0 to 12
    std::optional<std::string> logoPath;
    BrandCorner logoCorner = BrandCorner::bottomRight;
    double logoOpacity = 0.9; // 0 to 1
    double logoWidth = 12;    // percent of the canvas width, 4 to 40
    std::string watermark;

    // The default look under a new random id.
    static BrandPreset named(std::string name);

    // The numbers clamped into their ranges; nothing else changes. A number that is not finite
    // (which JSON cannot hold) becomes its field's default, so a sanitized look always encodes.
    BrandPreset sanitized() const;

    bool windowFrame() const { return window != BrandWindow::none; }
    // Turning the frame on keeps a chosen frame and makes "none" a macOS one.
    void setWindowFrame(bool on);

    friend bool operator==(const BrandPreset&, const BrandPreset&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::BrandPreset> {
    std::size_t operator()(const orvane::BrandPreset& p) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, p.id);
        orvane::hashCombine(seed, p.name);
        orvane::hashCombine(seed, p.background);
        for (double number : {p.padding, p.cornerRadius, p.shadow, p.shadowSoftness, p.innerMargin, p.logoOpacity,
                              p.logoWidth})
            orvane::hashCombine(seed, number);
        orvane::hashCombine(seed, p.light);
        orvane::hashCombine(seed, p.window);
        orvane::hashCombine(seed, p.hairline);
        orvane::hashCombine(seed, p.texture);
        orvane::hashCombine(seed, p.aspect);
        orvane::hashCombine(seed, p.placement);
        orvane::hashCombine(seed, p.autoBalance);
        orvane::hashCombine(seed, p.logoPath);
        orvane::hashCombine(seed, p.logoCorner);
        orvane::hashCombine(seed, p.watermark);
        return seed;
    }
};
