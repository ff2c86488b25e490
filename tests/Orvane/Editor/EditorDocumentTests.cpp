/*
 * Checks an editor document on its own, with no view around it: undo steps, change signals,
 * counter numbers, the geometry of marks, the effect cache and the look callback. A test builds an
 * OpenedDocument, edits it through the document's own methods and then reads its state, its undo
 * manager or a signal count. Counts start when testing::emissions connects, so it has to be called
 * before the edits it should hear. Text is measured by a fixed formula, which keeps the expected
 * rectangles free of installed fonts.
 */
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorTextMeasuring.h"
#include "Orvane/Editor/EditorFixture.h"
#include "OrvaneCore/Store/StoreFixture.h"
#include "Orvane/WidgetApplication.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Half the font size a character, the font size high: geometry without fonts.
class HalfWidthMeasuring final : public EditorTextMeasuring {
public:
    // The MovingAndMeasuringMarks test rests on this formula: its two-character text comes out 12
    // wide and 12 high, which is 0.5 × 12 × 2 by 12.
    QSizeF textSize(const QString& text, double pixels) const override { return {0.5 * pixels * text.size(), pixels}; }
};

struct OpenedDocument {
    explicit OpenedDocument(QSize size = {400, 300})
        : clock(std::make_shared<testing::ManualClock>()),
          document(testing::plainPicture(size), "/tmp/Shot.png", std::make_shared<HalfWidthMeasuring>(), clock) {}
    // Must stay above document: members are built in the order they are declared, and the
    // document's constructor takes this pointer.
    std::shared_ptr<testing::ManualClock> clock;
    EditorDocument document;
};

using testing::editorMark;

// Place and line width (the fixture's 3) are the same for each counter, so the tests can expect
// {53, 54} after a move by (3, 4) and bounds from 35 to 65.
Annotation counterMark(int number) { return editorMark(Annotation::Counter{number, {50, 50}}); }

class EditorDocuments : public ::testing::Test {
protected:
    void SetUp() override { testing::ensureWidgetApplication(); }
};

TEST_F(EditorDocuments, StartsWithALineWidthForTheImageAndTheArrowTool) {
    // The expected widths fit the picture's width divided by 400 with a floor of 3: 6000 gives 15,
    // 2000 gives 5, 1200 gives 3, and 100 would give 0.25 but gets 3.
    for (const auto& [size, width] : {std::pair{QSize(1200, 800), 3.0}, {QSize(6000, 4000), 15.0}, {QSize(100, 50), 3.0},
                                      {QSize(2000, 1400), 5.0}}) {
        OpenedDocument d(size);
        EXPECT_EQ(d.document.lineWidth(), width) << size.width();
    }
    OpenedDocument d;
    EXPECT_EQ(d.document.tool(), EditorTool::arrow);
    EXPECT_TRUE(d.document.showsStudio());
    EXPECT_EQ(d.document.state(), EditorDocument::State{});
    // QColor compares 16-bit channels, so the floating-point red has to be written the same way
    // here; the fixture's QColor(255, 69, 58) is close but not equal.
    EXPECT_EQ(d.document.color(), QColor::fromRgbF(1, 0.27f, 0.23f));
    EXPECT_EQ(d.document.margins(), ContentMargins::none);
    EXPECT_FALSE(d.document.undoManager().canUndo());
}

TEST_F(EditorDocuments, UndoAndRedoAlternateBetweenSnapshotsWithoutEnd) {
    OpenedDocument d;
    // Three steps take the turns from 0 to 1, back to 0 and on to -1.
    d.document.rotateRight();
    d.document.rotateLeft();
    d.document.rotateLeft();
    EXPECT_EQ(d.document.state().quarterTurns, -1); // not reduced
    EditorUndoManager& undo = d.document.undoManager();
    undo.undo();
    EXPECT_EQ(d.document.state().quarterTurns, 0);
    // Each round must land on the same two snapshots; an undo or redo that added a step of its own
    // would drift away from them.
    for (int round = 0; round < 5; ++round) {
        undo.redo();
        EXPECT_EQ(d.document.state().quarterTurns, -1);
        undo.undo();
        EXPECT_EQ(d.document.state().quarterTurns, 0);
    }
    // The loop ends on the second step's state. These two undos pass through 1 to the opened
    // state, which also has 0 turns, so canUndo is what tells the two apart.
    undo.undo();
    undo.undo();
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(d.document.state().quarterTurns, 0);
    undo.redo();
    EXPECT_EQ(d.document.state().quarterTurns, 1);
    // A new step after undoing drops what could be redone.
    d.document.flipHorizontally();
    EXPECT_FALSE(undo.canRedo());
    undo.undo();
    // The whole state is compared, so a flip left behind would fail as well as a wrong turn. The
    // extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(d.document.state(), (EditorDocument::State{{}, std::nullopt, 1, false, false, std::nullopt}));
}

