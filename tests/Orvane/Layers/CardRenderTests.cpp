// Every card state drawn offscreen and compared with goldens the tests drew from our own code.
#include "LayerKit/Render/LayerRenderer.h"
#include "CardPictures.h"
#include "Orvane/Layers/BasketTagLayer.h"
#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Layers/LanternLayer.h"
#include "Orvane/Layers/SystemFonts.h"
#include "OrvaneCore/Layers/CodeText.h"
#include "OrvaneCore/Layers/GlowPolicy.h"
#include "OrvaneSystem/GuiApplication.h"
#include "OrvaneSystem/Imaging/VeilRenderer.h"
#include "Support/FakeMotionPreferences.h"
#include "Support/GoldenImage.h"
#include "Support/ManualMediaClock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// The build has to define both directories as macros: goldens are read from the first, and
// pictures that fail to match are left in the second.
const QString goldens = ORVANE_LAYER_GOLDEN_DIR;
const QString failures = ORVANE_FAILED_RENDERS;
// Layers and renderer get the same scale, so text and pictures are drawn at the density they are
// shown at. The golden names end in "@2x" for it, so another value needs another set of goldens.
constexpr double scale = 2;

class CardRenders : public ::testing::Test {
protected:
    // Qt needs a running GUI application before fonts can be used, and the cards draw text.
    void SetUp() override { ensureGuiApplication(); }

    // The size given here also decides the size of the golden, since `matches` renders exactly the
    // root's bounds. The opaque colour gives translucent parts of a card something fixed to blend
    // with.
    std::shared_ptr<layerkit::Layer> backdrop(QSizeF size, bool dark) {
        auto root = layerkit::Layer::make();
        root->setFrame({QPointF(), size});
        root->setBackgroundColor(dark ? QColor(28, 30, 44) : QColor(214, 220, 232));
        return root;
    }

    ::testing::AssertionResult matches(const layerkit::Layer& root, const QString& name) {
        layerkit::LayerRenderer renderer;
        // The layers are drawn as they stand at the manual clock's present time, so an animation
        // shows the same moment in every run.
        return matchesGolden(renderer.renderImage(root, root.bounds().size().toSize(), scale, time_.clock().now()),
                             goldens, name, failures);
    }

    // Cards hang side by side from a wire 24 points below the top.
    template <class Card> void hang(layerkit::Layer& root, const std::shared_ptr<Card>& card, double& x) {
        // `x` is the left edge of the next card, while the position is that of its anchor, taken
        // to be the top centre. A card 195 wide at x = 24 is placed at 121.5, and the next one
        // starts at 24 + 195 + 36 = 255.
        card->setPosition({x + card->bounds().width() / 2, 24});
        root.addSublayer(card);
        x += card->bounds().width() + 36;
    }

    // The tag at rest, hovered and fully pulled.
    std::shared_ptr<layerkit::Layer> basketTags(bool dark) {
        const auto root = backdrop({3 * 150.0, 70}, dark);
        double x = 20;
        // State 0 leaves the tag alone, 1 only hovers it and 2 only pulls it, so each tag differs
        // from the resting one in a single way.
        for (int state = 0; state < 3; ++state) {
            const auto tag = BasketTagLayer::make();
            tag->applyTheme(dark, scale);
            tag->setCount(12);
            tag->setHovered(state == 1);
            tag->setPullProgress(state == 2 ? 1 : 0);
            tag->updateColors();
            hang(*root, tag, x);
        }
        return root;
    }

    // Tests move this clock by hand. Googletest builds a new fixture for each test, so time
    // advanced in one doesn't reach the next.
    ManualAnimationTime time_;
    SharedMotionPreferences motion_;
};

std::shared_ptr<LanternLayer> lantern(const LanternVisual& visual, bool dark = true) {
    return LanternLayer::make(visual, metrics, dark, std::nullopt, scale);
}

// The uuid must be well formed, because `lanternVisual` dereferences the parsed result without
// checking it.
LanternVisual picture(const std::string& uuid, Glow glow = GlowPolicy::glow(0, false)) {
    return lanternVisual(LanternKind::image, uuid, screenshotPicture(), glow);
}

} // namespace

