// The variations tray over an editor document: the four cards of a seed and their pictures, the
// look shown while the pointer is over a card, a click that makes the card's look the document's,
// Shuffle and Iterate, and Escape.
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/Studio/VariationsTray.h"
#include "OrvaneCore/Brand/LookVariations.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ServeUntil.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>

#include "Support/KeyPresses.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The application comes before anything of the editor is made.
struct TrayApplication {
    // A base class is constructed before the members of the class derived from it. Being a base of
    // TrayWorld, this makes the application exist before the document and the tray. A call in
    // TrayWorld's constructor body would come after the document was made.
    TrayApplication() { ensureWidgetApplication(); }
};

struct TrayWorld : TrayApplication {
    explicit TrayWorld(VariationsTray::Drawing draw = {}) : document(plainPicture({400, 300}, QColor(30, 90, 160)), "/tmp/Tray.png") {
        tray = std::make_unique<VariationsTray>(
            document,
            [this] {
                // The test plays the tray's owner: it counts the request to close and hides the
                // tray. The callback uses the tray pointer, which is set only once construction
                // has finished, so it must not run earlier.
                ++closes;
                tray->hide();
            },
            std::move(draw));
    }
    void show() {
        tray->show();
        tray->activateWindow();
        QApplication::processEvents();
    }
    QWidget* picture(std::size_t card) const { return tray->cardViews().at(card)->picture(); }
    // The event goes straight to the picture and is handled before this returns. No real pointer
    // is needed, and a test can choose the order of enter and leave itself.
    void enter(std::size_t card) {
        QEnterEvent event(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(picture(card), &event);
    }
    void leave(std::size_t card) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(picture(card), &event);
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (VariationCard* card : tray->cardViews()) out.push_back(card->titleLabel()->text().toStdString());
        return out;
    }

    // The tray is given the document and a callback that uses the counter. Members are destroyed
    // in reverse order, so the tray, declared last, goes before both.
    EditorDocument document;
    int closes = 0;
    std::unique_ptr<VariationsTray> tray;
};

bool sameVariations(const std::vector<LookVariation>& a, const std::vector<LookVariation>& b) { return a == b; }

} // namespace

TEST(VariationsTray, CardsOfTheDefaultLookPreviewUnderThePointerAndAClickIsOneUndoStep) {
    TrayWorld world;
    world.show();
    VariationsTray& tray = *world.tray;
    EXPECT_EQ(tray.width(), 640);
    // A seed the tray draws for itself is never expected to be 0, though stepping with Iterate may
    // reach it, as the next test shows.
    EXPECT_NE(tray.seed(), 0u);
    ASSERT_EQ(tray.cards().size(), 4u);
    EXPECT_TRUE(sameVariations(tray.cards(), LookVariations::variations(BrandPreset::named(""), tray.seed())))
        << "without a look, variations of the default look";
    EXPECT_EQ(world.titles(), (std::vector<std::string>{"Painted", "Matching", "Bold", "Paper"}));

    // From card A straight to card B: A's leave, coming after B's enter, leaves B's look shown.
    world.enter(0);
    EXPECT_EQ(world.document.previewLook(), tray.cards()[0].preset);
    EXPECT_TRUE(tray.cardViews()[0]->iterateButton()->isVisible());
    world.enter(1);
    world.leave(0);
    EXPECT_EQ(world.document.previewLook(), tray.cards()[1].preset);
    EXPECT_FALSE(tray.cardViews()[0]->iterateButton()->isVisible());

    // A copy taken before the click, so that the later check compares the cards with what they
    // were and not with themselves.
    const std::vector<LookVariation> before = tray.cards();
    // The cast is unchecked and relies on the card's picture being a button.
    static_cast<QAbstractButton*>(world.picture(1))->click();
    EXPECT_FALSE(world.document.previewLook()) << "the click ends the preview";
    ASSERT_TRUE(world.document.state().look);
    EXPECT_EQ(world.document.state().look->id, before[1].preset.id);
    // The document holds the sanitized form of the card's look, so the expected look goes through
    // the same step.
    EXPECT_EQ(*world.document.state().look, before[1].preset.sanitized());
    EXPECT_TRUE(sameVariations(tray.cards(), before)) << "the tray stays as it is";
    world.document.undoManager().undo();
    EXPECT_FALSE(world.document.state().look) << "one undo gives back the look before";
    // Nothing is left after one undo, so the previews shown by the pointer made no steps of their
    // own.
    EXPECT_FALSE(world.document.undoManager().canUndo());

    // Closing ends any preview.
    world.enter(2);
    ASSERT_TRUE(world.document.previewLook());
    // Escape is the close button's key; the running application's case presses it.
    EXPECT_EQ(tray.closeButton()->shortcut(), QKeySequence(Qt::Key_Escape));
    tray.closeButton()->click();
    EXPECT_EQ(world.closes, 1);
    EXPECT_FALSE(world.document.previewLook());
    EXPECT_FALSE(tray.isVisible());

    // Shown again: a new seed, and Shuffle draws another.
    const std::uint64_t first = tray.seed();
    world.show();
    EXPECT_NE(tray.seed(), first);
    const std::uint64_t second = tray.seed();
    tray.shuffleButton()->click();
    EXPECT_NE(tray.seed(), second);
    EXPECT_NE(tray.seed(), 0u);
    // The click was undone above, so the document has no look again and the shuffled cards are
    // variations of the default one.
    EXPECT_TRUE(sameVariations(tray.cards(), LookVariations::variations(BrandPreset::named(""), tray.seed())));
}

