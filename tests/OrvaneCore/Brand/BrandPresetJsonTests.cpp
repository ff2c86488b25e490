#include "OrvaneCore/Brand/BrandPresets.h"
#include "OrvaneCore/Brand/StudioLooks.h"
#include "OrvaneCore/Support/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvane {
namespace {

std::string golden(const std::string& name) {
    std::ifstream in(std::filesystem::path(ORVANE_GOLDEN_DIR) / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const char* const id = "6F9619FF-8B86-4011-B42D-00C04FC964FF";

// One stored preset object read alone: the look the studio keeps is read this way, unclamped.
BrandPreset one(const std::string& members) {
    std::optional<BrandPreset> p = StudioLooks::decode("{\"id\":\"" + std::string(id) + "\"" + members + "}");
    EXPECT_TRUE(p) << members;
    return p.value_or(BrandPreset{});
}

TEST(BrandPresetJson, ALegacyKitReadsLenientlyAndWritesBackSortedWithoutTheOldFrameFlag) {
    // The stored kit of an older version: "windowFrame" instead of "window", a padding out of
    // range, an id twice in two letter cases, a member nobody knows, a colour without alpha, a
    // negative seed, the unknown aspect "wide" and the largest seed there is.
    const BrandPresets::Decoded decoded = BrandPresets::decode(golden("brand-kit-legacy.json"));
    EXPECT_FALSE(decoded.unreadable);
    ASSERT_EQ(decoded.presets.size(), 2u);
    const BrandPreset& launch = decoded.presets[0];
    EXPECT_EQ(launch.name, "Launch");
    EXPECT_EQ(launch.window, BrandWindow::macOS);
    EXPECT_EQ(launch.padding, 30);
    EXPECT_EQ(launch.background.color, BrandColor::defaultColor);
    EXPECT_EQ(launch.background.accentColor, (BrandColor{0.2, 0.4, 0.6, 0.5}));
    EXPECT_EQ(launch.background.seed, 1u);
    EXPECT_EQ(decoded.presets[1].aspect, BrandAspect::natural);
    EXPECT_EQ(decoded.presets[1].window, BrandWindow::browser);
    EXPECT_EQ(decoded.presets[1].background.seed, 18446744073709551615ull);

    const std::string written = BrandPresets::encode(decoded.presets);
    EXPECT_EQ(written, golden("brand-kit-legacy-reencoded.json"));
    EXPECT_EQ(written.find("windowFrame"), std::string::npos);
    EXPECT_EQ(BrandPresets::decode(written).presets, decoded.presets);
}

TEST(BrandPresetJson, ListsThatCannotBeReadAreEmptyAndSaySo) {
    struct Case {
        std::string text;
        bool unreadable;
    } cases[] = {
        {"", false},
        {"[]", false},
        {"null", true},
        {"{}", true},
        {"not json", true},
        {"[{\"id\":\"" + std::string(id) + "\"},{\"name\":\"no id\"}]", true},
        {"[{\"id\":\"not-a-uuid\"}]", true},
        {"[{\"id\":null}]", true},
        {"[42]", true},
    };
    for (const Case& c : cases) {
        const BrandPresets::Decoded decoded = BrandPresets::decode(c.text);
        EXPECT_TRUE(decoded.presets.empty()) << c.text;
        EXPECT_EQ(decoded.unreadable, c.unreadable) << c.text;
    }
}

TEST(BrandPresetJson, EachMemberFallsBackOnItsOwn) {
    BrandPreset framed = BrandPreset{};
    framed.id = *Uuid::parse(id);
    framed.window = BrandWindow::macOS;
    EXPECT_EQ(one(",\"windowFrame\":true"), framed);
    EXPECT_EQ(one(",\"window\":\"browser\",\"windowFrame\":false").window, BrandWindow::browser);
    EXPECT_EQ(one(",\"window\":\"tabs\",\"windowFrame\":true").window, BrandWindow::macOS);
    EXPECT_EQ(one(",\"window\":7").window, BrandWindow::none);
    EXPECT_EQ(one(",\"aspect\":\"16:9\"").aspect, BrandAspect::wide);
    EXPECT_EQ(one(",\"aspect\":\"wide\"").aspect, BrandAspect::natural);
    EXPECT_EQ(one(",\"padding\":\"12\",\"shadow\":null,\"hairline\":1,\"name\":false"), (BrandPreset{framed.id}));
    EXPECT_EQ(one(",\"background\":[1,2]").background, BrandBackground{});
    for (const char* seed : {"-1", "1.5", "1e30", "\"7\""})
        EXPECT_EQ(one(",\"background\":{\"seed\":" + std::string(seed) + "}").background.seed, 1u) << seed;
    EXPECT_EQ(one(",\"background\":{\"seed\":0}").background.seed, 0u);
    // A colour counts only whole: one component that is no number loses the colour, not the rest.
    const BrandPreset partly = one(",\"background\":{\"kind\":\"solid\",\"color\":{\"red\":1,\"green\":1,\"blue\":\"1\","
                                   "\"alpha\":1},\"angle\":10}");
    EXPECT_EQ(partly.background.color, BrandColor::defaultColor);
    EXPECT_EQ(partly.background.kind, BrandBackground::Kind::solid);
    EXPECT_EQ(partly.background.angle, 10);
}

TEST(BrandPresetJson, AListIsSanitizedAndAPresetReadAloneIsNot) {
    const std::string object = "{\"id\":\"" + std::string(id) + "\",\"padding\":45}";
    EXPECT_EQ(BrandPresets::decode("[" + object + "]").presets.at(0).padding, 30);
    // The studio's own look sanitizes too; the object form underneath does not clamp (a preset
    // written unclamped reads back unclamped before that step).
    EXPECT_EQ(StudioLooks::decode(object)->padding, 30);
}

TEST(BrandPresetJson, WritingAndReadingGivesTheSameValuesBitForBit) {
    BrandPreset p = BrandPreset::named("Ünïcode \"quoted\"\n");
    p.padding = 0.1 + 0.2; // 0.30000000000000004
    p.cornerRadius = 1.0 / 3;
    p.shadow = 5e-324; // the smallest double
    p.background.angle = -1e-300;
    p.background.color = {0.123456789012345678, 1.0 / 7, 2.0 / 3, 0.999999999999};
    p.background.seed = 0x8000000000000001ull;
    p.background.imagePath = "/tmp/ảnh.png";
    p.logoPath = "/tmp/logo.png";
    p.watermark = "\u00A9 2025";
    const std::vector<BrandPreset> list = {p, BrandPreset::named("")};
    const std::string text = BrandPresets::encode(list);
    EXPECT_EQ(BrandPresets::decode(text).presets, list);
    EXPECT_EQ(StudioLooks::decode(StudioLooks::encode(p)), p);

    // Paths appear only when set; a preset begins and ends with the members of its sorted keys.
    const std::string bare = StudioLooks::encode(BrandPreset::named("Bare"));
    EXPECT_EQ(bare.find("logoPath"), std::string::npos);
    EXPECT_EQ(bare.find("imagePath"), std::string::npos);
    EXPECT_EQ(bare.rfind("{\"aspect\":\"natural\",\"autoBalance\":false,\"background\":{\"accentColor\":{\"alpha\":", 0), 0u);
    EXPECT_NE(bare.find("\"watermark\":\"\",\"window\":\"none\"}"), std::string::npos);
    EXPECT_EQ(BrandPresets::encode({}), "[]");
}

// A path names its file by bytes that need not be UTF-8; the texts are shown, and what cannot be
// shown is kept as the U+FFFD shown in its place.
TEST(BrandPresetJson, PathsComeBackByteForByteAndTextsComeBackWellFormed) {
    const struct {
        std::string bytes;
        std::string readable; // what "logoPath" holds for an older version
    } cases[] = {
        {"/tmp/logo.png", "/tmp/logo.png"},
        {"/tmp/ảnh.png", "/tmp/ảnh.png"},
        {"/tmp/logo\xff.png", "/tmp/logo\uFFFD.png"},
        {"/tmp/\xc3(\xe2\x82.png", "/tmp/\uFFFD(\uFFFD.png"},
    };
    for (const auto& c : cases) {
        BrandPreset p = BrandPreset::named("Kit");
        p.logoPath = c.bytes;
        p.background.imagePath = c.bytes;
        const std::string text = BrandPresets::encode({p});
        const auto stored = json::parse(text);
        ASSERT_TRUE(stored) << c.bytes;
        EXPECT_EQ((*stored)[0]["logoPath"], c.readable);
        EXPECT_EQ((*stored)[0].contains("logoPathBytes"), c.bytes != c.readable);
        const auto read = BrandPresets::decode(text).presets;
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].logoPath, c.bytes);
        EXPECT_EQ(read[0].background.imagePath, c.bytes);
        EXPECT_EQ(StudioLooks::decode(StudioLooks::encode(p))->logoPath, c.bytes);
    }
    // Bytes that do not decode leave the readable form.
    EXPECT_EQ(one(",\"logoPath\":\"/a.png\",\"logoPathBytes\":\"not base64!\"").logoPath, "/a.png");

    BrandPreset p = BrandPreset::named("Caf\xe9");
    p.watermark = "\xa9 2025";
    const auto read = BrandPresets::decode(BrandPresets::encode({p})).presets;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "Caf\uFFFD");
    EXPECT_EQ(read[0].watermark, "\uFFFD 2025");
}

TEST(StudioLooks, TheEditorsLookText) {
    EXPECT_EQ(StudioLooks::encode(std::nullopt), "");
    EXPECT_EQ(StudioLooks::decode(""), std::nullopt);
    EXPECT_EQ(StudioLooks::decode("[]"), std::nullopt);
    EXPECT_EQ(StudioLooks::decode("{\"name\":\"no id\"}"), std::nullopt);
    BrandPreset broken = BrandPreset::named("x");
    broken.shadow = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(StudioLooks::encode(broken), "");
    const BrandPreset look = BrandPreset::named("Editor").sanitized();
    EXPECT_EQ(StudioLooks::decode(StudioLooks::encode(look)), look);
}

} // namespace
} // namespace orvane
