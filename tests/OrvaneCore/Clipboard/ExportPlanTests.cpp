/*
 * Checks how an image is prepared for the application it is dropped on. The application's
 * identifier gives a destination; destination, file size and pixel size then give a plan with
 * format, size cap and metadata removal, and the shield adds the areas to be covered. An empty
 * result means there is no plan for that combination. The last test runs through the combined
 * decision, so a changed cap or quality in the conversion rules shows up there as well.
 */
#include "OrvaneCore/Clipboard/ExportPlan.h"
#include "OrvaneCore/Privacy/SecretShield.h"

#include <gtest/gtest.h>

using namespace orvane;
using Format = ExportPlan::Format;

TEST(DropDestination, SortsAppsByExactIdentifier) {
    EXPECT_EQ(dropDestination(std::nullopt), DropDestination::original);
    EXPECT_EQ(dropDestination(""), DropDestination::original);
    EXPECT_EQ(dropDestination("com.apple.finder"), DropDestination::original);
    EXPECT_EQ(dropDestination("com.apple.dock"), DropDestination::original);
    EXPECT_EQ(dropDestination("com.vng.zalo"), DropDestination::chat);
    EXPECT_EQ(dropDestination("com.openai.chat"), DropDestination::assistant);
    EXPECT_EQ(dropDestination("com.figma.Desktop"), DropDestination::design);
    // The comparison respects case: with a small d this is an unknown identifier, and unknown ones
    // fall back to the original, as missing and empty ones do.
    EXPECT_EQ(dropDestination("com.figma.desktop"), DropDestination::original);
    EXPECT_EQ(fromRaw<DropDestination>("assistant"), DropDestination::assistant);
}

TEST(DropDestination, LinuxBuildsGoByTheirDesktopEntryIDs) {
    // The distribution's or vendor's package, then the Flatpak, as the front application names them.
    const std::vector<std::pair<std::string, DropDestination>> apps{
        {"slack", DropDestination::chat},
        {"com.slack.Slack", DropDestination::chat},
        {"com.discordapp.Discord", DropDestination::chat},
        {"signal-desktop", DropDestination::chat},
        {"org.signal.Signal", DropDestination::chat},
        {"element-desktop", DropDestination::chat},
        {"im.riot.Riot", DropDestination::chat},
        {"teams-for-linux", DropDestination::chat},
        {"thunderbird", DropDestination::chat},
        {"org.mozilla.Thunderbird", DropDestination::chat},
        {"org.gnome.Evolution", DropDestination::chat},
        {"claude-desktop", DropDestination::assistant},
        {"com.jeffser.Alpaca", DropDestination::assistant},
        {"org.gnome.Nautilus", DropDestination::original},
        {"org.keepassxc.KeePassXC", DropDestination::original},
        {"Slack", DropDestination::original},
    };
    for (const auto& [id, destination] : apps) EXPECT_EQ(dropDestination(id), destination) << id;
}

TEST(ExportPlan, ConversionCapsAndChoosesTheFormat) {
    using P = std::pair<double, double>;
    auto chat = [](int64_t bytes, std::optional<P> size) {
        return ExportPlan::conversionPlan(DropDestination::chat, false, bytes, size);
    };
    EXPECT_EQ(chat(100, P{2400, 1200})->maxPixelSize, std::nullopt);
    // The cap applies to the longer side and is set only when that side exceeds it: 2400 passes
    // untouched, 2401 is scaled down to 2400.
    EXPECT_EQ(chat(100, P{2401, 100})->maxPixelSize, 2400);
    // These bytes lie above the 1,500,000 limit checked below, yet PNG stays, because the image is
    // also scaled down. Halving both sides leaves a quarter of the pixels, which at the same
    // density is about 750,000 bytes.
    auto halved = chat(3'000'000, P{4800, 2400});
    EXPECT_EQ(halved->format, Format::png());
    EXPECT_EQ(halved->maxPixelSize, 2400);
    EXPECT_TRUE(halved->stripsMetadata);
    // With no pixel size there is nothing to cap, and the byte count alone decides. The limit
    // itself still gives PNG; one byte more gives JPEG.
    EXPECT_EQ(chat(1'500'000, std::nullopt)->format, Format::png());
    EXPECT_EQ(chat(1'500'001, std::nullopt)->format, Format::jpeg(0.9));
    auto assistant = [](std::optional<P> size) {
        // The huge byte count is deliberate in its effect: for this destination it does not lead
        // to JPEG, and only the longer side matters, with a cap of 1568.
        return ExportPlan::conversionPlan(DropDestination::assistant, false, 99'000'000, size);
    };
    EXPECT_EQ(assistant(P{1568, 10})->maxPixelSize, std::nullopt);
    EXPECT_EQ(assistant(P{10, 1569})->maxPixelSize, 1568);
    EXPECT_EQ(assistant(P{10, 1569})->format, Format::png());
    // With true as the second argument no destination gets a plan, whatever the image.
    for (auto d : {DropDestination::chat, DropDestination::assistant, DropDestination::design, DropDestination::original})
        EXPECT_FALSE(ExportPlan::conversionPlan(d, true, 1, std::nullopt));
    EXPECT_FALSE(ExportPlan::conversionPlan(DropDestination::design, false, 1, std::nullopt));
}