TEST_F(EditorDocuments, AnEditThatChangesNothingNotifiesOnceAndAddsNoStep) {
    OpenedDocument d;
    const auto changes = testing::emissions(&d.document, &EditorDocument::stateChanged);
    // A random id matches no mark, so the edit runs and leaves the state equal. It still emits
    // stateChanged, but records no undo step.
    d.document.edit(EditorDocument::removeAnnotation(Uuid::random()));
    EXPECT_EQ(*changes, 1);
    EXPECT_FALSE(d.document.undoManager().canUndo());
    d.document.edit(EditorDocument::recolorAnnotation(Uuid::random(), Qt::blue));
    EXPECT_FALSE(d.document.undoManager().canUndo());
    // Setting an equal state signals nothing; a different one signals once.
    d.document.setState(d.document.state());
    // Both counts come from the two edits without effect; setting the equal state added none.
    EXPECT_EQ(*changes, 2);
    EditorDocument::State turned = d.document.state();
    turned.quarterTurns = 2;
    d.document.setState(turned);
    EXPECT_EQ(*changes, 3);
    EXPECT_FALSE(d.document.undoManager().canUndo()); // setting is no undo step
}

TEST_F(EditorDocuments, ObservedSettingsSignalOnlyWhenTheyChange) {
    OpenedDocument d;
    const auto tool = testing::emissions(&d.document, &EditorDocument::toolChanged);
    const auto color = testing::emissions(&d.document, &EditorDocument::colorChanged);
    const auto assets = testing::emissions(&d.document, &EditorDocument::assetsChanged);
    const auto margins = testing::emissions(&d.document, &EditorDocument::marginsChanged);
    // The arrow is already the starting tool, as the red below is the starting colour, so only the
    // calls that follow with another value may be counted.
    d.document.setTool(EditorTool::arrow);
    d.document.setTool(EditorTool::pen);
    d.document.setColor(QColor::fromRgbF(1, 0.27f, 0.23f));
    d.document.setColor(QColor(0, 0, 255));
    d.document.setColor(QColor(0, 0, 255));
    d.document.setMargins(ContentMargins::none);
    d.document.setAssets({});
    d.document.setAssets({});
    EXPECT_EQ(*tool, 1);
    EXPECT_EQ(*color, 1);
    EXPECT_EQ(*margins, 0);
    EXPECT_EQ(*assets, 2); // pictures have no equality
}

TEST_F(EditorDocuments, CountersAreNumberedPastTheLargest) {
    struct Case {
        std::vector<int> numbers;
        // The number of the counter to remove, not its index. The loop turns it into an index by
        // taking 1 off, which works only for cases numbered 1, 2, 3 in order.
        std::optional<int> deleted;
        int next;
    } cases[] = {{{}, std::nullopt, 1}, {{1, 2, 3}, 2, 4}, {{1, 2, 3}, 3, 3}, {{5, 2}, std::nullopt, 6}};
    for (const Case& c : cases) {
        OpenedDocument d;
        std::vector<Annotation> marks;
        for (int n : c.numbers) marks.push_back(counterMark(n));
        // A mark without a number, which must not affect the next one: the case with no counters
        // still gives 1.
        marks.push_back(editorMark(Annotation::Stroke{{{1, 1}, {2, 2}}}));
        d.document.addAnnotations(marks);
        if (c.deleted) d.document.edit(EditorDocument::removeAnnotation(marks[std::size_t(*c.deleted - 1)].id));
        // One more than the largest left, not the count: {5, 2} gives 6. Removing 2 of 1, 2, 3
        // leaves the gap and gives 4, while removing 3 frees that number again.
        EXPECT_EQ(d.document.nextCounterNumber(), c.next) << c.numbers.size();
    }
}

