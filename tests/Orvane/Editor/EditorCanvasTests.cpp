/*
 * Drives the editor canvas with synthetic mouse and key events and checks what they leave in the
 * document. The Canvas helper owns both and turns image points into widget points through the
 * canvas's own transform, so most tests can state positions in picture pixels. A gesture is a
 * press, optional moves and a release; its result is read from the document's state, and undo and
 * redo show how many steps it made. The last tests cover how the picture is fitted and when the
 * backdrop is rendered.
 */
#include "Orvane/Editor/EditorCanvasView.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorTextMeasuring.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ServeUntil.h"
#include "OrvaneCore/Brand/StudioLooks.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::editorMark;

// A 400 × 300 image on a canvas of 600 × 500 points: shown 1.4 points a pixel.
struct Canvas {
    // With 20 points free on each side, 560 / 400 = 1.4 and 460 / 300 = 1.53; the smaller one is
    // the scale.
    explicit Canvas(QSize image = {400, 300}, QSize view = {600, 500})
        : document(testing::plainPicture(image), "/tmp/Shot.png", std::make_shared<FontTextMeasuring>()), canvas(document) {
        canvas.resize(view);
    }
    QPointF at(QPointF imagePoint) const { return canvas.imageTransform().map(imagePoint); }
    void mouse(QEvent::Type type, QPointF widgetPoint) {
        QMouseEvent event(type, widgetPoint, canvas.mapToGlobal(widgetPoint), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &event);
    }
    // A drag between two points of the widget, with one move on the way.
    void dragPoints(QPointF from, QPointF to) {
        mouse(QEvent::MouseButtonPress, from);
        // Equal points make a plain click, with no move between press and release.
        if (to != from) {
            mouse(QEvent::MouseMove, (from + to) / 2);
            mouse(QEvent::MouseMove, to);
        }
        mouse(QEvent::MouseButtonRelease, to);
    }
    void drag(EditorTool tool, QPointF fromImage, QPointF toImage) {
        document.setTool(tool);
        dragPoints(at(fromImage), at(toImage));
    }
    bool key(int key, Qt::KeyboardModifiers modifiers, quint32 nativeModifiers = 0) {
        // The last argument is the platform's raw modifier state, the one place where a test can
        // say that Caps Lock is on. A key event starts out accepted, so false means the canvas
        // passed it on.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, 0, 0, nativeModifiers);
        QCoreApplication::sendEvent(&canvas, &event);
        return event.isAccepted();
    }
    std::size_t marks() const { return document.state().annotations.size(); }

    // Must stay above the canvas, which is built on it and so has to be destroyed first.
    EditorDocument document;
    EditorCanvasView canvas;
};

class EditorCanvas : public ::testing::Test {
protected:
    void SetUp() override { testing::ensureWidgetApplication(); }
};

