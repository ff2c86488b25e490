/*
 * Checks how a suggestion written in words, such as "gradient" or "large", becomes an edit to the
 * current look. Each case is handed a suggestion that changes nothing, may alter it, and has the
 * resulting LookEdit compared whole with one built by hand, so a field set without being asked for
 * fails too. A background edit carries a complete background, which is why most expectations start
 * from a copy of the current one.
 */
#include "OrvaneCore/Assistant/LookSuggestion.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

using BackgroundKind = BrandBackground::Kind;

// The values go by position, so a field added to or moved within LookSuggestion has to be matched
// here. The scene's neutral word is "none", unlike the others.
LookSuggestion unchanged() {
    return {"unchanged", {}, "none", "unchanged", "unchanged", "unchanged", "unchanged", "unchanged", "unchanged", "unchanged"};
}

BrandPreset current() {
    BrandPreset preset;
    preset.background.wallpaper = BrandWallpaper::aurora;
    // Has to come through in each background edit that is expected to start from the current one.
    preset.background.seed = 9;
    return preset;
}

TEST(LookSuggestion, MapsItsWordsOntoAnEdit) {
    const BrandBackground now = current().background;
    // The members are std::function and not plain function pointers, since many of the
    // expectations capture `now`.
    struct Case {
        std::string name;
        std::function<void(LookSuggestion&)> suggest;
        std::function<void(LookEdit&)> expected;
    } cases[] = {
        {"nothing", [](LookSuggestion&) {}, [](LookEdit&) {}},
        {"gradient, second colour unreadable",
         [](LookSuggestion& s) {
             s.background = "gradient";
             // "red" cannot be read as a colour and is dropped, so the current end colour stays.
             s.colors = {"#FF0000", "red"};
         },
         [&](LookEdit& e) {
             BrandBackground b = now;
             b.kind = BackgroundKind::gradient;
             b.color = rgb(255, 0, 0);
             e.background = b;
         }},
        {"gradient, first colour unreadable",
         [](LookSuggestion& s) {
             s.background = "gradient";
             // The unreadable entry is skipped and the next one moves up into first place; its
             // leading # may be missing.
             s.colors = {"red", "00FF00"};
         },
         [&](LookEdit& e) {
             BrandBackground b = now;
             b.kind = BackgroundKind::gradient;
             b.color = rgb(0, 255, 0);
             e.background = b;
         }},
        {"mesh of three",
         [](LookSuggestion& s) {
             s.background = "mesh";
             s.colors = {"#111111", "#222222", "#333333"};
         },
         [&](LookEdit& e) {
             BrandBackground b = now;
             b.kind = BackgroundKind::mesh;
             b.color = rgb(0x11, 0x11, 0x11);
             b.endColor = rgb(0x22, 0x22, 0x22);
             b.accentColor = rgb(0x33, 0x33, 0x33);
             e.background = b;
         }},
        {"solid without colours", [](LookSuggestion& s) { s.background = "solid"; },
         [&](LookEdit& e) {
             BrandBackground b = now;
             b.kind = BackgroundKind::solid;
             e.background = b;
         }},
        {"scene none keeps the wallpaper",
         [](LookSuggestion& s) {
             s.background = "scene";
             // Not used: a scene changes the kind of background and leaves its colours alone.
             s.colors = {"#FF0000"};
         },
         [&](LookEdit& e) {
             BrandBackground b = now;
             b.kind = BackgroundKind::wallpaper;
             e.background = b;
         }},
        {"scene mist",
         [](LookSuggestion& s) {
             s.background = "scene";
             s.scene = "mist";
         },
         [&](LookEdit& e) {
             BrandBackground b = now;
             b.kind = BackgroundKind::wallpaper;
             b.wallpaper = BrandWallpaper::mist;
             e.background = b;
         }},
        {"paper brings grain",
         [](LookSuggestion& s) {
             s.background = "paper";
             s.texture = "halftone";
         },
         [](LookEdit& e) {
             // Paper starts from a fresh background with a fixed colour, not from `now`, so the
             // current seed and wallpaper are not copied over. It also brings its own grain, which
             // wins over the halftone asked for.
             BrandBackground b;
             b.kind = BackgroundKind::solid;
             b.color = rgb(0xF2, 0xEE, 0xE8);
             e.background = b;
             e.texture = BrandTexture::grain;
         }},
        {"matching",
         [](LookSuggestion& s) {
             s.background = "matching";
             s.colors = {"#FF0000"};
         },
         [&](LookEdit& e) {
             BrandBackground b = now;
             b.kind = BackgroundKind::matching;
             e.background = b;
         }},
        {"only the corners", [](LookSuggestion& s) { s.corners = "large"; }, [](LookEdit& e) { e.cornerRadius = 5; }},
        {"every other field",
         [](LookSuggestion& s) {
             s.padding = "small";
             s.shadow = "subtle";
             s.softness = "soft";
             s.window = "browser";
             s.texture = "glass";
             s.size = "9:16";
         },
         [](LookEdit& e) {
             // Each word stands for a fixed amount or enum value, for example "subtle" for 0.3 and
             // "9:16" for the story aspect. The background stays unset because its word is still
             // "unchanged".
             e.padding = 3;
             e.shadow = 0.3;
             e.shadowSoftness = 0.9;
             e.window = BrandWindow::browser;
             e.texture = BrandTexture::flutedGlass;
             e.aspect = BrandAspect::story;
         }},
        {"portrait", [](LookSuggestion& s) { s.size = "4:5"; }, [](LookEdit& e) { e.aspect = BrandAspect::portrait; }},
        {"x", [](LookSuggestion& s) { s.size = "x"; }, [](LookEdit& e) { e.aspect = BrandAspect::xPost; }},
    };
    for (const Case& c : cases) {
        // Made anew for each case so that no change carries over to the next.
        LookSuggestion suggestion = unchanged();
        c.suggest(suggestion);
        LookEdit expected;
        c.expected(expected);
        EXPECT_EQ(suggestion.edit(current()), expected) << c.name;
    }
}

} // namespace
} // namespace orvane