TEST_F(EditorDocuments, MovingAndMeasuringMarks) {
    const HalfWidthMeasuring measuring;
    // A cut-out moves only across its band: the true flag means columns, which take the 10
    // sideways and ignore the 20, and rows do the reverse.
    const Annotation columns = editorMark(Annotation::CutOut{{100, 50, 40, 60}, true});
    EXPECT_EQ(std::get<Annotation::CutOut>(columns.moved(10, 20).shape).rect, QRectF(110, 50, 40, 60));
    const Annotation rows = editorMark(Annotation::CutOut{{100, 50, 40, 60}, false});
    EXPECT_EQ(std::get<Annotation::CutOut>(rows.moved(10, 20).shape).rect, QRectF(100, 70, 40, 60));
    const Annotation text = editorMark(Annotation::Text{"Hi", {5, 6}}, 2);
    const Annotation movedText = text.moved(1, -1);
    EXPECT_EQ(movedText.id, text.id);
    EXPECT_EQ(std::get<Annotation::Text>(movedText.shape), (Annotation::Text{"Hi", {6, 5}}));
    EXPECT_EQ(std::get<Annotation::Counter>(counterMark(7).moved(3, 4).shape), (Annotation::Counter{7, {53, 54}}));

    // Only the width is checked for an empty text; its height is left open.
    EXPECT_EQ(editorMark(Annotation::Text{"", {5, 6}}, 2).bounds(measuring).width(), 0);
    EXPECT_EQ(text.bounds(measuring), QRectF(5, 6, 12, 12));
    // A stroke's bounds grow by the whole line width on each side: the point (10, 20) with width 4
    // gives 6 to 14 and 16 to 24. With no points, the next case, the same margin lies around the
    // origin.
    EXPECT_EQ(editorMark(Annotation::Stroke{{{10, 20}}}, 4).bounds(measuring), QRectF(6, 16, 8, 8));
    EXPECT_EQ(editorMark(Annotation::Stroke{{}}, 4).bounds(measuring), QRectF(-4, -4, 8, 8));
    // The ends span (10, 0) to (30, 10), and the margin is 6 on each side, three times the line
    // width, which gives 32 × 22.
    EXPECT_EQ(editorMark(Annotation::Arrow{{10, 10}, {30, 0}}, 2).bounds(measuring), QRectF(4, -6, 32, 22));
    EXPECT_EQ(counterMark(1).bounds(measuring), QRectF(35, 35, 30, 30));
    // A box dragged backwards has negative sizes; its bounds are the normalised rectangle, with no
    // margin for the line width.
    EXPECT_EQ(editorMark(Annotation::Blur{{50, 50, -20, -10}}).bounds(measuring), QRectF(30, 40, 20, 10));
}

TEST_F(EditorDocuments, TheEffectCacheEmptiesWhenAnyMarkChangesAndOnlyThen) {
    OpenedDocument d;
    const Annotation blur = editorMark(Annotation::Blur{{10, 10, 50, 40}});
    const Annotation pen = editorMark(Annotation::Stroke{{{1, 1}, {30, 30}}});
    d.document.addAnnotations({blur, pen});
    // Renders first, because that is what fills the cache, then counts the entries. The blur makes
    // one and the pen none, hence the 1 expected throughout.
    const auto filled = [&] {
        d.document.renderEdited();
        return d.document.effectCache().size();
    };
    // These run one after another on the same document, so the order counts: the undo comes last
    // to take back the look set just before it.
    const std::function<void()> keeping[] = {
        [&] { d.document.cropTo({0, 0, 200, 100}); }, [&] { d.document.rotateRight(); },
        [&] { d.document.flipVertically(); }, [&] { d.document.edit([](auto& s) { s.look = BrandPreset::named(""); }); },
        [&] { d.document.undoManager().undo(); }, // the look, which is no mark
    };
    for (const auto& change : keeping) {
        ASSERT_EQ(filled(), 1u);
        change();
        EXPECT_EQ(d.document.effectCache().size(), 1u);
    }
    // Here too each change builds on the one before. Index 1 is the pen, added after the blur, and
    // the final undo brings back the pen just removed. The blur itself is never touched, yet its
    // entry must go.
    const std::function<void()> emptying[] = {
        [&] { d.document.addAnnotations({editorMark(Annotation::Stroke{{{5, 5}, {6, 6}}})}); },
        [&] { d.document.edit([&](auto& s) { s.annotations[1] = s.annotations[1].moved(1, 0); }); },
        [&] { d.document.edit(EditorDocument::recolorAnnotation(pen.id, Qt::green)); },
        [&] { d.document.edit(EditorDocument::removeAnnotation(pen.id)); },
        [&] { d.document.undoManager().undo(); },
    };
    for (const auto& change : emptying) {
        // Fills the cache again before each change; without this, a cache emptied by the previous
        // round would pass for one emptied by this change.
        ASSERT_EQ(filled(), 1u);
        change();
        EXPECT_TRUE(d.document.effectCache().empty());
    }
}

TEST_F(EditorDocuments, TheLookCallbackHearsEveryNewLookAndNoEqualOne) {
    OpenedDocument d;
    std::vector<std::optional<BrandPreset>> heard;
    d.document.setOnLookChange([&](const std::optional<BrandPreset>& look) { heard.push_back(look); });
    BrandPreset look = BrandPreset::named("Mine");
    d.document.applyLook(look);
    d.document.applyLook(look); // equal: nothing to tell
    BrandPreset copy = look;
    // Sets an equal look through a plain edit, so the silence cannot depend on applyLook alone.
    d.document.edit([&](auto& s) { s.look = copy; });
    d.document.applyLook(std::nullopt);
    ASSERT_EQ(heard.size(), 2u);
    // The callback is given the look as sanitized() returns it, which need not be the very value
    // passed in.
    EXPECT_EQ(heard[0], look.sanitized());
    EXPECT_EQ(heard[1], std::nullopt);
}

} // namespace
} // namespace orvane
