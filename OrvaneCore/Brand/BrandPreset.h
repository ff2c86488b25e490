#pragma once
#include "OrvaneCore/Brand/BrandAnchor.h"
#include "OrvaneCore/Brand/BrandAspect.h"
#include "OrvaneCore/Brand/BrandBackground.h"
#include "OrvaneCore/Brand/BrandCorner.h"
#include "OrvaneCore/Brand/BrandTexture.h"
#include "OrvaneCore/Brand/BrandWindow.h"
#include "OrvaneCore/Support/Uuid.h"

#include <optional>
#include <string>

namespace orvane {

// A beautify look: how a screenshot is drawn when it is beautified. Two looks that differ in any
// field, even only in their ids, are different looks.
struct BrandPreset {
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

    // The numbers clamped into their ranges; nothing else changes.
    BrandPreset sanitized() const;

    bool windowFrame() const { return window != BrandWindow::none; }
    // Turning the frame on keeps a chosen frame and makes "none" a macOS one.
    void setWindowFrame(bool on);

    friend bool operator==(const BrandPreset&, const BrandPreset&) = default;
};

} // namespace orvane
