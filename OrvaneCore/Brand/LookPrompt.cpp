/*
 * Turns a free-text description into a LookEdit by cutting it into words and letting fixed phrase
 * lists claim them. One Reading holds the words and passes through the readers for shadow and
 * light, shape, surface, aspect, placement and background. They share its used flags: a word
 * claimed by one phrase is gone for all later ones, so the order of the readers, of their lists
 * and of the phrases in a list is part of the meaning. The background is read last from what is
 * left, trying a scene first, then colours, then a mood, then a bare kind word. Words that match
 * nothing are ignored.
 */
#include "OrvaneCore/Brand/LookPrompt.h"

#include "OrvaneCore/Brand/StudioLooks.h"
#include "OrvaneCore/Support/IcuConversion.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace orvane::LookPrompt {
namespace {

using Phrases = std::vector<std::string_view>;
using Kind = BrandBackground::Kind;

// Words are compared in one composition, so "ề" typed as one code point or as e with its marks
// is the same word.
std::string composed(const icu::UnicodeString& text) {
    // Prompt words and phrase words both come through here, which is what lets matchesAt compare
    // them byte for byte. If the normalizer can't be had, the text passes through as it is and
    // plain ASCII phrases still match.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    std::string out;
    (U_SUCCESS(status) ? nfc->normalize(text, status) : text).toUTF8String(out);
    return out;
}

// Marks count as part of a word so that a letter typed with separate accents isn't cut in two. A
// hyphen does cut: "edge-to-edge" becomes three words and meets the phrase "edge to edge".
bool keepsTokenTogether(UChar32 c) {
    if (c == ':' || c == '.' || c == '#') return true;
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

// One word of the prompt, lower-cased and composed, in UTF-8. Once set, used is not cleared again.
struct Token {
    std::string text;
    bool used = false;
};

// The prompt lower-cased and cut at everything but letters, marks, digits, ":", "." and "#", so
// "16:9", "1.91:1" and "#FF8800" stay whole; a full stop at either end of a word goes.
std::vector<Token> tokens(std::string_view prompt) {
    icu::UnicodeString text = unicode(prompt);
    // The root locale makes the result independent of the machine's language: under Turkish rules
    // "I" becomes a dotless i, and "INSTAGRAM" would miss its phrase.
    text.toLower(icu::Locale::getRoot());
    std::vector<Token> out;
    icu::UnicodeString piece;
    // Ends the word in progress. "shadow." becomes "shadow" while "1.91:1" keeps its inner stop. A
    // piece that is empty or made of stops alone ends with start equal to end and adds no token,
    // so runs of separators leave no empty words.
    auto flush = [&] {
        int32_t start = 0, end = piece.length();
        while (start < end && piece[start] == u'.') ++start;
        while (end > start && piece[end - 1] == u'.') --end;
        if (end > start) out.push_back({composed(icu::UnicodeString(piece, start, end - start))});
        piece.remove();
    };
    // Steps by code point, not by UTF-16 unit, so a character outside the basic plane is
    // classified whole.
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (keepsTokenTogether(c)) piece.append(c);
        else flush();
    }
    // The last word has no separator after it to end it.
    flush();
    return out;
}

// The words of one prompt and which of them are taken. match() and hexColors() skip used words and
// mark the ones they take, so a word can't decide two things.
class Reading {
public:
    explicit Reading(std::string_view prompt) : tokens_(tokens(prompt)) {}

    // Every free occurrence of every phrase, in list order, is used up; the answer is the
    // earliest token where one matched, or none.
    std::optional<std::size_t> match(const Phrases& phrases) {
        std::optional<std::size_t> first;
        // Phrases are tried one after another over the whole prompt. Where one phrase begins with
        // another, the longer has to come first to get all its words: "soft shadow" before "soft",
        // or "shadow" would be left over for a later list.
        for (std::string_view phrase : phrases) {
            const std::vector<std::string> words = wordsOf(phrase);
            // A phrase without words would match at every position, even the one past the last
            // token.
            if (words.empty() || words.size() > tokens_.size()) continue;
            // The search goes on after a hit, so a repeated word is used up too and can't reach a
            // later list.
            for (std::size_t j = 0; j + words.size() <= tokens_.size(); ++j) {
                if (!matchesAt(words, j)) continue;
                for (std::size_t k = 0; k < words.size(); ++k) tokens_[j + k].used = true;
                // A phrase further down the list may stand earlier in the prompt: in "gold and
                // yellow", "yellow" matches first at 2, then "gold" lowers the answer to 0.
                first = first ? std::min(*first, j) : j;
            }
        }
        return first;
    }