// One row per theme, each lantern differing from the first in the state under test. The ids are
// written out rather than generated, so nothing that depends on an id can change between runs.
TEST_F(CardRenders, LanternsLitDimmedPinnedSelectedAndVeiled) {
    for (bool dark : {true, false}) {
        const auto root = backdrop({7 * 172.0, 200}, dark);
        double x = 24;
        hang(*root, lantern(picture("00000000-0000-4000-8000-000000000001"), dark), x);
        hang(*root, lantern(picture("00000000-0000-4000-8000-000000000002", GlowPolicy::glow(4, false)), dark), x);
        LanternVisual missed = picture("00000000-0000-4000-8000-000000000003");
        missed.highlight = LanternHighlight::miss;
        hang(*root, lantern(missed, dark), x);
        // Pinning is set in two places: the glow passed here and the `pinnedAt` date below.
        // Neither sets the other in this code.
        LanternVisual pinned = picture("00000000-0000-4000-8000-000000000004", GlowPolicy::pinned);
        pinned.lantern.pinnedAt = Date(1);
        hang(*root, lantern(pinned, dark), x);
        LanternVisual selected = picture("00000000-0000-4000-8000-000000000005");
        selected.isSelected = true;
        hang(*root, lantern(selected, dark), x);
        LanternVisual veiled = picture("00000000-0000-4000-8000-000000000006");
        // The veil gets its own shrunken picture, made from a second, identical screenshot because
        // the first was moved into the visual.
        veiled.applyVeil(VeilLevel::veiled, VeilRenderer::downsample(screenshotPicture(), 12));
        hang(*root, lantern(veiled, dark), x);
        LanternVisual sealed = picture("00000000-0000-4000-8000-000000000007");
        sealed.extraAction = "Copy Text";
        sealed.applyVeil(VeilLevel::sealed, VeilRenderer::downsample(screenshotPicture(), 12));
        hang(*root, lantern(sealed, dark), x);
        // EXPECT rather than ASSERT lets the light row be compared even when the dark one fails.
        EXPECT_TRUE(matches(*root, dark ? "lanterns-dark@2x" : "lanterns-light@2x"));
    }
}

TEST_F(CardRenders, RecordingsFilesVoiceNotesAndHoverPills) {
    const auto root = backdrop({5 * 190.0, 200}, true);
    double x = 24;
    LanternVisual hour = lanternVisual(LanternKind::video, "00000000-0000-4000-8000-000000000011", recordingPicture(),
                                       GlowPolicy::glow(1, false));
    hour.duration = 3600;
    hang(*root, lantern(hour), x);
    // The copy keeps the recording's picture and glow but gets an id of its own, so the two cards
    // on the root aren't the same lantern. Clearing the duration gives the case where the length
    // isn't known.
    LanternVisual unknown = hour;
    unknown.lantern.id = LanternID{*Uuid::parse("00000000-0000-4000-8000-000000000012")};
    unknown.duration.reset();
    unknown.hasVoiceNote = true;
    hang(*root, lantern(unknown), x);
    // For a file, `lanternVisual` leaves `aspect` at its default instead of taking 120 / 150 = 0.8
    // from the thumbnail.
    LanternVisual file = lanternVisual(LanternKind::file, "00000000-0000-4000-8000-000000000013",
                                       screenshotPicture(120, 150, QColor(200, 60, 60)), GlowPolicy::glow(2, false));
    hang(*root, lantern(file), x);
    LanternVisual recording = picture("00000000-0000-4000-8000-000000000014");
    recording.isRecordingNote = true;
    hang(*root, lantern(recording), x);
    LanternVisual hovered = picture("00000000-0000-4000-8000-000000000015");
    hovered.extraAction = "Copy Text";
    const auto withPills = lantern(hovered);
    // Hover is set on the layer, not on the visual, and must come before the clock is advanced:
    // the spring would otherwise be drawn at its first moment.
    withPills->setHovered(true);
    withPills->applyHover();
    hang(*root, withPills, x);
    time_.clock().advance(1); // the hover spring has settled
    EXPECT_TRUE(matches(*root, "lantern-kinds@2x"));
}

TEST_F(CardRenders, ClusterStacksOfTwoAndThree) {
    for (bool dark : {true, false}) {
        const auto root = backdrop({2 * 190.0, 190}, dark);
        double x = 30;
        for (int count : {2, 3}) {
            // The prefix holds 11 of the last group's 12 digits, so `count` has to stay a single
            // digit for the uuid to parse.
            const auto top = lantern(picture("00000000-0000-4000-8000-00000000002" + std::to_string(count)), dark);
            // Only the top lantern is added to the root; the stack behind it has to come from this
            // role.
            top->setClusterRole(LanternLayer::ClusterRole::top(count));
            hang(*root, top, x);
        }
        EXPECT_TRUE(matches(*root, dark ? "lantern-clusters-dark@2x" : "lantern-clusters-light@2x"));
    }
}

