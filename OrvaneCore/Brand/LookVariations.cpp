/*
 * Derives new looks from a base look with numbers drawn from a SeededGenerator. variation() swaps
 * the background and styling for a kind's own recipe, while nudged() shifts the values the base
 * already has. variations() and iterations() make one generator from the seed and hand it from
 * look to look, so adding, dropping or moving a draw changes what the same seed gives from that
 * point on. Both paths end in sanitized().
 */
#include "OrvaneCore/Brand/LookVariations.h"

#include "OrvaneCore/Brand/StudioLooks.h"

#include <cmath>

namespace orvane::LookVariations {
namespace {

using Kind = BrandBackground::Kind;

// Picked by a drawn index, as are the angles below: reordering or extending either list changes
// the looks of existing seeds.
constexpr BrandWallpaper landscapes[] = {BrandWallpaper::dunes,  BrandWallpaper::hills,  BrandWallpaper::mountains,
                                         BrandWallpaper::sea,    BrandWallpaper::aurora, BrandWallpaper::sunset,
                                         BrandWallpaper::meadow, BrandWallpaper::mist};
constexpr double boldAngles[] = {45, 135, 225, 315};

// A background of the default colours, at 135 degrees over the dunes; the caller sets the rest.
BrandBackground fresh(Kind kind) {
    BrandBackground background;
    background.kind = kind;
    return background;
}

// The draws of each kind happen in this order: background first, then padding, corner radius and
// shadow, so one seed always lines up with the same numbers.
void vary(BrandPreset& p, LookVariationKind kind, SeededGenerator& g) {
    switch (kind) {
    case LookVariationKind::painted:
        p.background = fresh(Kind::wallpaper);
        p.background.wallpaper = landscapes[g.nextBelow(std::size(landscapes))];
        p.background.seed = g.next();
        p.padding = g.inClosedRange(8, 12);
        // Gives 1.4 to 2.4.
        p.cornerRadius = 1.4 + g.inClosedRange(0, 1);
        p.shadow = g.inClosedRange(0.5, 0.7);
        p.shadowSoftness = 0.6;
        p.hairline = false;
        p.texture = BrandTexture::none;
        return;
    case LookVariationKind::matching:
        p.background = fresh(Kind::matching);
        p.background.seed = g.next();
        p.padding = g.inClosedRange(7, 10);
        p.cornerRadius = g.inClosedRange(1.4, 2.2);
        p.shadow = g.inClosedRange(0.4, 0.6);
        p.shadowSoftness = 0.8;
        p.hairline = true;
        p.texture = BrandTexture::none;
        return;
    case LookVariationKind::bold:
        // Picks entries 6 to 9, so gradients() has to hold at least ten.
        p.background = StudioLooks::gradients()[6 + g.nextBelow(4)];
        // Replaces the angle the gradient came with.
        p.background.angle = boldAngles[g.nextBelow(std::size(boldAngles))];
        p.padding = g.inClosedRange(9, 12);
        p.cornerRadius = g.inClosedRange(2.6, 4.0);
        p.shadow = g.inClosedRange(0.85, 1.0);
        p.shadowSoftness = 0.4;
        p.hairline = false;
        p.texture = BrandTexture::none;
        return;
    case LookVariationKind::paper:
        p.background = StudioLooks::paperBackground();
        p.background.seed = g.next();
        p.padding = g.inClosedRange(8, 11);
        p.cornerRadius = g.inClosedRange(1.2, 2.0);
        // Fixed, not drawn, so paper makes one range draw fewer than the other kinds.
        p.shadow = 0.35;
        p.shadowSoftness = 0.9;
        p.hairline = true;
        p.texture = BrandTexture::grain;
        return;
    }
}

} // namespace

BrandPreset variation(LookVariationKind kind, const BrandPreset& base, SeededGenerator& generator) {
    BrandPreset p = base;
    // The id is drawn before anything else, so it uses up the first two numbers.
    p.id = generator.uuid();
    p.name.clear();
    p.logoPath.reset();
    p.watermark.clear();
    vary(p, kind, generator);
    p.light = BrandAnchor::center;
    return p.sanitized();
}

std::vector<LookVariation> variations(const BrandPreset& base, std::uint64_t seed) {
    SeededGenerator generator(seed);
    std::vector<LookVariation> out;
    // The order of this list is the order of the draws as well as of the result.
    for (LookVariationKind kind :
         {LookVariationKind::painted, LookVariationKind::matching, LookVariationKind::bold, LookVariationKind::paper})
        out.push_back({kind, variation(kind, base, generator)});
    return out;
}

BrandPreset nudged(const BrandPreset& base, SeededGenerator& g) {
    BrandPreset p = base;
    p.id = g.uuid();
    p.name.clear();
    // The sums aren't clamped here: a padding of 1 may drop to −1 until sanitized() runs at the
    // end.
    p.padding += g.inClosedRange(-2, 2);
    p.cornerRadius += g.inClosedRange(-0.6, 0.6);
    p.shadow += g.inClosedRange(-0.15, 0.15);
    p.shadowSoftness += g.inClosedRange(-0.2, 0.2);
    BrandBackground& b = p.background;
    switch (b.kind) {
    // A picture has nothing to redraw; only the numbers above change.
    case Kind::image: break;
    case Kind::mesh: {
        // One turn for all three colours, so they keep their distances in hue.
        const double turn = g.inClosedRange(-0.05, 0.05);
        b.color = b.color.shiftedHue(turn);
        b.endColor = b.endColor.shiftedHue(turn);
        b.accentColor = b.accentColor.shiftedHue(turn);
        b.seed = g.next();
        break;
    }
    case Kind::wallpaper:
    case Kind::matching: b.seed = g.next(); break;
    case Kind::solid:
    case Kind::gradient: {
        const double turn = g.inClosedRange(-0.05, 0.05);
        b.color = b.color.shiftedHue(turn);
        b.endColor = b.endColor.shiftedHue(turn);
        b.angle = turnedAngle(b.angle, g.inClosedRange(-30, 30));
        break;
    }
    }
    return p.sanitized();
}

double turnedAngle(double angle, double change) { return std::fmod(angle + change, 360.0); }

std::vector<BrandPreset> iterations(const BrandPreset& base, std::uint64_t seed) {
    SeededGenerator generator(seed);
    std::vector<BrandPreset> out;
    // Each look starts from the base, not from the one before, so the four don't drift away step
    // by step.
    for (int i = 0; i < 4; ++i) out.push_back(nudged(base, generator));
    return out;
}

} // namespace orvane::LookVariations