    bool found(const Phrases& phrases) { return match(phrases).has_value(); }

    // Free "#" words that are colours, used up, with their places.
    std::vector<std::pair<std::size_t, BrandColor>> hexColors() {
        std::vector<std::pair<std::size_t, BrandColor>> colors;
        for (std::size_t j = 0; j < tokens_.size(); ++j) {
            Token& token = tokens_[j];
            if (token.used || token.text.empty() || token.text.front() != '#') continue;
            // A "#" word that fromHex turns down stays free and adds no colour.
            if (auto color = BrandColor::fromHex(token.text)) {
                token.used = true;
                colors.emplace_back(j, *color);
            }
        }
        return colors;
    }

private:
    // Cuts a phrase at spaces only and doesn't lower-case it, so table entries have to be written
    // in lower case and without punctuation that tokens() would cut at. Double spaces give no
    // empty word.
    static std::vector<std::string> wordsOf(std::string_view phrase) {
        std::vector<std::string> words;
        std::size_t start = 0;
        while (start <= phrase.size()) {
            std::size_t end = phrase.find(' ', start);
            if (end == std::string_view::npos) end = phrase.size();
            if (end > start) words.push_back(composed(unicode(phrase.substr(start, end - start))));
            start = end + 1;
        }
        return words;
    }

    // Reads tokens without a bounds check: the caller keeps j plus the number of words within the
    // prompt. A single used word is enough to refuse the phrase.
    bool matchesAt(const std::vector<std::string>& words, std::size_t j) const {
        for (std::size_t k = 0; k < words.size(); ++k)
            if (tokens_[j + k].used || tokens_[j + k].text != words[k]) return false;
        return true;
    }