TEST(VariationsTray, IterateStepsTheSeedWrappingAtTheTopAndKeepsTheCardsKind) {
    TrayWorld world;
    BrandPreset look = BrandPreset::named("Mine");
    look.padding = 12;
    world.document.applyLook(look);
    world.show();
    VariationsTray& tray = *world.tray;

    // Each case gives the starting seed and the seeds after one and two iterations. From the
    // largest 64-bit value, adding one wraps to 0, which is well defined for unsigned numbers, and
    // the next step gives 1.
    const struct {
        std::uint64_t seed, first, second;
    } cases[] = {{41, 42, 43}, {std::numeric_limits<std::uint64_t>::max(), 0, 1}};
    for (const auto& c : cases) {
        tray.showVariations(c.seed);
        // Copied by value, because iterate replaces the cards and this one is still needed to work
        // out the expected ones.
        const LookVariation around = tray.cards()[2];
        EXPECT_EQ(around.kind, LookVariationKind::bold);
        tray.iterate(2);
        EXPECT_EQ(tray.seed(), c.first);
        // The new cards come from the chosen card's look and the seed already stepped: for the
        // first case 42, not 41.
        const std::vector<BrandPreset> near = LookVariations::iterations(around.preset, c.first);
        ASSERT_EQ(tray.cards().size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(tray.cards()[i].kind, LookVariationKind::bold);
            EXPECT_EQ(tray.cards()[i].preset, near[i]);
        }
        EXPECT_EQ(world.titles(), std::vector<std::string>(4, "Bold"));
        tray.iterate(0);
        EXPECT_EQ(tray.seed(), c.second);
    }
    QApplication::processEvents();
    // The look is optional, and an empty one never equals a value, so this also fails if the look
    // was lost.
    EXPECT_EQ(world.document.state().look, look.sanitized()) << "iterating is no edit";
}

TEST(VariationsTray, PicturesOfTheDocumentsImageComeBackWithTheirCards) {
    TrayWorld world;
    world.show();
    VariationsTray& tray = *world.tray;
    tray.showVariations(5);
    const std::vector<LookVariation> fifth = tray.cards();
    // Pictures are looked up by card id, so those left from the seed drawn when the tray was shown
    // do not count towards the four.
    auto allDrawn = [&] {
        return std::ranges::all_of(tray.cards(), [&](const LookVariation& c) { return tray.thumbnails().contains(c.id()); });
    };
    ASSERT_TRUE(test::serveUntil(allDrawn));
    for (VariationCard* card : tray.cardViews()) {
        EXPECT_FALSE(card->image().isNull());
        EXPECT_TRUE(card->spinner()->isHidden());
        // At two pixels a point, 320 points are 640 pixels, and the limit applies to the longer
        // side.
        EXPECT_LE(std::max(card->image().width(), card->image().height()), 640) << "drawn for 320 points";
    }
    tray.showVariations(6);
    for (VariationCard* card : tray.cardViews()) EXPECT_FALSE(card->spinner()->isHidden()) << "new cards wait";
    // The same look and seed give equal cards with the same ids, so the stored pictures are found
    // again. The test serves no events before checking.
    tray.showVariations(5);
    EXPECT_TRUE(sameVariations(tray.cards(), fifth));
    for (VariationCard* card : tray.cardViews())
        EXPECT_FALSE(card->image().isNull()) << "a card seen before shows its picture at once";
}

TEST(VariationsTray, PicturesAreDrawnOneAtATimeAndACardWithoutOneKeepsItsSpinner) {
    // The drawings wait until the test answers them.
    std::deque<std::pair<BrandPreset, std::function<void(std::optional<QImage>)>>> asked;
    TrayWorld world([&](const BrandPreset& look, QObject*, std::function<void(std::optional<QImage>)> done) {
        asked.emplace_back(look, std::move(done));
    });
    world.show();
    VariationsTray& tray = *world.tray;
    tray.showVariations(9);
    const std::vector<LookVariation> cards = tray.cards();
    QImage picture(64, 40, QImage::Format_RGBA8888_Premultiplied);
    picture.fill(Qt::darkGreen);
    auto answer = [&](std::optional<QImage> image) {
        // The request is taken off the queue before it is answered, because answering makes the
        // tray ask for its next drawing. The queue then holds only what still waits.
        auto [look, done] = std::move(asked.front());
        asked.pop_front();
        done(std::move(image));
        return look;
    };

    // The first card of the first seed was under way when the cards changed: it is kept under its
    // own id, and only then does the next drawing start.
    ASSERT_EQ(asked.size(), 1u);
    const BrandPreset earlier = answer(picture);
    EXPECT_EQ(tray.thumbnails().size(), 1u);
    EXPECT_FALSE(tray.thumbnails().contains(cards[0].id()));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().first, cards[0].preset);
    // An answer without a picture still frees the tray to go on to the next card.
    EXPECT_EQ(answer(std::nullopt), cards[0].preset);
    for (std::size_t i = 1; i < 4; ++i) {
        ASSERT_EQ(asked.size(), 1u) << "one at a time";
        EXPECT_EQ(answer(picture), cards[i].preset);
    }
    EXPECT_TRUE(asked.empty()) << "a card without a picture is not drawn again for these cards";
    EXPECT_FALSE(tray.cardViews()[0]->spinner()->isHidden());
    for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(tray.cardViews()[i]->spinner()->isHidden());
    Q_UNUSED(earlier);

    // New cards: the pictureless one is tried again when it comes back.
    tray.showVariations(10);
    ASSERT_EQ(asked.size(), 1u);
    while (!asked.empty()) answer(picture);
    // Cards 1 to 3 of seed 9 still have their pictures, so the only drawing asked for is that of
    // card 0, which got none.
    tray.showVariations(9);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().first, cards[0].preset);
}
