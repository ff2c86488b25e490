/*
 * Checks the copied text cards by reading their layers' frames, opacities, colours and animations
 * instead of comparing pictures. The fixture builds cards with one fixed look and context, and its
 * manual clock and fake motion preferences keep animations under the tests' control. A setter
 * changes a layer's own value at once, while `presentation` tells what is on screen at the clock's
 * time, so the tests read both to tell a jump from an animation. Several tests take one card
 * through a chain of states, where each step relies on the ones before it.
 */
#include "CardPictures.h"
#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Layers/SystemFonts.h"
#include "OrvaneCore/Layers/CodeText.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/FakeMotionPreferences.h"
#include "Support/ManualMediaClock.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class ClipCards : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }

    static std::shared_ptr<ClipCardLayer> card(const ClipText& item, const StripMetrics& m = metrics) {
        return ClipCardLayer::make(item, m, {true}, std::nullopt, 0.98, 0, 2, cardContext());
    }
    // Each matching key adds one, so a hover change that starts a further spring under its own key
    // raises the count.
    static int hoverSprings(const ClipCardLayer& layer) {
        int count = 0;
        for (const auto& key : layer.card()->animationKeys()) count += key.starts_with("hover.");
        return count;
    }

    ManualAnimationTime time_;
    SharedMotionPreferences motion_;
};

} // namespace

TEST_F(ClipCards, TheCardIsOneAndAHalfLanternsWideAndHangsFromItsTopCentre) {
    const auto note = card(copiedText("a note", ClipTextKind::text));
    // The other frames follow from this size. The sheet is inset by 6 on each side (195 − 12 =
    // 183, 99 − 12 = 87), the hook is centred on 89.5 + 8 = 97.5, and the text image is the sheet
    // at scale 2, 366 × 174.
    EXPECT_EQ(note->size(), QSizeF(195, 99)); // 1.52 × 128 = 194.56
    EXPECT_EQ(note->bounds(), QRectF(0, 0, 195, 130.5));
    EXPECT_EQ(note->anchorPoint(), QPointF(0.5, 0));
    EXPECT_EQ(note->pointingArea(), QRectF(0, 11.5, 195, 99));
    EXPECT_EQ(note->card()->frame(), QRectF(0, 11.5, 195, 99));
    EXPECT_EQ(note->sheet()->frame(), QRectF(6, 6, 183, 87));
    EXPECT_EQ(note->hook()->frame(), QRectF(89.5, 9, 16, 5));
    ASSERT_TRUE(note->textImage());
    EXPECT_EQ(note->textImage()->size(), QSize(366, 174));
    EXPECT_FALSE(note->pinBadge());
    const auto pinned = card(copiedText("a note", ClipTextKind::text, 30, std::nullopt, true));
    ASSERT_TRUE(pinned->pinBadge());
    // 173 + 16 = 189 = 195 − 6, so the badge sits in the sheet's top right corner.
    EXPECT_EQ(pinned->pinBadge()->frame(), QRectF(173, 6, 16, 16));
}

TEST_F(ClipCards, TheFooterTellsHowLongAgoAndFromWhichApplication) {
    const ClipCardLayer::Context context = cardContext();
    // 59 and 60 seconds are the two sides of the step from "just now" to minutes.
    EXPECT_EQ(ClipCardLayer::ageLabel(copiedText("x", ClipTextKind::text, 59), context), "just now");
    EXPECT_EQ(ClipCardLayer::ageLabel(copiedText("x", ClipTextKind::text, 60), context), "1 minute ago");
    EXPECT_EQ(ClipCardLayer::ageLabel(copiedText("x", ClipTextKind::text, 7200), context), "2 hours ago");
    EXPECT_EQ(ClipCardLayer::ageLabel(copiedText("x", ClipTextKind::text, 10, "org.gnome.TextEditor"), context),
              "Text Editor · just now");
    // An application that is no longer installed leaves the time alone.
    EXPECT_EQ(ClipCardLayer::ageLabel(copiedText("x", ClipTextKind::text, 10, "org.example.Gone"), context), "just now");
}

TEST_F(ClipCards, HoverGrowsTheCardWithASpringUnlessMotionIsReduced) {
    const auto note = card(copiedText("a note", ClipTextKind::text));
    note->setHovered(true);
    EXPECT_NEAR(note->card()->transform().scaleX, 1.035, 1e-12);
    EXPECT_EQ(hoverSprings(*note), 1);
    // The clock has not moved since the hover began, so the card on screen still has its old size
    // although the layer already holds 1.035.
    EXPECT_NEAR(note->card()->presentation(time_.clock().now()).transform.scaleX, 1, 1e-9);
    note->setHovered(true); // the same value: nothing
    EXPECT_EQ(hoverSprings(*note), 1);
    motion_.fake().setReduceMotion(true);
    note->setHovered(false);
    // The count stays at 1 because the first spring is still there, the clock having stood still;
    // the way back added none and set the scale directly.
    EXPECT_EQ(hoverSprings(*note), 1);
    EXPECT_EQ(note->card()->transform().scaleX, 1);
}