    std::vector<Token> tokens_;
};

// Where two lines set the same field the later one wins: "soft" and "crisp" together give a
// softness of 0.15. "no shadow" and the other longer phrases come before the bare "shadow", so
// that their "shadow" is already used when it is looked for.
void readShadowAndLight(Reading& r, const BrandPreset& base, LookEdit& e) {
    if (r.found({"no shadow", "without shadow", "không bóng", "khong bong", "flat", "phẳng"})) e.shadow = 0;
    if (r.found({"soft shadow", "bóng mềm", "bong mem", "soft", "mềm", "diffuse"})) e.shadowSoftness = 0.9;
    if (r.found({"hard shadow", "crisp shadow", "bóng sắc", "bong sac", "crisp", "sắc nét"})) e.shadowSoftness = 0.15;
    if (r.found({"strong shadow", "deep shadow", "bóng đậm", "bong dam", "dramatic"})) e.shadow = 1.0;
    if (r.found({"subtle shadow", "light shadow", "bóng nhẹ", "bong nhe", "subtle"})) e.shadow = 0.3;
    // A bare "shadow" asks for one only where there is none yet.
    if (r.found({"shadow", "bóng", "bong"}) && !e.shadow && base.shadow == 0) e.shadow = 0.6;
    // These also keep "light" from readMood: left free, the word in "light from the left" would
    // ask for the light mood and replace the background.
    if (r.found({"light from the left", "light from left", "sáng từ trái", "sang tu trai"})) e.light = BrandAnchor::left;
    if (r.found({"light from the right", "light from right", "sáng từ phải", "sang tu phai"})) e.light = BrandAnchor::right;
    if (r.found({"light from above", "light from the top", "sáng từ trên", "sang tu tren"})) e.light = BrandAnchor::top;
}

void readShape(Reading& r, LookEdit& e) {
    // Has to run before readAspect, which would take the "square" of "square corners" as a 1:1
    // format.
    if (r.found({"sharp corners", "square corners", "góc vuông", "vuông góc", "goc vuong", "không bo", "khong bo", "sharp"}))
        e.cornerRadius = 0;
    // Comes before the plain "rounded", which would otherwise claim the word and overwrite 6 with
    // 3.
    if (r.found({"very rounded", "extra rounded", "bo nhiều", "bo nhieu", "bo tròn nhiều", "pill"})) e.cornerRadius = 6;
    if (r.found({"rounded", "round", "bo tròn", "bo tron", "bo góc", "bo goc"})) e.cornerRadius = 3;
    if (r.found({"no padding", "không lề", "khong le", "edge to edge"})) e.padding = 0;
    if (r.found({"tight", "compact", "sát", "gọn", "lề hẹp", "le hep"})) e.padding = 3;
    if (r.found({"roomy", "spacious", "airy", "thoáng", "thoang", "lề rộng", "le rong", "rộng rãi"})) e.padding = 14;
    // The refusal goes first: its "window" is then used up and can't bring the macOS frame back
    // below.
    if (r.found({"no window", "no frame", "không khung", "khong khung", "không cửa sổ", "frameless"}))
        e.window = BrandWindow::none;
    // Before the bare "window" below, which would otherwise take "browser window" for the other frame.
    if (r.found({"browser window", "browser frame", "safari window", "chrome window", "cửa sổ trình duyệt",
                 "cua so trinh duyet", "browser", "trình duyệt", "trinh duyet", "khung trình duyệt", "safari", "chrome"}))
        e.window = BrandWindow::browser;
    if (r.found({"macos window", "mac window", "window", "cửa sổ", "cua so", "khung macos", "macos"}))
        e.window = BrandWindow::macOS;
}

void readSurface(Reading& r, LookEdit& e) {
    // Claims "border" together with "no"; the next line would otherwise switch the hairline on.
    if (r.found({"no border", "không viền", "khong vien"})) e.hairline = false;
    if (r.found({"hairline", "border", "outline", "viền", "vien"})) e.hairline = true;
    if (r.found({"no texture", "smooth", "trơn"})) e.texture = BrandTexture::none;
    if (r.found({"grain", "grainy", "noise", "film", "hạt", "nhiễu"})) e.texture = BrandTexture::grain;
    if (r.found({"halftone", "dots", "dotted", "chấm", "chấm bi"})) e.texture = BrandTexture::halftone;
    if (r.found({"fluted glass", "ribbed glass", "kính gợn", "kinh gon", "glass", "kính"})) e.texture = BrandTexture::flutedGlass;
}

// Sets the format from the name of a site or a ratio. Ratios can be matched as single words
// because tokens() keeps ":" and "." inside a word.
void readAspect(Reading& r, LookEdit& e) {
    struct Row {
        Phrases phrases;
        BrandAspect aspect;
    };
    const Row rows[] = {
        {{"x post", "twitter", "tweet"}, BrandAspect::xPost},
        {{"linkedin"}, BrandAspect::linkedIn},
        {{"open graph", "og image", "og"}, BrandAspect::openGraph},
        {{"product hunt", "producthunt"}, BrandAspect::productHunt},
        {{"instagram", "insta"}, BrandAspect::instagram},
        {{"dribbble"}, BrandAspect::dribbble},
        {{"16:9", "widescreen"}, BrandAspect::wide},
        {{"4:3"}, BrandAspect::classic},
        {{"1:1", "square", "vuông", "vuong"}, BrandAspect::square},
        {{"4:5", "portrait", "dọc"}, BrandAspect::portrait},
        {{"9:16", "story", "stories", "reel"}, BrandAspect::story},
        {{"1.91:1"}, BrandAspect::link},
        {{"natural size", "original size", "cỡ gốc", "co goc"}, BrandAspect::natural},
    };
    // No row ends the loop, so the last matching row wins: "instagram story" is first set to
    // instagram and ends as story.
    for (const Row& row : rows)
        if (r.found(row.phrases)) e.aspect = row.aspect;
}

// Centre is the one placement words can ask for; without them the field stays unset.
void readPlacement(Reading& r, LookEdit& e) {
    if (r.found({"centered", "centred", "ở giữa", "chính giữa"})) e.placement = BrandAnchor::center;
}

// Fields not passed in, such as the wallpaper, keep BrandBackground's defaults; nothing is carried
// over from the base look unless the caller passes it.
BrandBackground made(Kind kind, BrandColor color, BrandColor endColor, BrandColor accentColor, std::uint64_t seed) {
    BrandBackground b;
    b.kind = kind;
    b.color = color;
    b.endColor = endColor;
    b.accentColor = accentColor;
    b.seed = seed;
    return b;
}

// Looks for a scene, paper or the matching kind, and returns at the first hit. Unlike in
// readAspect the first matching row wins: "mountains at sunset" gives mountains. The later
// background words are then not read at all, so in "blue ocean" the colour has no effect.
std::optional<BrandBackground> sceneBackground(Reading& r, const BrandPreset& base, LookEdit& e) {
    struct Row {
        Phrases phrases;
        BrandWallpaper wallpaper;
    };
    const Row rows[] = {
        {{"sand dunes", "dunes", "desert", "đồi cát", "đụn cát", "sa mạc", "sa mac"}, BrandWallpaper::dunes},
        {{"northern lights", "aurora", "cực quang", "cuc quang"}, BrandWallpaper::aurora},
        {{"mountains", "mountain", "núi", "nui"}, BrandWallpaper::mountains},
        {{"ocean", "beach", "sea", "biển", "bien"}, BrandWallpaper::sea},
        {{"sunset", "sunrise", "hoàng hôn", "hoang hon", "bình minh", "binh minh"}, BrandWallpaper::sunset},
        {{"meadow", "field", "grass", "đồng cỏ", "dong co"}, BrandWallpaper::meadow},
        {{"hills", "hill", "đồi"}, BrandWallpaper::hills},
        {{"mist", "misty", "fog", "foggy", "sương", "suong mu"}, BrandWallpaper::mist},
    };
    const std::uint64_t seed = base.background.seed;
    for (const Row& row : rows)
        if (r.found(row.phrases)) {
            BrandBackground b = made(Kind::wallpaper, BrandBackground::defaultColor, BrandBackground::defaultEndColor,
                                     BrandBackground::defaultAccentColor, seed);
            b.wallpaper = row.wallpaper;
            return b;
        }
    if (r.found({"paper", "giấy", "giay"})) {
        // readSurface has already run, so an asked texture is respected: "smooth paper" has set
        // BrandTexture::none, which counts as a value here, and no grain is added.
        if (!e.texture) e.texture = BrandTexture::grain;
        return StudioLooks::paperBackground();
    }
    if (r.found({"matching", "match the image", "match", "hợp màu", "hop mau", "theo ảnh", "theo anh", "same colors"}))
        return made(Kind::matching, BrandBackground::defaultColor, BrandBackground::defaultEndColor,
                    BrandBackground::defaultAccentColor, seed);
    return std::nullopt;
}

// The phrases of several words (or of one word) of a list.
Phrases severalWords(const Phrases& phrases, bool several) {
    // Keeps the list's order. The views in the result point at the string literals of the tables,
    // so they outlive both lists.
    Phrases out;
    for (std::string_view phrase : phrases)
        if ((phrase.find(' ') != std::string_view::npos) == several) out.push_back(phrase);
    return out;
}

// What a mood stands for: first and second are its own colours, used when the prompt names none,
// while low and high are the lightness range given to a colour that is named.
struct MoodLook {
    Mood mood;
    BrandColor first, second;
    double low, high;
};

std::optional<MoodLook> readMood(Reading& r) {
    const std::pair<Phrases, MoodLook> rows[] = {
        {{"dark", "night", "tối", "toi", "đêm"}, {Mood::dark, rgb(0x10, 0x14, 0x2B), rgb(0x2E, 0x2A, 0x5C), 0.14, 0.28}},
        {{"light", "bright", "sáng"}, {Mood::light, rgb(0xF6, 0xF4, 0xF0), rgb(0xE6, 0xEA, 0xF2), 0.76, 0.86}},
        {{"warm", "ấm", "am ap", "ấm áp"}, {Mood::warm, rgb(0xFF, 0xC8, 0x82), rgb(0xF2, 0x7D, 0x72), 0.48, 0.68}},
        {{"cool", "cold", "lạnh", "mát"}, {Mood::cool, rgb(0xA1, 0xC4, 0xFD), rgb(0xC2, 0xE9, 0xFB), 0.48, 0.68}},
        {{"pastel"}, {Mood::pastel, rgb(0xF9, 0xD7, 0xE7), rgb(0xCD, 0xE7, 0xF7), 0.76, 0.86}},
        {{"vivid", "bold", "vibrant", "rực", "rực rỡ", "nổi bật"}, {Mood::vivid, rgb(0x6A, 0x5C, 0xFF), rgb(0xFF, 0x5C, 0xA8), 0.48, 0.68}},
        {{"minimal", "clean", "tối giản", "toi gian"}, {Mood::minimal, rgb(0xF4, 0xF4, 0xF2), rgb(0xEC, 0xEC, 0xEA), 0.48, 0.68}},
    };
    // Every row's phrases of several words go first: read row by row, "tối" of the dark row would
    // use up the first word of "tối giản" and a minimal look would read as dark. Row order still
    // decides the mood.
    bool matched[std::size(rows)] = {};
    for (std::size_t i = 0; i < std::size(rows); ++i) matched[i] = r.found(severalWords(rows[i].first, true));
    // found() stands to the left of || so that it runs even for a row already matched and its
    // single words are used up as well.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        matched[i] = r.found(severalWords(rows[i].first, false)) || matched[i];
    // The last matching row decides: "dark and vivid" takes the colours and range of vivid.
    std::optional<MoodLook> mood;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (matched[i]) mood = rows[i].second;
    return mood;
}

// Returns the named colours in the order of the prompt, hex values and names mixed. A name row
// adds one colour however often its words occur.
std::vector<BrandColor> readColors(Reading& r) {
    std::vector<std::pair<std::size_t, BrandColor>> found = r.hexColors();
    // The rows that pair "xanh" with a second word stand before the blue row, whose bare "xanh"
    // would claim the first word and turn "xanh lá" from green into blue.
    const std::pair<Phrases, BrandColor> names[] = {
        {{"navy", "xanh đậm", "xanh navy"}, rgb(0x1B, 0x2A, 0x5C)},
        {{"teal", "turquoise", "xanh ngọc", "xanh ngoc"}, rgb(0x2B, 0xB3, 0xA6)},
        {{"green", "xanh lá", "xanh la", "lục"}, rgb(0x4C, 0xAF, 0x6E)},
        {{"blue", "xanh dương", "xanh duong", "xanh", "lam"}, rgb(0x3D, 0x7B, 0xF0)},
        {{"purple", "violet", "tím"}, rgb(0x7B, 0x5C, 0xF0)},
        {{"pink", "hồng", "hong"}, rgb(0xF0, 0x6C, 0xA8)},
        {{"red", "đỏ"}, rgb(0xE5, 0x48, 0x4D)},
        {{"orange", "cam"}, rgb(0xF5, 0x89, 0x3A)},
        {{"yellow", "gold", "vàng"}, rgb(0xF5, 0xC5, 0x42)},
        {{"brown", "nâu", "nau"}, rgb(0x8A, 0x5A, 0x3C)},
        {{"black", "đen"}, rgb(0x11, 0x11, 0x11)},
        {{"white", "trắng", "trang"}, rgb(0xFF, 0xFF, 0xFF)},
        {{"gray", "grey", "xám", "xam"}, rgb(0x8E, 0x8E, 0x93)},
    };
    for (const auto& [phrases, color] : names)
        if (auto at = r.match(phrases)) found.emplace_back(*at, color);
    // Colours were found in table order, so they are put back by their place: for "pink to blue",
    // blue is found first at 2 and pink then at 0, and the gradient still starts with pink.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BrandColor> colors;
    for (const auto& entry : found) colors.push_back(entry.second);
    return colors;
}

// More than one can be set: "mesh gradient" sets both mesh and gradient, because the phrase "mesh"
// claims its word first and leaves "gradient" free.
struct KindWords {
    bool mesh = false, solid = false, gradient = false;
};

// Needs at least one colour, since c[0] is read unchecked. A single colour is spread over the
// lightness range; two or more are used as they were named and the range is ignored, except for a
// solid. Only a mesh takes the caller's seed.
BrandBackground colorBackground(const std::vector<BrandColor>& c, const KindWords& kinds, double low, double high,
                                std::uint64_t seed) {
    const BrandColor end = BrandBackground::defaultEndColor, accent = BrandBackground::defaultAccentColor;
    // A solid takes the first colour at the middle of the range: 0.58 for the default 0.48 to
    // 0.68, 0.21 for the dark mood's 0.14 to 0.28.
    if (kinds.solid) return made(Kind::solid, c[0].withLightness((low + high) / 2), end, accent, 1);
    if (c.size() == 1) {
        const BrandColor c1 = c[0].withLightness(high), c2 = c[0].withLightness(low);
        if (kinds.mesh) return made(Kind::mesh, c1, c2, c1.shiftedHue(0.08), seed);
        return made(Kind::gradient, c1, c2, accent, 1);
    }
    if (kinds.mesh) return made(Kind::mesh, c[0], c[1], c.size() > 2 ? c[2] : c[0].shiftedHue(0.08), seed);
    return made(Kind::gradient, c[0], c[1], accent, 1);
}

// A mood without named colours uses its own pair. Pastel becomes a mesh even if a gradient was
// asked for, with a third colour of its own; only a solid goes before that.
BrandBackground moodBackground(const MoodLook& m, const KindWords& kinds, std::uint64_t seed) {
    const BrandColor end = BrandBackground::defaultEndColor, accent = BrandBackground::defaultAccentColor;
    if (kinds.solid) return made(Kind::solid, m.first, end, accent, 1);
    if (m.mood == Mood::pastel || kinds.mesh) {
        const BrandColor third = m.mood == Mood::pastel ? rgb(0xE5, 0xDD, 0xF7) : m.first.shiftedHue(0.08);
        return made(Kind::mesh, m.first, m.second, third, seed);
    }
    return made(Kind::gradient, m.first, m.second, accent, 1);
}

// A kind word alone changes just the kind, so the base's colours, seed and angle live on. With no
// kind word the result is empty and the look keeps its background.
std::optional<BrandBackground> kindBackground(const KindWords& kinds, const BrandPreset& base) {
    if (!kinds.mesh && !kinds.solid && !kinds.gradient) return std::nullopt;
    BrandBackground b = base.background;
    // Mesh is tested before gradient because "mesh gradient" sets both.
    b.kind = kinds.mesh ? Kind::mesh : kinds.gradient ? Kind::gradient : Kind::solid;
    return b;
}

std::optional<BrandBackground> readBackground(Reading& r, const BrandPreset& base, LookEdit& e) {
    if (auto scene = sceneBackground(r, base, e)) return scene;
    KindWords kinds;
    kinds.mesh = r.found({"mesh", "mesh gradient", "loang"});
    kinds.solid = r.found({"solid", "plain", "màu trơn", "đơn sắc", "don sac", "một màu"});
    kinds.gradient = r.found({"gradient", "chuyển màu", "chuyen mau"});
    const std::vector<BrandColor> colors = readColors(r);
    const std::optional<MoodLook> mood = readMood(r);
    const std::uint64_t seed = base.background.seed;
    // Named colours go before the mood, which then only supplies the lightness: "dark blue" is
    // blue from 0.28 down to 0.14, not the dark mood's own pair.
    if (!colors.empty())
        return colorBackground(colors, kinds, mood ? mood->low : 0.48, mood ? mood->high : 0.68, seed);
    if (mood) return moodBackground(*mood, kinds, seed);
    return kindBackground(kinds, base);
}

} // namespace

// A prompt without a known word, an empty one included, gives an edit with no field set.
LookEdit edit(std::string_view prompt, const BrandPreset& base) {
    Reading reading(prompt);
    LookEdit e;
    readShadowAndLight(reading, base, e);
    readShape(reading, e);
    readSurface(reading, e);
    readAspect(reading, e);
    readPlacement(reading, e);
    // Comes last because the scene check looks at e.texture, and because the readers above must
    // first claim words such as "light" that would count as a mood here.
    e.background = readBackground(reading, base, e);
    return e;
}

} // namespace orvane::LookPrompt
