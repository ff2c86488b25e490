/*
 * Checks the compare window and its canvas by painting them off screen and reading pixels, and by
 * sending mouse events straight to the canvas. The view gets its difference function from the
 * test, which lets the tests count its runs, see its thread or make it fail. The view's split, the
 * canvas's divider and the slider show one value, and the drag test follows it from either end.
 * Geometry depends on the widget's size, so layOut or a resize comes before any frame is read.
 */
#include "Orvane/Tools/CompareCanvas.h"
#include "Orvane/Tools/CompareView.h"

#include "Orvane/Tools/ToolImages.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ServeUntil.h"

#include <QLayout>
#include <QMouseEvent>
#include <QSlider>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace orvane;
using orvane::testing::solidImage;
using orvane::test::serveUntil;

namespace {

// The canvas as it paints itself, on black.
QImage painted(CompareCanvas& canvas) {
    // The black fill is what shows wherever the canvas paints nothing.
    QImage shot(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::black);
    // DrawChildren alone leaves out the window background, which would otherwise cover the black.
    canvas.render(&shot, {}, {}, QWidget::DrawChildren);
    return shot;
}

// The view at its window's size, its canvas laid out.
void layOut(CompareView& view) {
    view.resize(900, 640);
    // The view is not shown in these tests, so its layout is activated by hand; without this the
    // canvas would not have its final size yet.
    view.layout()->activate();
}

void mouse(QWidget& widget, QEvent::Type type, QPointF at) {
    // Qt's convention: a release no longer lists its own button as held, and a move names no
    // button as its cause but still lists the left one as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    // Sent, not posted: the widget has handled the event when this returns, so the tests can read
    // the split at once.
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(CompareView, TheDifferenceIsComputedOnceOffTheMainThreadAndItsCountShown) {
    orvane::testing::ensureWidgetApplication();
    // Atomic because the difference function writes them from another thread while the test waits.
    std::atomic<int> runs = 0;
    std::atomic<bool> offMain = false;
    const auto mainThread = QThread::currentThread();
    CompareView view(solidImage(40, 30, Qt::red), solidImage(40, 30, Qt::red), nullptr, [&](const QImage& a, const QImage& b) {
        ++runs;
        offMain = QThread::currentThread() != mainThread;
        return computeDifference(a, b);
    });
    EXPECT_EQ(view.mode(), CompareMode::slider);
    // Leaves the mode and returns while the first computation may still be running; the return
    // must not start a second one.
    view.setMode(CompareMode::difference);
    view.setMode(CompareMode::slider);
    view.setMode(CompareMode::difference);
    ASSERT_TRUE(serveUntil([&] { return view.difference().has_value(); }));
    // Returns once more with the result already there, which must be reused.
    view.setMode(CompareMode::onion);
    view.setMode(CompareMode::difference);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(offMain);
    EXPECT_EQ(view.difference()->changedPixels, 0);
    EXPECT_EQ(view.countText(), "0 pixels differ");
    // Shown dimmed: the red at 40 %.
    layOut(view);
    const QImage shown = painted(view.canvas());
    // Identical pixels are drawn at two fifths: 255 × 2 / 5 = 102.
    EXPECT_EQ(shown.pixelColor(view.canvas().frame().center().toPoint()), QColor(102, 0, 0));
}

// The function returns no difference, as a failed computation does. differenceFinished comes all
// the same, so the wait ends, and the count stays empty rather than claiming 0 pixels.
TEST(CompareView, AFailedDifferenceKeepsTheProgressAndTheOtherModesWork) {
    orvane::testing::ensureWidgetApplication();
    CompareView view(solidImage(40, 30, Qt::red), solidImage(40, 30, Qt::blue), nullptr,
                     [](const QImage&, const QImage&) { return std::optional<ImageDifference>(); });
    int finished = 0;
    QObject::connect(&view, &CompareView::differenceFinished, [&] { ++finished; });
    view.setMode(CompareMode::difference);
    ASSERT_TRUE(serveUntil([&] { return finished == 1; }));
    EXPECT_FALSE(view.difference());
    EXPECT_EQ(view.countText(), "");
    view.setMode(CompareMode::onion);
    // After at half opacity over before.
    layOut(view);
    const QColor blend = painted(view.canvas()).pixelColor(view.canvas().frame().center().toPoint());
    // Half of 255 is 127.5, so either rounding is accepted.
    EXPECT_NEAR(blend.red(), 128, 1);
    EXPECT_EQ(blend.green(), 0);
    EXPECT_NEAR(blend.blue(), 128, 1);
}

// The height limits the fit: 450 / 300 = 1.5 gives 400 × 1.5 = 600 across, and the 200 left over
// is shared as 100 on each side.
TEST(CompareView, BeforeIsFittedToTheAreaAndAfterOfAnotherSizeIntoTheSameFrame) {
    orvane::testing::ensureWidgetApplication();
    // After is twice the size of before; both fill the 600 × 450 frame centred in 800 × 450.
    CompareCanvas canvas(solidImage(400, 300, Qt::red), solidImage(800, 600, Qt::blue));
    canvas.resize(800, 450);
    EXPECT_EQ(canvas.frame(), QRectF(100, 0, 600, 450));

    const struct {
        double split;
        QColor left, right;
    } cases[] = {{0, Qt::blue, Qt::blue}, {1, Qt::red, Qt::red}, {0.5, Qt::red, Qt::blue}};
    // The split is the share of the frame, from the left, that shows before: 0 is all after, 1 all
    // before. The points read lie 10 pixels inside the frame's edges at 100 and 700.
    for (const auto& c : cases) {
        canvas.setSplit(c.split);
        const QImage shown = painted(canvas);
        EXPECT_EQ(shown.pixelColor(110, 200), c.left) << c.split;
        EXPECT_EQ(shown.pixelColor(690, 200), c.right) << c.split;
        EXPECT_EQ(shown.pixelColor(50, 200), QColor(Qt::black)) << "outside the frame, at " << c.split;
    }
    // The divider is white at split × width from the frame's left edge.
    canvas.setSplit(0.25);
    // 100 + 0.25 × 600 = 250.
    EXPECT_EQ(painted(canvas).pixelColor(250, 200), QColor(Qt::white));
}

TEST(CompareView, TheDividerDragsOnlyPastTenPointsStaysWithinThePictureAndMovesTheSlider) {
    orvane::testing::ensureWidgetApplication();
    CompareView view(solidImage(400, 300, Qt::red), solidImage(400, 300, Qt::blue));
    layOut(view);
    CompareCanvas& canvas = view.canvas();
    // Taken after layOut, as every position below is worked out from this copy.
    const QRectF frame = canvas.frame();
    const double divider = frame.center().x(), y = frame.center().y(), width = frame.width();
    auto* slider = view.findChild<QSlider*>("Divider");
    ASSERT_TRUE(slider);
    // A press beside the divider is no grab.
    mouse(canvas, QEvent::MouseButtonPress, {divider + 40, y});
    mouse(canvas, QEvent::MouseMove, {divider + 100, y});
    mouse(canvas, QEvent::MouseButtonRelease, {divider + 100, y});
    EXPECT_EQ(view.split(), 0.5);

    // Grabbed one point off the centre, to show that the divider moves by the distance dragged and
    // does not jump to the pointer.
    mouse(canvas, QEvent::MouseButtonPress, {divider + 1, y});
    mouse(canvas, QEvent::MouseMove, {divider + 10, y});
    EXPECT_EQ(view.split(), 0.5) << "9 points are not yet a drag";
    mouse(canvas, QEvent::MouseMove, {divider + 1 + width / 10, y});
    // The pointer went width / 10 from the press, so the split gains 0.1. Measured from the
    // divider's centre it would be 1 / width more, far outside the tolerance.
    EXPECT_NEAR(view.split(), 0.6, 1e-9);
    // The slider counts in thousandths of the frame's width.
    EXPECT_EQ(slider->value(), 600);
    // Far outside the frame the split stops at its ends, in both directions within the same drag.
    mouse(canvas, QEvent::MouseMove, {divider + 2000, y});
    EXPECT_EQ(view.split(), 1.0);
    mouse(canvas, QEvent::MouseMove, {divider - 2000, y});
    EXPECT_EQ(view.split(), 0.0);
    mouse(canvas, QEvent::MouseButtonRelease, {divider - 2000, y});

    // The slider is the other way to the same value.
    slider->setValue(250);
    EXPECT_DOUBLE_EQ(view.split(), 0.25);
}