TEST_F(EditorCanvas, ARectangleDragIsOneStepThatCtrlZUndoesEvenUnderCapsLockAndCtrlShiftZRedoes) {
    Canvas c;
    c.drag(EditorTool::rectangle, {50, 50}, {150, 120});
    ASSERT_EQ(c.marks(), 1u);
    const auto* box = std::get_if<Annotation::Rectangle>(&c.document.state().annotations[0].shape);
    ASSERT_TRUE(box);
    // The points go through the 1.4 scale and back, so the sizes are compared with a tolerance.
    EXPECT_NEAR(box->rect.width(), 100, 0.01);
    EXPECT_NEAR(box->rect.height(), 70, 0.01);

    EXPECT_TRUE(c.key(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(c.marks(), 0u);
    EXPECT_TRUE(c.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(c.marks(), 1u);
    // Caps Lock on (only the native state says so) still undoes; Alt passes the key on.
    EXPECT_TRUE(c.key(Qt::Key_Z, Qt::ControlModifier, 0x2));
    EXPECT_EQ(c.marks(), 0u);
    EXPECT_TRUE(c.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 0x2));
    EXPECT_FALSE(c.key(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_EQ(c.marks(), 1u);
}

TEST_F(EditorCanvas, GesturesUnderThreePointsAddNothingExceptAPenClickWhichLeavesADot) {
    struct Case {
        EditorTool tool;
        QPointF move; // in widget points
        std::size_t marks;
    };
    // What counts is the longer side in widget points, not the diagonal: 2.5 by 2.5 is 3.54 across
    // and still adds nothing, while 2 by 40 does. Exactly 3 is enough.
    for (const Case& k : {Case{EditorTool::arrow, {2, 2}, 0}, Case{EditorTool::arrow, {3, 0}, 1},
                          Case{EditorTool::rectangle, {0, 0}, 0}, Case{EditorTool::redact, {2.5, 2.5}, 0},
                          Case{EditorTool::blur, {2, 40}, 1}, Case{EditorTool::pen, {0, 0}, 1}}) {
        Canvas c;
        c.document.setTool(k.tool);
        const QPointF start = c.at({100, 100});
        c.dragPoints(start, start + k.move);
        EXPECT_EQ(c.marks(), k.marks) << toRaw(k.tool) << " by " << k.move.x() << ", " << k.move.y();
        if (k.tool == EditorTool::pen) {
            const auto* dot = std::get_if<Annotation::Stroke>(&c.document.state().annotations.at(0).shape);
            ASSERT_TRUE(dot);
            EXPECT_EQ(dot->points.size(), 1u);
        }
    }
}

TEST_F(EditorCanvas, TextIsTrimmedOfBlanksOnReturnAndBlankTextLeavesNothing) {
    for (const auto& [typed, expected] : {std::pair<QString, QString>{"  Hello  ", "Hello"}, {"   ", ""}}) {
        Canvas c;
        c.document.setTool(EditorTool::text);
        c.mouse(QEvent::MouseButtonPress, c.at({120, 80}));
        c.mouse(QEvent::MouseButtonRelease, c.at({120, 80}));
        QLineEdit* field = c.canvas.textField();
        ASSERT_TRUE(field);
        EXPECT_EQ(field->placeholderText(), "Text");
        field->setText(typed);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        // Return closes the field whether or not a mark was made; the pointer to it is not used
        // after this.
        EXPECT_FALSE(c.canvas.textField());
        if (expected.isEmpty()) {
            EXPECT_EQ(c.marks(), 0u);
            continue;
        }
        ASSERT_EQ(c.marks(), 1u);
        const auto* text = std::get_if<Annotation::Text>(&c.document.state().annotations[0].shape);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text, expected);
        // The mark sits where the click was, even though blanks were cut from the front of the
        // text.
        EXPECT_NEAR(text->point.x(), 120, 0.01);
        EXPECT_NEAR(text->point.y(), 80, 0.01);
    }
}

TEST_F(EditorCanvas, ARatioCropFollowsTheWidthAndCropsOfFourPixelsOrLessAreDropped) {
    Canvas c({1000, 800}, {1200, 1000});
    c.document.setTool(EditorTool::crop);
    c.document.setCropRatio(16.0 / 9.0);
    c.mouse(QEvent::MouseButtonPress, c.at({600, 500}));
    c.mouse(QEvent::MouseMove, c.at({280, 450}));
    ASSERT_TRUE(c.canvas.cropDraft());
    // The width leads: 280 - 600 = -320, and 320 × 9 / 16 = 180. The pointer moved up by just 50,
    // which gives the height its sign but not its size. The draft keeps negative sizes while
    // dragging.
    EXPECT_NEAR(c.canvas.cropDraft()->width(), -320, 0.01);
    EXPECT_NEAR(c.canvas.cropDraft()->height(), -180, 0.01);
    c.mouse(QEvent::MouseButtonRelease, c.at({280, 450}));
    ASSERT_TRUE(c.document.state().crop);
    EXPECT_NEAR(c.document.state().crop->left(), 280, 0.01);
    // On release the rectangle is turned round to start at its top-left corner: 500 - 180 = 320.
    EXPECT_NEAR(c.document.state().crop->top(), 320, 0.01);

    // Without the ratio the drags below set their own height, so the width alone decides whether
    // the crop is kept.
    c.document.setCropRatio(std::nullopt);
    c.document.resetCrop();
    c.drag(EditorTool::crop, {100, 100}, {104, 200});
    EXPECT_FALSE(c.document.state().crop) << "4 × 100 is dropped";
    c.drag(EditorTool::crop, {100, 100}, {105.5, 200});
    EXPECT_TRUE(c.document.state().crop) << "5 × 100 becomes the crop";
}

TEST_F(EditorCanvas, SelectingAndMovingAMarkIsOneStepAndDeleteRemovesIt) {
    Canvas c;
    const Annotation box = editorMark(Annotation::Rectangle{QRectF(50, 50, 100, 60)});
    c.document.addAnnotations({box});
    c.document.setTool(EditorTool::select);
    c.dragPoints(c.at({100, 80}), c.at({100, 80}));
    EXPECT_EQ(c.document.selection(), box.id);
    // This undo takes back the adding of the mark itself. Had the click made a step, the mark
    // would still be there.
    c.document.undoManager().undo();
    EXPECT_EQ(c.marks(), 0u) << "a click without moving adds no step";
    c.document.undoManager().redo();
    c.drag(EditorTool::select, {100, 80}, {110, 80});
    const auto* moved = std::get_if<Annotation::Rectangle>(&c.document.state().annotations.at(0).shape);
    ASSERT_TRUE(moved);
    // Ten image pixels to the right: 50 becomes 60.
    EXPECT_NEAR(moved->rect.left(), 60, 0.01);
    c.key(Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_EQ(c.marks(), 0u);
    EXPECT_FALSE(c.document.selection());
    // With nothing selected, Delete does nothing.
    EXPECT_TRUE(c.key(Qt::Key_Delete, Qt::NoModifier));
    // One undo brings the mark back, so the Delete with nothing selected added no step either.
    c.document.undoManager().undo();
    EXPECT_EQ(c.marks(), 1u);
}

TEST_F(EditorCanvas, AMostlySidewaysCutOutTakesColumnsClampedToTheImage) {
    Canvas c;
    // 150 pixels sideways against 10 down selects columns. The band runs from 0, not -30, to 120
    // and takes the full height of 300, whatever the drag's own height was.
    c.drag(EditorTool::cutOut, {120, 100}, {-30, 110});
    ASSERT_EQ(c.marks(), 1u);
    const auto* band = std::get_if<Annotation::CutOut>(&c.document.state().annotations[0].shape);
    ASSERT_TRUE(band);
    EXPECT_TRUE(band->columns);
    EXPECT_NEAR(band->rect.left(), 0, 0.01);
    EXPECT_NEAR(band->rect.width(), 120, 0.01);
    EXPECT_NEAR(band->rect.height(), 300, 0.01);
}

TEST_F(EditorCanvas, TheImageFitsWithTwentyPointsFreeAndIsMagnifiedAtMostFourTimes) {
    Canvas wide({2000, 1000}, {600, 500});
    // 560 / 2000 = 0.28 is smaller than 460 / 1000, so the width fills the space between the
    // margins.
    const QRectF shown = wide.canvas.imageTransform().mapRect(QRectF(0, 0, 2000, 1000));
    EXPECT_NEAR(shown.left(), 20, 0.01);
    EXPECT_NEAR(shown.width(), 560, 0.01);
    Canvas tiny({50, 40}, {600, 500});
    // The canvas has room for 560 / 50 = 11.2 times, but the limit of 4 gives 50 × 4 = 200.
    EXPECT_NEAR(tiny.canvas.imageTransform().mapRect(QRectF(0, 0, 50, 40)).width(), 200, 0.01);
    // A quarter turn shows the image upright on its side: its width now runs down the canvas.
    tiny.document.rotateRight();
    EXPECT_NEAR(tiny.canvas.imageTransform().mapRect(QRectF(0, 0, 50, 40)).height(), 200, 0.01);
}

TEST_F(EditorCanvas, TheCropToolHidesTheLookAndTheBackdropRendersOncePerBackground) {
    Canvas c;
    c.document.applyLook(BrandPreset::named(""));
    ASSERT_TRUE(c.canvas.lookGeometry());
    c.document.setTool(EditorTool::crop);
    EXPECT_FALSE(c.canvas.lookGeometry());
    c.document.setTool(EditorTool::arrow);
    ASSERT_TRUE(c.canvas.lookGeometry());

    // Painting is what asks for the backdrop; it is finished later, so the test has to wait for
    // it.
    c.canvas.grab();
    ASSERT_TRUE(orvane::test::serveUntil([&] { return c.canvas.hasBackdrop(); }));
    EXPECT_EQ(c.canvas.backdropRenders(), 1);
    c.document.addAnnotations({editorMark(Annotation::Rectangle{QRectF(10, 10, 40, 40)})});
    c.canvas.grab();
    EXPECT_EQ(c.canvas.backdropRenders(), 1) << "marks do not touch the backdrop";
    c.document.changeLook("solid", [](BrandPreset& look) {
        look.background = StudioLooks::paperBackground();
    });
    c.canvas.grab();
    // Read straight after the paint without waiting, so the count must already include a render
    // that has been asked for.
    EXPECT_EQ(c.canvas.backdropRenders(), 2);

    // Size times scale times 2: 1000 × 0.5 × 2 = 1000. The second would be 12000 × 6000 and is
    // brought down to 2400 on its longer side, keeping its shape.
    for (const auto& [canvas, scale, pixels] : {std::tuple{QSizeF(1000, 500), 0.5, QSize(1000, 500)},
                                                 std::tuple{QSizeF(6000, 3000), 1.0, QSize(2400, 1200)}})
        EXPECT_EQ(EditorCanvasView::backdropPixels(canvas.width(), canvas.height(), scale, 2), pixels);
}

} // namespace
} // namespace orvane
