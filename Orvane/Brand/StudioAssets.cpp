/*
 * Collects what a look needs from files and from the content before it is drawn. Each asset is
 * fetched only when the look calls for it: a solid background without a logo reads no file.
 */
#include "Orvane/Brand/StudioAssets.h"

#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "OrvaneSystem/Imaging/LookMeasures.h"

namespace orvane {

StudioAssets StudioAssets::load(const BrandPreset& look, const QImage& content) {
    StudioAssets assets;
    if (look.logoPath) assets.logo = loadImage(*look.logoPath, 2048, false);
    const BrandBackground& background = look.background;
    if (background.kind == BrandBackground::Kind::image && background.imagePath)
        assets.picture = loadImage(*background.imagePath, 4096, false);
    // For other kinds the palette stays empty, which saves measuring the content.
    if (background.kind == BrandBackground::Kind::matching) assets.palette = LookMeasures::paletteOfImage(content);
    return assets;
}

} // namespace orvane
