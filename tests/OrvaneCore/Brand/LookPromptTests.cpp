/*
 * The tests feed short prompts in English and Vietnamese to `LookPrompt::edit` and compare the
 * resulting edit with a table. The parser also gets a base preset, because some words depend on
 * the current look, such as a bare "shadow" or "mesh". The first test compares whole edits, so a
 * field set by mistake fails as well; the second looks only at background and texture.
 */
#include "OrvaneCore/Brand/LookPrompt.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

using BackgroundKind = BrandBackground::Kind;

// Colour, seed and wallpaper are given recognisable values, so an expected result shows what was
// taken from the base. A seed of 77 in a result can only have come from here, while backgrounds
// that start afresh have 1.
BrandPreset base(double shadow = 0.6) {
    BrandPreset preset;
    preset.shadow = shadow;
    preset.background.color = rgb(1, 2, 3);
    preset.background.seed = 77;
    preset.background.wallpaper = BrandWallpaper::mist;
    return preset;
}

// Angle, picture path and wallpaper are left at their defaults, so comparing with a background
// built here also demands that the parser did not carry over the base's mist wallpaper.
BrandBackground made(BackgroundKind kind, BrandColor color, BrandColor end, BrandColor accent, std::uint64_t seed) {
    BrandBackground b;
    b.kind = kind;
    b.color = color;
    b.endColor = end;
    b.accentColor = accent;
    b.seed = seed;
    return b;
}

const BrandColor defaultEnd = BrandBackground::defaultEndColor;
const BrandColor defaultAccent = BrandBackground::defaultAccentColor;

TEST(LookPrompt, ShadowShapeSurfaceAndAspectWords) {
    struct Case {
        std::string prompt;
        // The bare word "shadow" only brings back a missing one: on a base of 0 it sets 0.6, on a
        // base of 0.4 the edit stays empty.
        double baseShadow;
        // This fills in an edit that starts empty. Whatever it leaves unset must be unset in the
        // parser's result too, which is how a prompt without any known word is expected to change
        // nothing.
        std::function<void(LookEdit&)> expected;
    } cases[] = {
        // "no shadow" uses up the word shadow, so the bare word does not fire.
        {"No Shadow", 0, [](LookEdit& e) { e.shadow = 0; }},
        {"shadow", 0, [](LookEdit& e) { e.shadow = 0.6; }},
        {"shadow", 0.4, [](LookEdit&) {}},
        {"soft", 0.6, [](LookEdit& e) { e.shadowSoftness = 0.9; }},
        {"very rounded", 0.6, [](LookEdit& e) { e.cornerRadius = 6; }},
        {"sharp rounded", 0.6, [](LookEdit& e) { e.cornerRadius = 3; }},
        // "light" of a shadow or of a direction is no mood.
        {"light shadow", 0.6, [](LookEdit& e) { e.shadow = 0.3; }},
        {"light from the left", 0.6, [](LookEdit& e) { e.light = BrandAnchor::left; }},
        {"roomy browser, hairline grainy", 0.6,
         [](LookEdit& e) {
             // Four words set four separate fields, whatever their order and the comma between
             // them.
             e.padding = 14;
             e.window = BrandWindow::browser;
             e.hairline = true;
             e.texture = BrandTexture::grain;
         }},
        // The browser's frame, also when called a window; a window alone is the other frame.
        {"square, browser window", 0.6,
         [](LookEdit& e) {
             e.aspect = BrandAspect::square;
             // "browser window" must count as one frame. If "window" were read on its own
             // afterwards, it would replace the browser with the macOS frame.
             e.window = BrandWindow::browser;
         }},
        {"window", 0.6, [](LookEdit& e) { e.window = BrandWindow::macOS; }},
        {"Share it as a link: 1.91:1.", 0.6, [](LookEdit& e) { e.aspect = BrandAspect::link; }},
        {"instagram story, centred", 0.6,
         [](LookEdit& e) {
             e.aspect = BrandAspect::story;
             e.placement = BrandAnchor::center;
         }},
        // Vietnamese, composed or not, and without its marks.
        {"bóng mềm, bo tròn, không khung", 0.6,
         [](LookEdit& e) {
             // The three phrases mean soft shadow, rounded corners and no frame. They give the
             // same numbers as the English "soft" and "rounded" above.
             e.shadowSoftness = 0.9;
             e.cornerRadius = 3;
             e.window = BrandWindow::none;
         }},
        {"bo tro\u0300n", 0.6, [](LookEdit& e) { e.cornerRadius = 3; }},
        {"bong sac, le rong", 0.6,
         [](LookEdit& e) {
             // Typed without marks, these mean a sharp shadow and a wide margin; the margin
             // matches that of "roomy".
             e.shadowSoftness = 0.15;
             e.padding = 14;
         }},
        {"make it nice please", 0.6, [](LookEdit&) {}},
    };
    for (const Case& c : cases) {
        LookEdit expected;
        c.expected(expected);
        EXPECT_EQ(LookPrompt::edit(c.prompt, base(c.baseShadow)), expected) << c.prompt;
    }
}

