// The sensitive pill over an editor document: what it says for a finding, what Hide and Dismiss do
// to the image and the finding, and its clear 3 seconds after hiding.
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/Studio/SensitivePill.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ServeUntil.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orvane {
namespace {

class SensitivePills : public ::testing::Test {
protected:
    // The English singulars come from the application's English translation, as when it runs.
    void SetUp() override {
        testing::ensureWidgetApplication();
        // A failed load is fatal here, so the test body is skipped instead of failing on each text
        // it compares.
        ASSERT_TRUE(english.load(":/i18n/orvane_en.qm"));
        QCoreApplication::installTranslator(&english);
    }
    // The translator belongs to the fixture, so it is taken out of the application before the
    // fixture is destroyed.
    void TearDown() override { QCoreApplication::removeTranslator(&english); }

    QTranslator english;

    EditorDocument document{testing::plainPicture({400, 300}), "/tmp/Pill.png"};
};

// Makes one region for each kind, 50 pixels apart and 40 wide, so neighbours never touch: two
// kinds give boxes at x 10 and 60. The kinds are moved last because the loop still needs their
// count.
SensitiveFinding finding(std::vector<SensitiveKind> kinds) {
    SensitiveFinding f;
    for (std::size_t i = 0; i < kinds.size(); ++i) f.regions.push_back(Rect{10.0 + 50 * double(i), 20, 40, 12});
    f.kinds = std::move(kinds);
    return f;
}

// Collects the boxes in the order of the marks and passes over other shapes, so a comparison with
// the regions checks number, order and place at once.
std::vector<QRectF> pixelateBoxes(const EditorDocument& document) {
    std::vector<QRectF> boxes;
    for (const Annotation& mark : document.state().annotations)
        if (const auto* p = std::get_if<Annotation::Pixelate>(&mark.shape)) boxes.push_back(p->rect);
    return boxes;
}

std::vector<QRectF> asRects(const std::vector<Rect>& regions) {
    std::vector<QRectF> rects;
    for (const Rect& r : regions) rects.emplace_back(r.x, r.y, r.width, r.height);
    return rects;
}

TEST_F(SensitivePills, SaysWhatWasFoundInTheRightWordsAndNothingWithoutAFinding) {
    QWidget canvas;
    // The canvas owns the pill and is a local of the test, so both are gone before the fixture's
    // document that the pill refers to.
    auto& pill = *new SensitivePill(document, &canvas);
    canvas.show();
    EXPECT_FALSE(pill.isVisible());
    struct Case {
        std::vector<SensitiveKind> kinds;
        std::size_t regions;
        const char* text;
    } cases[] = {
        {{SensitiveKind::email, SensitiveKind::email}, 2, "Found 2 emails"},
        {{SensitiveKind::email}, 1, "Found 1 email"},
        {{SensitiveKind::email, SensitiveKind::cardNumber}, 2, "Found 2 sensitive items"},
        {{SensitiveKind::face}, 1, "Found 1 sensitive item"},
        {{}, 3, "Found 3 sensitive items"},
        {{}, 0, "Found 0 sensitive items"},
    };
    for (const Case& c : cases) {
        SensitiveFinding f = finding(c.kinds);
        // The number in the text comes from the regions and the noun from the kinds. Resizing lets
        // the two differ: no kinds with three regions must read "3 sensitive items", as nothing
        // names them more closely.
        f.regions.resize(c.regions, Rect{1, 1, 5, 5});
        document.setSensitive(f);
        EXPECT_TRUE(pill.isVisible()) << c.text;
        EXPECT_EQ(pill.textLabel()->text(), c.text);
        EXPECT_TRUE(pill.hideButton()->isVisible());
        EXPECT_EQ(pill.dismissButton()->accessibleName(), "Dismiss");
    }
    // An empty finding: Hide changes nothing.
    pill.hideButton()->click();
    // The loop's last case, with no regions, is still set. Had the click counted as hiding, the
    // text would begin with "Hid" and the timer would run.
    EXPECT_EQ(pill.textLabel()->text(), "Found 0 sensitive items");
    EXPECT_FALSE(document.undoManager().canUndo());
    EXPECT_FALSE(pill.clearTimer()->isActive());
}

TEST_F(SensitivePills, HideCoversEachRegionExactlyInOneStepAndTheHiddenTextStaysThroughUndoUntilItsClear) {
    QWidget canvas;
    auto& pill = *new SensitivePill(document, &canvas);
    canvas.show();
    const SensitiveFinding found = finding({SensitiveKind::email, SensitiveKind::email});
    document.setSensitive(found);
    EXPECT_FALSE(pill.clearTimer()->isActive());
    pill.hideButton()->click();
    EXPECT_EQ(pixelateBoxes(document), asRects(found.regions)) << "no margin, no flip, image pixels";
    EXPECT_EQ(pill.textLabel()->text(), "Hid 2 emails");
    EXPECT_FALSE(pill.hideButton()->isVisible());
    EXPECT_FALSE(pill.dismissButton()->isVisible());
    ASSERT_TRUE(pill.clearTimer()->isActive());
    EXPECT_EQ(pill.clearTimer()->interval(), 3000);

    // The undo takes back the marks but not the pill's hidden state, which is no part of the undo
    // history. The text, the missing buttons and the running timer therefore stay as they were.
    document.undoManager().undo();
    EXPECT_TRUE(pixelateBoxes(document).empty()) << "one undo takes every box";
    EXPECT_EQ(pill.textLabel()->text(), "Hid 2 emails");
    EXPECT_FALSE(pill.hideButton()->isVisible());
    EXPECT_TRUE(pill.clearTimer()->isActive());

    // The 3 seconds run out (made short here, waited for on the event loop).
    pill.clearTimer()->setInterval(0);
    // Changing the interval of a running timer restarts it, so it fires on the next turns of the
    // event loop. Its firing clears the finding, which in turn hides the pill.
    ASSERT_TRUE(test::serveUntil([&] { return !document.sensitive(); }));
    EXPECT_FALSE(pill.isVisible());
}

TEST_F(SensitivePills, DismissLeavesTheImageAloneAndAClearFindsNoHiddenFindingToDrop) {
    QWidget canvas;
    auto& pill = *new SensitivePill(document, &canvas);
    canvas.show();
    document.setSensitive(finding({SensitiveKind::token}));
    pill.dismissButton()->click();
    EXPECT_FALSE(document.sensitive());
    EXPECT_FALSE(pill.isVisible());
    EXPECT_TRUE(document.state().annotations.empty());
    // Dismissing drops the finding without an undo step, so there is no way back to it through
    // undo.
    EXPECT_FALSE(document.undoManager().canUndo());

    // A hidden finding replaced by a new one before its clear: the new one stays.
    document.setSensitive(finding({SensitiveKind::email}));
    pill.hideButton()->click();
    document.setSensitive(finding({SensitiveKind::phone, SensitiveKind::email}));
    // The new finding has to stop the timer that the hiding started, or three seconds later it
    // would clear a finding the user has not answered yet.
    EXPECT_FALSE(pill.clearTimer()->isActive());
    EXPECT_EQ(pill.textLabel()->text(), "Found 2 sensitive items");
}

} // namespace
} // namespace orvane
