#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/WidgetApplication.h"
#include "OrvaneCore/Store/StoreFixture.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A document whose look changes are timed on a clock the test moves, with the undo steps counted.
struct LookDocument {
    LookDocument()
        : clock(std::make_shared<testing::ManualClock>()),
          document(testing::plainPicture({400, 300}), "/tmp/Look.png", nullptr, clock) {
        QObject::connect(&document.undoManager(), &EditorUndoManager::changed, [this] { ++registrations; });
    }
    void slide(const std::optional<std::string>& key, double padding) {
        document.changeLook(key, [padding](BrandPreset& look) { look.padding = padding; });
    }
    // A drag: one change every `every` seconds for `seconds`, the padding going up by 0.01 each.
    void drag(const char* key, double seconds, double every, double from) {
        for (double t = 0; t < seconds; t += every) {
            slide(key, from += 0.01);
            clock->advance(every);
        }
    }
    int undoSteps() {
        int steps = 0;
        for (; document.undoManager().canUndo(); ++steps) document.undoManager().undo();
        return steps;
    }
    double padding() const { return document.state().look->padding; }

    std::shared_ptr<testing::ManualClock> clock;
    EditorDocument document;
    int registrations = 0;
};

class LookEdits : public ::testing::Test {
protected:
    void SetUp() override { testing::ensureWidgetApplication(); }
};

TEST_F(LookEdits, AChangeWithoutALookMakesTheDefaultLookAndOneUndoTakesItAway) {
    LookDocument d;
    d.slide("padding", 12);
    ASSERT_TRUE(d.document.state().look);
    BrandPreset expected = BrandPreset::named("");
    expected.id = d.document.state().look->id;
    expected.padding = 12;
    EXPECT_EQ(*d.document.state().look, expected);
    d.document.undoManager().undo();
    EXPECT_EQ(d.document.state().look, std::nullopt);
    EXPECT_FALSE(d.document.undoManager().canUndo());
}

TEST_F(LookEdits, ADragIsOneUndoStepWhileItsChangesComeWithinASecond) {
    {
        LookDocument d; // five seconds, a change every 50 ms
        d.document.applyLook(BrandPreset::named(""));
        d.drag("padding", 5, 0.05, 10);
        EXPECT_NEAR(d.padding(), 11, 0.011);
        EXPECT_EQ(d.undoSteps(), 2); // the drag and the look applied before it
    }
    {
        LookDocument d;
        d.document.applyLook(BrandPreset::named(""));
        d.drag("padding", 1, 0.1, 10);
        d.document.undoManager().undo();
        EXPECT_EQ(d.padding(), 7); // the value from before the drag
    }
    struct Case {
        double pause;
        const char* secondKey;
        int steps;
    } cases[] = {{1.5, "padding", 2}, {0.5, "padding", 1}, {0.2, "corners", 2}, {1.0, "padding", 2}};
    for (const Case& c : cases) {
        LookDocument d;
        d.slide("padding", 10);
        d.clock->advance(c.pause);
        d.document.changeLook(c.secondKey, [](BrandPreset& look) {
            look.padding = 11;
            look.cornerRadius = 5;
        });
        EXPECT_EQ(d.undoSteps(), c.steps) << c.pause << " s, then " << c.secondKey;
    }
}

TEST_F(LookEdits, AWholeLookEndsARunAndAnUnchangedChoiceAddsNoStep) {
    LookDocument d;
    d.slide("padding", 10);
    d.clock->advance(0.1);
    BrandPreset saved = BrandPreset::named("Saved");
    saved.padding = 20;
    d.document.applyLook(saved);
    EXPECT_EQ(d.document.lastLookKey(), std::nullopt);
    d.clock->advance(0.1);
    d.slide("padding", 21); // the drag goes on, but in a step of its own
    EXPECT_EQ(d.registrations, 3);

    const auto frame = [](BrandPreset& look) { look.window = BrandWindow::browser; };
    d.document.changeLook(std::nullopt, frame);
    const int before = d.registrations;
    d.document.changeLook(std::nullopt, frame); // the same frame again
    EXPECT_EQ(d.registrations, before);
    EXPECT_EQ(d.document.lastLookKey(), std::nullopt);

    d.slide(std::nullopt, 45);
    EXPECT_EQ(d.padding(), 30); // stored clamped
}

// A drag whose first change leaves the look as it was has no undo step to join: its next change
// makes one, so the drag can still be undone.
TEST_F(LookEdits, ARunThatBeganWithoutAChangeIsStillUndoable) {
    LookDocument d;
    d.document.applyLook(BrandPreset::named(""));
    const int before = d.registrations;
    d.slide("padding", 7); // the padding it already has
    EXPECT_EQ(d.registrations, before);
    d.clock->advance(0.1);
    d.slide("padding", 9);
    d.clock->advance(0.1);
    d.slide("padding", 12);
    EXPECT_EQ(d.registrations, before + 1);
    d.document.undoManager().undo();
    EXPECT_EQ(d.padding(), 7);
}

TEST_F(LookEdits, OtherEditsInsideARunDoNotEndIt) {
    LookDocument d;
    d.slide("padding", 10);
    d.clock->advance(0.3);
    d.document.rotateRight();
    d.clock->advance(0.3);
    d.slide("padding", 12); // joins the first change's step, after the turn's
    EXPECT_EQ(d.padding(), 12);
    d.document.undoManager().undo(); // the turn, and the joined change with it
    EXPECT_EQ(d.document.state().quarterTurns, 0);
    EXPECT_EQ(d.padding(), 10);
}

} // namespace
} // namespace orvane