// A single colour becomes a gradient from lightness 0.68 to 0.48 of that colour. Two colours are
// used unchanged in the order of the prompt, so "red and blue" and "blue and red" give opposite
// gradients. With "dark solid blue" the one fill takes the middle of the dark pair, (0.14 + 0.28)
// / 2 = 0.21.
TEST(LookPrompt, BackgroundWords) {
    // "xanh lá" is green but "xanh" alone is blue, so the longer phrase has to be matched before
    // the shorter one.
    const BrandColor green = rgb(0x4C, 0xAF, 0x6E), blue = rgb(0x3D, 0x7B, 0xF0), red = rgb(0xE5, 0x48, 0x4D);
    const BrandColor orange = rgb(0xFF, 0x88, 0x00);
    // The word "mesh" without a colour or mood changes only the kind and keeps the base's colours
    // and seed.
    BrandBackground meshOfBase = base().background;
    meshOfBase.kind = BackgroundKind::mesh;
    // A landscape drops the base's colours for the defaults but keeps its seed, unlike paper and
    // minimal, which go back to a seed of 1.
    BrandBackground dunes = made(BackgroundKind::wallpaper, BrandBackground::defaultColor, defaultEnd, defaultAccent, 77);
    BrandBackground paper = made(BackgroundKind::solid, rgb(0xF2, 0xEE, 0xE8), defaultEnd, defaultAccent, 1);
    BrandBackground minimal = made(BackgroundKind::gradient, rgb(0xF4, 0xF4, 0xF2), rgb(0xEC, 0xEC, 0xEA), defaultAccent, 1);
    struct Case {
        std::string prompt;
        // No value means that the edit must leave the background alone, as for "#XYZ", which is
        // not a hex colour.
        std::optional<BrandBackground> background;
        // Paper brings grain along, but a texture named in the prompt wins: "paper halftone" gives
        // halftone.
        std::optional<BrandTexture> texture;
    } cases[] = {
        {"xanh lá", made(BackgroundKind::gradient, green.withLightness(0.68), green.withLightness(0.48), defaultAccent, 1), std::nullopt},
        {"xanh", made(BackgroundKind::gradient, blue.withLightness(0.68), blue.withLightness(0.48), defaultAccent, 1), std::nullopt},
        {"red and blue gradient", made(BackgroundKind::gradient, red, blue, defaultAccent, 1), std::nullopt},
        {"blue and red", made(BackgroundKind::gradient, blue, red, defaultAccent, 1), std::nullopt},
        {"#FF8800 mesh",
         made(BackgroundKind::mesh, orange.withLightness(0.68), orange.withLightness(0.48), orange.withLightness(0.68).shiftedHue(0.08), 77),
         std::nullopt},
        {"dark solid blue", made(BackgroundKind::solid, blue.withLightness((0.14 + 0.28) / 2), defaultEnd, defaultAccent, 1), std::nullopt},
        {"dark", made(BackgroundKind::gradient, rgb(0x10, 0x14, 0x2B), rgb(0x2E, 0x2A, 0x5C), defaultAccent, 1), std::nullopt},
        {"dark solid", made(BackgroundKind::solid, rgb(0x10, 0x14, 0x2B), defaultEnd, defaultAccent, 1), std::nullopt},
        {"pastel", made(BackgroundKind::mesh, rgb(0xF9, 0xD7, 0xE7), rgb(0xCD, 0xE7, 0xF7), rgb(0xE5, 0xDD, 0xF7), 77), std::nullopt},
        {"mesh", meshOfBase, std::nullopt},
        {"sunset dunes", dunes, std::nullopt},
        {"paper", paper, BrandTexture::grain},
        {"paper halftone", paper, BrandTexture::halftone},
        {"#XYZ", std::nullopt, std::nullopt},
        // The phrases of several words of every mood row go before the single words: "tối" of
        // the dark row must not take the first word of a minimal "tối giản".
        {"tối giản", minimal, std::nullopt},
        {"toi gian", minimal, std::nullopt},
        {"to\u0302\u0301i gia\u0309n", minimal, std::nullopt},
        {"tối", made(BackgroundKind::gradient, rgb(0x10, 0x14, 0x2B), rgb(0x2E, 0x2A, 0x5C), defaultAccent, 1), std::nullopt},
        // Row order still decides: the minimal row comes after the dark one.
        {"tối giản, đêm", minimal, std::nullopt},
        {"clean and warm", minimal, std::nullopt},
    };
    for (const Case& c : cases) {
        LookEdit edit = LookPrompt::edit(c.prompt, base());
        EXPECT_EQ(edit.background, c.background) << c.prompt;
        EXPECT_EQ(edit.texture, c.texture) << c.prompt;
    }
}

} // namespace
} // namespace orvane