TEST(ExportPlan, ValueSemantics) {
    ExportPlan a{Format::png(), std::nullopt, true, {{0, 0, 0.1, 0.1}, {0.5, 0.5, 0.1, 0.1}}};
    ExportPlan b = a;
    // The areas are the same, only swapped. Plans compare them in order, so the two are unequal.
    std::swap(b.redactions[0], b.redactions[1]);
    EXPECT_NE(a, b);
    EXPECT_EQ(Format::jpeg(0.95), Format::jpeg(0.95));
    EXPECT_NE(Format::jpeg(0.95), Format::jpeg(0.9));
    // Negative and positive zero compare equal although their bits differ, so equal plans need a
    // hash that does not depend on the raw bits.
    EXPECT_EQ(std::hash<ExportPlan>{}(ExportPlan{Format::jpeg(-0.0), std::nullopt, false, {}}), std::hash<ExportPlan>{}(ExportPlan{Format::jpeg(0.0), std::nullopt, false, {}}));
    EXPECT_EQ((ExportPlan{Format::jpeg(0.95), std::nullopt, false, {}}).fileExtension(), "jpg");
    EXPECT_EQ((ExportPlan{Format::png(), std::nullopt, false, {}}).fileExtension(), "png");
}

TEST(SecretShieldExport, PlansForShieldedDestinations) {
    using Image = SecretShield::Image;
    const std::vector<Rect> one{{0.1, 0.1, 0.2, 0.05}};
    auto plan = SecretShield::exportPlan(DropDestination::assistant, Image{LanternKind::image, 1, {{3000, 2000}}, "png"},
                                         true, one, false);
    ASSERT_TRUE(plan);
    // The longer side of 3000 exceeds the assistant cap of 1568, so the plan scales, and the areas
    // go into it unchanged.
    EXPECT_EQ(*plan, (ExportPlan{Format::png(), 1568, true, one}));

    plan = SecretShield::exportPlan(DropDestination::chat, Image{LanternKind::image, 2'000'000, {{2400, 1600}}, "png"}, true,
                                    {}, false);
    // At 2400 the image just fits the chat cap and is not scaled, so its 2,000,000 bytes exceed
    // the PNG limit and JPEG is chosen.
    EXPECT_EQ(*plan, (ExportPlan{Format::jpeg(0.9), std::nullopt, true, {}}));

    plan = SecretShield::exportPlan(DropDestination::chat, Image{LanternKind::image, 5'000'000, {{4800, 2400}}, "png"}, true,
                                    {}, false);
    EXPECT_EQ(*plan, (ExportPlan{Format::png(), 2400, true, {}}));

    const Image jpg{LanternKind::image, 10, std::nullopt, "JPG"};
    // The last argument, when true, rules out a plan even though there is an area to cover.
    EXPECT_FALSE(SecretShield::exportPlan(DropDestination::chat, jpg, true, one, true));
    EXPECT_FALSE(SecretShield::exportPlan(DropDestination::chat, Image{LanternKind::video, 10, std::nullopt, "mov"}, true,
                                          one, false));
    EXPECT_FALSE(SecretShield::exportPlan(DropDestination::design, jpg, true, one, false));
    // With the third argument false there is no conversion, and the plan exists only because of
    // the area to cover. It keeps the format of the source, reading "JPG" regardless of case, with
    // the higher quality of 0.95 and no size cap.
    EXPECT_EQ(SecretShield::exportPlan(DropDestination::chat, jpg, false, one, false),
              (ExportPlan{Format::jpeg(0.95), std::nullopt, true, one}));
    EXPECT_EQ(SecretShield::exportPlan(DropDestination::assistant, Image{LanternKind::image, 10, std::nullopt, "png"}, false,
                                       one, false)->format,
              Format::png());
    // Neither conversion nor areas to cover: nothing would change, so there is no plan.
    EXPECT_FALSE(SecretShield::exportPlan(DropDestination::chat, jpg, false, {}, false));
    // Areas alone are not enough; the destination must also be a shielded one, which the original
    // is not.
    EXPECT_FALSE(SecretShield::exportPlan(DropDestination::original, jpg, false, one, false));
    EXPECT_TRUE(SecretShield::isShielded(DropDestination::chat));
    EXPECT_FALSE(SecretShield::isShielded(DropDestination::design));
}