TEST_F(ClipCards, VeilsHideTheTextAndASealedCardShowsTheLock) {
    const auto colour = card(copiedText("#abc", ClipTextKind::color));
    ASSERT_TRUE(colour->swatch());
    // Each digit of the short form is doubled: aa, bb and cc are 170, 187 and 204.
    EXPECT_EQ(colour->swatch()->backgroundColor(), QColor(170, 187, 204));
    // The swatch is a part of the card, centred on the content beside the text column.
    const double content = (87 - 16 - 13 - 4) / 2.0 + 8; // the content's middle in the sheet
    // `content` is 54 / 2 + 8 = 35, so the 34 point swatch starts at 35 − 17 = 18 in the sheet and
    // at 6 + 18 = 24 in the card.
    EXPECT_EQ(colour->swatch()->frame(), QRectF(6 + 10, 6 + std::round(content - 17), 34, 34));

    colour->setVeil(VeilLevel::veiled);
    EXPECT_EQ(colour->text()->opacity(), 0);
    EXPECT_EQ(colour->veilLayer()->opacity(), 1);
    EXPECT_EQ(colour->swatch()->opacity(), 0.3);
    EXPECT_EQ(colour->veilLayer()->contents().size(), QSize(36, 17)); // the text shrunk tenfold
    colour->setRevealed(true);
    EXPECT_EQ(colour->text()->opacity(), 1);
    EXPECT_NEAR(colour->text()->presentation(time_.clock().now()).opacity, 0, 1e-9); // fading in
    colour->setVeil(VeilLevel::sealed);
    // Sealing takes back the reveal made just before.
    EXPECT_FALSE(colour->isRevealed());
    ASSERT_TRUE(colour->lockBadge());
    EXPECT_FALSE(colour->lockBadge()->isHidden());
    EXPECT_EQ(colour->lockBadge()->frame(), QRectF(97.5 - 13, 49.5 - 13, 26, 26));
    // Asking to reveal a sealed card leaves its text hidden, and the request isn't remembered when
    // the card goes back to veiled.
    colour->setRevealed(true);
    EXPECT_EQ(colour->text()->opacity(), 0);
    colour->setVeil(VeilLevel::veiled); // starts hidden again
    EXPECT_EQ(colour->text()->opacity(), 0);
    EXPECT_TRUE(colour->lockBadge()->isHidden());
    colour->setVeil(VeilLevel::clear);
    EXPECT_EQ(colour->text()->opacity(), 1);
    EXPECT_FALSE(colour->text()->animation("reveal")); // without animation

    // A card whose picture could not be drawn keeps an empty veil.
    const auto empty = card(copiedText("a note", ClipTextKind::text), StripMetrics{{20, 10}, 12, 4, 2});
    // With metrics this small there is no text image, so the veil has nothing to shrink and must
    // cope with that.
    EXPECT_FALSE(empty->textImage());
    empty->setVeil(VeilLevel::veiled);
    EXPECT_TRUE(empty->veilLayer()->contents().isNull());
}

TEST_F(ClipCards, CodeShowsItsFirstTwelveLinesColouredByRole) {
    std::string code;
    for (int i = 1; i <= 13; ++i) code += "        let line" + std::to_string(i) + " = Value(\"text\")\n";
    const std::string prepared = CodeText::prepare(code);
    const auto document = ClipCardLayer::highlightCode(prepared, SystemFonts::monospaced(11.5), true);
    EXPECT_EQ(document->blockCount(), 12);
    // The eight spaces shared by all lines are gone, so the text starts at `let`.
    EXPECT_TRUE(document->toPlainText().startsWith("let line1 = Value(\"text\")\nlet line2"));
    const QTextBlock first = document->begin();
    QColor keyword, typeName, string;
    for (auto it = first.begin(); !it.atEnd(); ++it) {
        // A fragment is a run of one character format, so a word is found only if it is coloured
        // apart from its neighbours. A colour that is never found stays invalid and fails its
        // comparison below.
        const QString text = it.fragment().text();
        const QColor colour = it.fragment().charFormat().foreground().color();
        if (text == "let") keyword = colour;
        if (text == "Value") typeName = colour;
        if (text == "\"text\"") string = colour;
    }
    EXPECT_EQ(keyword, QColor(199, 146, 234));
    EXPECT_EQ(typeName, QColor(130, 170, 255));
    EXPECT_EQ(string, QColor(195, 232, 141));
}