TEST_F(CardRenders, CopiedTextsOfEveryKind) {
    std::string code;
    for (int i = 1; i <= 13; ++i)
        code += "    let value" + std::to_string(i) + " = compute(\"step\", " + std::to_string(i) + ")\n";
    // The order matters: the index of a text also picks its glow below, so moving an entry changes
    // the goldens. Ages are counted back from the same moment `cardContext` uses as now, so 7200
    // reads as two hours and 90000 as more than a day.
    const ClipText texts[] = {
        copiedText("Groceries\n\nMilk, eggs, two loaves of bread and the good coffee from the corner shop.",
                   ClipTextKind::text, 30, "org.gnome.TextEditor"),
        copiedText("https://www.example.com/articles/2024/lanterns-on-a-wire", ClipTextKind::link, 180),
        copiedText("#3A7BD5", ClipTextKind::color, 7200),
        copiedText("#E0457B80", ClipTextKind::color, 90000),
        copiedText(code, ClipTextKind::text, 45),
        copiedText("# Release notes\n- **Faster** strip\n- [x] Fixed `crash` on wake\n> Thanks to all testers",
                   ClipTextKind::text, 600),
    };
    for (bool dark : {true, false}) {
        // Each card takes 195 + 36 = 231 points. Six starting at 24 end at 24 + 5 × 231 + 195 =
        // 1374, which leaves 24 free at the right of 1398.
        const auto root = backdrop({6 * 231.0 + 12, 160}, dark);
        double x = 24;
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            const Glow glow = GlowPolicy::glow(std::int64_t(i), false);
            hang(*root, ClipCardLayer::make(texts[i], metrics, {dark}, std::nullopt, glow.brightness, glow.warmth, scale,
                                            cardContext()),
                 x);
        }
        EXPECT_TRUE(matches(*root, dark ? "clip-cards-dark@2x" : "clip-cards-light@2x"));
    }
}

TEST_F(CardRenders, CopiedTextsPinnedSelectedVeiledAndSealed) {
    const auto root = backdrop({4 * 231.0 + 12, 160}, true);
    double x = 24;
    // The note is itself pinned, so the selected and sealed cards made from it are pinned as well;
    // only the veiled colour card is not.
    const ClipText note = copiedText("Meeting at 10:30 in the blue room, bring the printed plan and the budget sheet.",
                                     ClipTextKind::text, 30, std::nullopt, true);
    const auto pinned = ClipCardLayer::make(note, metrics, {true}, Season::tet, 0.98, 0, scale, cardContext());
    hang(*root, pinned, x);
    const auto selected = ClipCardLayer::make(note, metrics, {true}, std::nullopt, 0.78, 0.3, scale, cardContext());
    selected->setSelected(true);
    hang(*root, selected, x);
    const auto veiled = ClipCardLayer::make(copiedText("#3A7BD5", ClipTextKind::color), metrics, {true}, std::nullopt,
                                            0.66, 0.5, scale, cardContext());
    veiled->setVeil(VeilLevel::veiled);
    hang(*root, veiled, x);
    const auto sealed = ClipCardLayer::make(note, metrics, {true}, std::nullopt, 0.54, 0.67, scale, cardContext());
    sealed->setVeil(VeilLevel::sealed);
    hang(*root, sealed, x);
    EXPECT_TRUE(matches(*root, "clip-card-states@2x"));
}

TEST_F(CardRenders, BasketTagAtRestHoveredAndFullyPulled) {
    // The temporary root lives until the end of the full expression, long enough for `matches` to
    // draw it.
    for (bool dark : {true, false}) EXPECT_TRUE(matches(*basketTags(dark), dark ? "basket-tag-dark@2x" : "basket-tag-light@2x"));
}

TEST_F(CardRenders, AFailingRenderIsKeptForAPersonToLookAt) {
    QTemporaryDir kept;
    layerkit::LayerRenderer renderer;
    // A light render held against the dark golden is a certain mismatch. It calls `matchesGolden`
    // directly to send the kept picture to a temporary directory, so this intended failure doesn't
    // land among the real ones.
    const auto light = basketTags(false);
    const QImage render = renderer.renderImage(*light, light->bounds().size().toSize(), scale, time_.clock().now());
    EXPECT_FALSE(matchesGolden(render, goldens, "basket-tag-dark@2x", kept.path()));
    // QImage counts pictures of different formats as unequal, and a PNG may load in another format
    // than it was rendered in, so both sides are converted first.
    EXPECT_EQ(QImage(kept.filePath("basket-tag-dark@2x.actual.png")).convertToFormat(QImage::Format_ARGB32),
              render.convertToFormat(QImage::Format_ARGB32));
}

// The card shows what fits of the code; drawn tall, the same coloured text holds the first 12 of
// 13 lines.
TEST_F(CardRenders, CodeOfThirteenLinesShowsTwelve) {
    std::string code;
    for (int i = 1; i <= 13; ++i) code += "\tlet v" + std::to_string(i) + " = Value(\"x\");\n";
    const auto document = ClipCardLayer::highlightCode(CodeText::prepare(code), SystemFonts::monospaced(11.5), true);
    // The sheet is 12 × 17 + 40 = 244 high and the text rectangle 228. At 17 points a line, twelve
    // lines take 204 and a thirteenth would end at 221, so it would show if it were not dropped.
    const QSizeF size(183, 12 * 17 + 40);
    const auto root = backdrop(size, true);
    root->setBackgroundColor(QColor(40, 36, 56));
    auto text = layerkit::Layer::make();
    text->setFrame({QPointF(), size});
    text->setContents(TextPicture::draw({{document, QRectF(10, 8, 163, size.height() - 16)}}, size, scale));
    // Must equal the scale the text was drawn with, or the picture would not fit the layer's size
    // in points.
    text->setContentsScale(scale);
    root->addSublayer(text);
    EXPECT_TRUE(matches(*root, "clip-code-twelve-lines@2x"));
}
