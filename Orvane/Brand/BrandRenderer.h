#pragma once
#include "Orvane/Brand/StudioAssets.h"
#include "OrvaneCore/Brand/BrandLayout.h"
#include "OrvaneCore/Brand/BrandPreset.h"
#include "OrvaneCore/Editor/ContentMargins.h"
#include "OrvaneCore/Editor/ContentPreparation.h"
#include "OrvaneCore/Support/Rect.h"
#include "OrvaneCore/Support/Size.h"

#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <optional>
#include <vector>

class QPainter;

// The beautified picture of a look: background, texture, the content's shadow, the content with
// rounded corners, window frame, outline, logo and watermark, at the geometry of `BrandLayout`.
// Every step draws in the painter's current coordinates, which must be canvas units with the origin
// at the bottom-left corner and y up (`canvasTransform`), so the editor's canvas can call the steps
// one by one and show what a save writes. Steps that change the painter's state restore it.
// Pure functions of their arguments; any thread (fonts and painters are made per call).
namespace orvane {

// The whole picture as premultiplied RGBA sRGB, the layout's output size truncated to whole pixels
// (at least 1 × 1). Margins and assets the caller already holds are used as given; without margins
// they are measured only when the look balances the content or has an inner margin; without assets
// they are read from the look's files and the content. None for an empty content image or when the
// bitmap cannot be made. The same content, look and assets always give the same bytes. `reduced`,
// when given, is told whether the output bound made the picture smaller than the look asks for.
std::optional<QImage> renderBrandLook(const QImage& content, const BrandPreset& look,
                                      const std::optional<ContentMargins>& margins = std::nullopt,
                                      const std::optional<StudioAssets>& assets = std::nullopt,
                                      bool* reduced = nullptr);

// Canvas units (origin bottom-left, y up) onto a bitmap of `pixels`: each axis scaled by its own
// output-to-canvas ratio and flipped.
QTransform canvasTransform(const BrandLayout& layout, QSize pixels);

// The content cut to the preparation's kept rectangle and padded by its inset in the margin colour
// (premultiplied RGBA sRGB); the content itself when there is nothing to do or the cut fails. Null
// only for a null content image.
QImage prepareContent(const QImage& content, const ContentPreparation& preparation, const BrandColor& marginColor);

// Fills (0, 0, size) with the background. `palette` feeds a matching background.
void drawLookBackground(const BrandBackground& background, const std::optional<QImage>& picture,
                        const std::vector<BrandColor>& palette, QPainter& painter, Size size);

// The background's mean relative luminance, 0…1; a matching background counts 0.4.
double backgroundLuminance(const BrandBackground& background);

// Lays the texture over (0, 0, size), lighter or darker inks after the background's luminance.
void drawTexture(BrandTexture texture, const BrandBackground& background, QPainter& painter, Size size);

// The rounded window (content and title bar) filled white, with the layout's shadow under it.
// `outputScale` is output pixels per canvas unit: the shadow's offset and blur are applied in
// device pixels.
void drawContentShadow(const BrandLayout& layout, QPainter& painter, double outputScale);

// The rounded window rectangle the shadow, the frame and the outline follow.
QPainterPath windowPath(const BrandLayout& layout);

// What the content is cut to: the window path, or with a title bar the image rectangle with square
// top corners and rounded bottom ones.
QPainterPath contentClipPath(const BrandLayout& layout);

// The prepared content drawn upright into the layout's image rectangle, cut to `contentClipPath`
// with smooth edges.
void drawContent(const BrandLayout& layout, const QImage& preparedContent, QPainter& painter);

// The title bar of a framed window: bar, hairline separator, three buttons, and the address bar of
// a browser frame, all inside the rounded window.
void drawWindowChrome(const BrandLayout& layout, QPainter& painter, const Rect& titleBar);

// Window chrome, outline, logo and watermark, in that order.
void drawLookOverlays(const BrandPreset& look, const BrandLayout& layout, const std::optional<QImage>& picture,
                      const std::optional<QImage>& logo, QPainter& painter);

// The 128 × 128 grey noise of the grain texture (RGBX, 512 bytes a row), made once per process
// from the seed 0x5EED.
const QImage& grainTile();

} // namespace orvane
