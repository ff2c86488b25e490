/*
 * Turns the model's one-word answers into an edit of a look. The schema lists the words offered to
 * the model, from() copies the reply's fields into a LookSuggestion, and edit() looks most words
 * up in the tables below, while the background is built from the current look. Schema and tables
 * are tied only by spelling, so a word must be changed in both. The background has to be read
 * before the texture, because a paper background sets the two together.
 */
#include "OrvaneCore/Assistant/LookSuggestion.h"

#include "OrvaneCore/Brand/StudioLooks.h"

#include <optional>
#include <string_view>
#include <utility>

namespace orvane {
namespace {

// An exact, case-sensitive search. "unchanged" needs no row, since a word that is missing gives
// nothing. "none" is different: for padding it has a row and gives 0, a real value that replaces
// the current one.
template <class T, std::size_t N>
std::optional<T> lookUp(const std::pair<std::string_view, T> (&table)[N], const std::string& word) {
    for (const auto& [name, value] : table)
        if (name == word) return value;
    return std::nullopt;
}

// A size added here must also go into the schema's list for the field, or the model is not offered
// it.
constexpr std::pair<std::string_view, double> paddingWords[] = {{"none", 0}, {"small", 3}, {"medium", 7}, {"large", 14}};
constexpr std::pair<std::string_view, double> cornerWords[] = {{"none", 0}, {"small", 1}, {"medium", 2.5}, {"large", 5}};
constexpr std::pair<std::string_view, double> shadowWords[] = {{"none", 0}, {"subtle", 0.3}, {"medium", 0.6}, {"strong", 1.0}};
// Has no "none" row, unlike the other tables of numbers: the lowest step is crisp, 0.15.
constexpr std::pair<std::string_view, double> softnessWords[] = {{"crisp", 0.15}, {"medium", 0.6}, {"soft", 0.9}};
constexpr std::pair<std::string_view, BrandWindow> windowWords[] = {
    {"none", BrandWindow::none}, {"macOS", BrandWindow::macOS}, {"browser", BrandWindow::browser}};
// The words are those the model is offered, which can differ from the enum's names: "glass" gives
// flutedGlass, as "16:9" gives wide in the next table.
constexpr std::pair<std::string_view, BrandTexture> textureWords[] = {{"none", BrandTexture::none},
                                                                  {"grain", BrandTexture::grain},
                                                                  {"halftone", BrandTexture::halftone},
                                                                  {"glass", BrandTexture::flutedGlass}};
constexpr std::pair<std::string_view, BrandAspect> sizeWords[] = {
    {"natural", BrandAspect::natural},   {"16:9", BrandAspect::wide},         {"4:3", BrandAspect::classic},
    {"1:1", BrandAspect::square},        {"4:5", BrandAspect::portrait},      {"9:16", BrandAspect::story},
    {"x", BrandAspect::xPost},           {"linkedin", BrandAspect::linkedIn}, {"opengraph", BrandAspect::openGraph},
    {"producthunt", BrandAspect::productHunt}, {"instagram", BrandAspect::instagram},
    {"dribbble", BrandAspect::dribbble}};

// A text that does not read leaves no gap, so later colours move up: if the second of three is
// dropped, the third becomes the second and lands in endColor.
std::vector<BrandColor> readColors(const std::vector<std::string>& texts) {
    std::vector<BrandColor> colors;
    for (const std::string& text : texts)
        if (auto color = BrandColor::fromHex(text)) colors.push_back(*color);
    return colors;
}

// The current background under another kind; the colours that read take the places of its own.
BrandBackground colored(BrandBackground background, BrandBackground::Kind kind, const std::vector<BrandColor>& colors) {
    // The parameter is a copy, so whatever is not written here stays as it is in the current look.
    background.kind = kind;
    BrandColor* places[] = {&background.color, &background.endColor, &background.accentColor};
    // Colours past the third are ignored, even if the list is longer. With a single colour only
    // `color` changes; endColor and accentColor keep their values.
    for (std::size_t i = 0; i < colors.size() && i < 3; ++i) *places[i] = colors[i];
    return background;
}

// Gives nothing for "unchanged" or an unknown word, which leaves the background unset. It can also
// write to `edit`, so its result is not its only effect.
std::optional<BrandBackground> backgroundOf(const LookSuggestion& s, const BrandPreset& current, LookEdit& edit) {
    using Kind = BrandBackground::Kind;
    // The result of fromRaw is dereferenced without a test, so each word compared here must be the
    // raw value of a Kind.
    if (s.background == "gradient" || s.background == "solid" || s.background == "mesh")
        return colored(current.background, *fromRaw<Kind>(s.background), readColors(s.colors));
    if (s.background == "scene") {
        BrandBackground background = current.background;
        background.kind = Kind::wallpaper;
        // A scene that names no wallpaper keeps the current one, though the kind still becomes
        // wallpaper.
        if (auto wallpaper = fromRaw<BrandWallpaper>(s.scene)) background.wallpaper = *wallpaper;
        return background;
    }
    if (s.background == "paper") {
        // Setting the texture here makes edit() pass over the model's own texture word. This
        // branch takes nothing from the current background.
        edit.texture = BrandTexture::grain;
        return StudioLooks::paperBackground();
    }
    if (s.background == "matching") {
        BrandBackground background = current.background;
        background.kind = Kind::matching;
        return background;
    }
    return std::nullopt;
}

} // namespace

// Built on the first call and then shared; C++ guarantees that a local static is initialised once,
// even with several threads. The field names are the keys that from() reads.
const GenerationSchema& LookSuggestion::schema() {
    using F = SchemaFieldType;
    static const GenerationSchema s{
        "LookSuggestion",
        {
            {"background", F::text, "The background kind, or unchanged.",
             {"unchanged", "gradient", "solid", "mesh", "scene", "paper", "matching"}, std::nullopt},
            {"colors", F::textList,
             "Up to three background colours as #RRGGBB, in order, for gradient, solid or mesh. Empty to keep the "
             "current colours.",
             {}, 3},
            {"scene", F::text, "The painted landscape when background is scene.",
             {"none", "dunes", "hills", "mountains", "sea", "aurora", "sunset", "meadow", "mist"}, std::nullopt},
            {"padding", F::text, "Room around the screenshot.", {"unchanged", "none", "small", "medium", "large"},
             std::nullopt},
            {"corners", F::text, "Corner rounding.", {"unchanged", "none", "small", "medium", "large"}, std::nullopt},
            {"shadow", F::text, "Shadow strength.", {"unchanged", "none", "subtle", "medium", "strong"}, std::nullopt},
            {"softness", F::text, "Shadow softness.", {"unchanged", "crisp", "medium", "soft"}, std::nullopt},
            {"window", F::text, "Window frame drawn around the screenshot.", {"unchanged", "none", "macOS", "browser"},
             std::nullopt},
            {"texture", F::text, "Texture over the background only.", {"unchanged", "none", "grain", "halftone", "glass"},
             std::nullopt},
            {"size", F::text, "Canvas shape or social site.",
             {"unchanged", "natural", "16:9", "4:3", "1:1", "4:5", "9:16", "x", "linkedin", "opengraph", "producthunt",
              "instagram", "dribbble"},
             std::nullopt},
        }};
    return s;
}

// The values are matched to the members by position, so they must follow the order of declaration
// in the header. Nearly all are strings, so a swapped pair would still compile.
LookSuggestion LookSuggestion::from(const GeneratedContent& c) {
    return LookSuggestion{c.text("background"), c.texts("colors"), c.text("scene"),   c.text("padding"),
                          c.text("corners"),    c.text("shadow"),  c.text("softness"), c.text("window"),
                          c.text("texture"),    c.text("size")};
}

LookEdit LookSuggestion::edit(const BrandPreset& current) const {
    LookEdit e;
    // Has to run before the texture is looked up, since it may fill e.texture through its last
    // argument.
    e.background = backgroundOf(*this, current, e);
    e.padding = lookUp(paddingWords, padding);
    e.cornerRadius = lookUp(cornerWords, corners);
    e.shadow = lookUp(shadowWords, shadow);
    e.shadowSoftness = lookUp(softnessWords, softness);
    e.window = lookUp(windowWords, window);
    // A paper background brings its own grain.
    if (!e.texture) e.texture = lookUp(textureWords, texture);
    e.aspect = lookUp(sizeWords, size);
    return e;
}

} // namespace orvane
