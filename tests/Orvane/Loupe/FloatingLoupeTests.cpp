// A floating lantern's pixel tools on a real panel: which keys choose which tool, the ruler's spans
// and rectangles in the capture's own pixels (and points on a 144-dpi screenshot), the picker's
// copies and pairs with the magnifier beside the pointer, and the state a change of tool clears.
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Layers/ShapeLayer.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanternView.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/Loupe/FloatingLoupe.h"
#include "Orvane/Loupe/MagnifierWindow.h"
#include "Orvane/Loupe/RulerOverlayLayer.h"
#include "Orvane/WidgetApplication.h"
#include "OrvaneSystem/Imaging/PixelBitmap.h"
#include "Support/ServeUntil.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// 60 × 40 pixels of white with a red block 11 pixels wide and 12 high at (10, 5), a black pixel at
// (40, 20) and a transparent corner from (50, 30).
QImage fixture() {
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(10, 5, 11, 12), Qt::red);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(50, 30, 10, 10), Qt::transparent);
    painter.end();
    image.setPixelColor(40, 20, Qt::black);
    return image;
}

// The layer's text, whatever pill it sits in.
QString textOf(const PillLayer& pill) { return pill.label()->text(); }

struct LoupeOnAPanel : ::testing::Test {
    void SetUp() override {
        orvane::testing::ensureWidgetApplication();
        ASSERT_TRUE(folder.isValid());
        // A screenshot taken at 144 dpi: two pixels a point.
        QImage shot = fixture();
        shot.setDotsPerMeterX(5669);
        shot.setDotsPerMeterY(5669);
        file = folder.filePath("Shot.png");
        ASSERT_TRUE(shot.save(file));
        panel = new FloatingLanternPanel(LanternID::make(), fixture(), QRect(100, 100, 3 * 60, 3 * 40));
        loupe().source = [this] { return source; };
        loupe().copy = [this](const std::string& text) {
            copied.push_back(text);
            return reachable;
        };
        panel->orderFront();
    }
    void TearDown() override { delete panel.data(); }

    FloatingLanternView& view() { return panel->content(); }
    FloatingLoupe& loupe() { return view().loupe(); }
    // Puts the pointer over pixel (x, y) of the picture, which the card shows three times enlarged.
    void pointAt(int x, int y) { QCursor::setPos(view().mapToGlobal(QPoint(3 * x + 1, 3 * y + 1))); }
    void turnOn(LoupeMode mode) {
        loupe().setMode(mode);
        ASSERT_TRUE(test::serveUntil([&] { return !loupe().bitmapLoading(); }));
        ASSERT_TRUE(loupe().bitmap());
    }
    void press(Qt::KeyboardModifiers keys) {
        const QPointF at = view().mapFromGlobal(QCursor::pos());
        QMouseEvent event(QEvent::MouseButtonPress, at, QCursor::pos(), Qt::LeftButton, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(&view(), &event);
    }
    void move(int x, int y, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys) {
        pointAt(x, y);
        const QPointF at = view().mapFromGlobal(QCursor::pos());
        QMouseEvent event(QEvent::MouseMove, at, QCursor::pos(), Qt::NoButton, buttons, keys);
        QCoreApplication::sendEvent(&view(), &event);
    }

    QTemporaryDir folder;
    QString file;
    QPointer<FloatingLanternPanel> panel;
    std::optional<FloatingLoupe::Source> source;
    std::vector<std::string> copied;
    bool reachable = true;
};

} // namespace

TEST(FloatingLoupe, CtrlGivesTheRulerOverSuperCtrlAltTurnsBothOffAndOnlyOverTheLantern) {
    const struct {
        bool over;
        Qt::KeyboardModifiers keys;
        LoupeMode mode;
    } cases[] = {
        {true, Qt::ControlModifier, LoupeMode::ruler},
        {true, Qt::MetaModifier, LoupeMode::picker},
        {true, Qt::MetaModifier | Qt::ShiftModifier, LoupeMode::picker},
        {true, Qt::ControlModifier | Qt::MetaModifier, LoupeMode::ruler},
        {true, Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier, LoupeMode::off},
        {true, Qt::ControlModifier | Qt::AltModifier, LoupeMode::off},
        {true, Qt::MetaModifier | Qt::AltModifier, LoupeMode::picker},
        {true, Qt::ShiftModifier, LoupeMode::off},
        {true, Qt::NoModifier, LoupeMode::off},
        {false, Qt::ControlModifier, LoupeMode::off},
        {false, Qt::MetaModifier, LoupeMode::off},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatingLoupe::modeFor(c.over, c.keys), c.mode) << c.over << " " << c.keys.toInt();
}

TEST(RulerOverlayLayer, LengthsInPixelsAndInHalfPointsWhenTheDensityIsKnown) {
    const struct {
        std::int64_t width, height;
        std::optional<double> pixelsPerPoint;
        const char* length;
        const char* size;
    } cases[] = {
        {11, 12, 2.0, "11 px · 5.5 pt", "11 × 12 px · 5.5 × 6 pt"},
        {12, 1, 2.0, "12 px · 6 pt", "12 × 1 px · 6 × 0.5 pt"},
        {1, 1, std::nullopt, "1 px", "1 × 1 px"},
        {1920, 3, 1.5, "1920 px · 1280 pt", "1920 × 3 px · 1280 × 2 pt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RulerOverlayLayer::lengthText(c.width, c.pixelsPerPoint), QString::fromUtf8(c.length));
        EXPECT_EQ(RulerOverlayLayer::sizeText(c.width, c.height, c.pixelsPerPoint), QString::fromUtf8(c.size));
    }
}

TEST_F(LoupeOnAPanel, TheRulerSpansTheRedBlockInPixelsAndPointsOfTheScreenshotFile) {
    source = FloatingLoupe::Source{file.toStdString(), true};
    pointAt(15, 10);
    turnOn(LoupeMode::ruler);
    EXPECT_EQ(loupe().bitmap()->pixelsPerPoint(), 2.0);
    const RulerOverlayLayer& ruler = *loupe().ruler();
    EXPECT_FALSE(ruler.isHidden());
    EXPECT_EQ(textOf(*ruler.widthLabel()), QString::fromUtf8("11 px · 5.5 pt"));
    EXPECT_EQ(textOf(*ruler.heightLabel()), QString::fromUtf8("12 px · 6 pt"));
    // The arms end on the block's outer edges, ticks 4 points either side.
    EXPECT_EQ(ruler.lines()->path().boundingRect(), QRectF(30, 15, 33, 36));
    EXPECT_EQ(view().cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(view().showsControls());
    // The width above the horizontal arm, the height below it, both right of the vertical one.
    const double arm = 3 * 10 + 1.5;
    EXPECT_EQ(ruler.widthLabel()->frame().bottom(), arm - 6);
    EXPECT_EQ(ruler.heightLabel()->frame().top(), arm + 6 + ruler.widthLabel()->frame().height());
    EXPECT_EQ(ruler.widthLabel()->frame().left(), 3 * 15 + 1.5 + 8);

    // On the white the run reaches the picture's edges, the transparent corner reading as white;
    // the height's label, too low for the card, is pushed in 4 points from its bottom.
    pointAt(30, 30);
    loupe().update();
    EXPECT_EQ(textOf(*ruler.widthLabel()), QString::fromUtf8("60 px · 30 pt"));
    EXPECT_EQ(textOf(*ruler.heightLabel()), QString::fromUtf8("40 px · 20 pt"));
    EXPECT_EQ(ruler.heightLabel()->frame().bottom(), 120 - 4);

    loupe().setMode(LoupeMode::off);
    EXPECT_TRUE(ruler.isHidden());
    EXPECT_NE(view().cursor().shape(), Qt::CrossCursor);
}

TEST_F(LoupeOnAPanel, ACtrlClickWithoutADragOutlinesOnePixelAndADragUpAndLeftTheSameAsDownAndRight) {
    // A recording: its shown frame, without a density.
    source = FloatingLoupe::Source{folder.filePath("clip.mov").toStdString(), false};
    pointAt(30, 20);
    turnOn(LoupeMode::ruler);
    EXPECT_FALSE(loupe().bitmap()->pixelsPerPoint());
    const QPoint before = panel->pos();
    press(Qt::ControlModifier);
    const RulerOverlayLayer& ruler = *loupe().ruler();
    EXPECT_EQ(textOf(*ruler.widthLabel()), QString::fromUtf8("1 × 1 px"));
    EXPECT_TRUE(ruler.heightLabel()->isHidden());
    EXPECT_EQ(ruler.lines()->path().boundingRect(), QRectF(90, 60, 3, 3));

    move(20, 10, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(textOf(*ruler.widthLabel()), QString::fromUtf8("11 × 11 px"));
    const QRectF upLeft = ruler.lines()->path().boundingRect();
    EXPECT_EQ(panel->pos(), before) << "a ruler drag does not move the window";
    // The rectangle stays after the button is let go, and a move without the button keeps it.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 10), QCursor::pos(), Qt::LeftButton, Qt::NoButton,
                        Qt::ControlModifier);
    QCoreApplication::sendEvent(&view(), &release);
    move(45, 35, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(ruler.lines()->path().boundingRect(), upLeft);

    pointAt(20, 10);
    press(Qt::ControlModifier);
    move(30, 20, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(ruler.lines()->path().boundingRect(), upLeft);
    EXPECT_EQ(textOf(*ruler.widthLabel()), QString::fromUtf8("11 × 11 px"));
    EXPECT_EQ(upLeft, QRectF(60, 30, 33, 33));
    // The label sits centred 6 points under the rectangle.
    EXPECT_NEAR(ruler.widthLabel()->frame().center().x(), upLeft.center().x(), 1e-9);
    EXPECT_EQ(ruler.widthLabel()->frame().top(), upLeft.bottom() + 6);

    // Released, Ctrl takes the rectangle along; the next ruler measures spans again.
    loupe().setMode(LoupeMode::off);
    EXPECT_FALSE(loupe().measure());
    loupe().setMode(LoupeMode::ruler);
    EXPECT_FALSE(ruler.heightLabel()->isHidden());
}

TEST_F(LoupeOnAPanel, SuperClicksCopyTheColourFormPairsForContrastAndATransparentPixelReadsWhite) {
    source = FloatingLoupe::Source{file.toStdString(), true};
    pointAt(40, 20);
    turnOn(LoupeMode::picker);
    MagnifierWindow* magnifier = loupe().magnifier();
    ASSERT_TRUE(magnifier);
    EXPECT_TRUE(magnifier->isVisible());
    EXPECT_EQ(magnifier->hexLabel()->text(), "#000000");
    EXPECT_TRUE(loupe().ruler()->isHidden());

    press(Qt::MetaModifier);
    EXPECT_EQ(copied, std::vector<std::string>{"#000000"});
    EXPECT_EQ(loupe().firstPick(), SRGBColor::black());
    EXPECT_TRUE(view().notePill()->animation("note"));
    EXPECT_EQ(textOf(*view().notePill()), "Copied #000000");
    EXPECT_TRUE(magnifier->contrastLabel()->text().contains("second color"));

    // The transparent corner is white over white; with Shift, the RGB form.
    pointAt(55, 35);
    press(Qt::MetaModifier | Qt::ShiftModifier);
    EXPECT_EQ(copied.back(), "rgb(255, 255, 255)");
    EXPECT_EQ(textOf(*view().notePill()), "Copied rgb(255, 255, 255)");
    ASSERT_TRUE(loupe().comparison());
    EXPECT_FALSE(loupe().firstPick());
    EXPECT_TRUE(magnifier->contrastLabel()->text().startsWith("Contrast 21.00:1"));
    // The pair's first colour stays beside the pointer's.
    EXPECT_EQ(magnifier->hexLabel()->width(), 65);

    // A third pick starts a new pair.
    pointAt(15, 10);
    press(Qt::MetaModifier);
    EXPECT_EQ(copied.back(), "#FF0000");
    EXPECT_EQ(loupe().firstPick(), SRGBColor::bytes(255, 0, 0));
    EXPECT_FALSE(loupe().comparison());

    // Over to the ruler and back: the pick is gone and the magnifier with it.
    loupe().setMode(LoupeMode::ruler);
    EXPECT_FALSE(magnifier->isVisible());
    loupe().setMode(LoupeMode::picker);
    EXPECT_FALSE(loupe().firstPick());
    EXPECT_TRUE(magnifier->contrastLabel()->text().isEmpty());

    // With the hub gone nothing is recorded and nothing flashes again.
    reachable = false;
    view().notePill()->removeAnimation("note");
    press(Qt::MetaModifier);
    EXPECT_FALSE(loupe().firstPick());
    EXPECT_FALSE(view().notePill()->animation("note"));

    // Off the picture the magnifier goes.
    pointAt(-20, -20);
    loupe().update();
    EXPECT_FALSE(magnifier->isVisible());
}

TEST_F(LoupeOnAPanel, TheTickTurnsTheToolOnOverTheLanternOnceItsBitmapCameAndClosingDropsTheMagnifier) {
    FloatingLanterns floating;
    Qt::KeyboardModifiers held = Qt::MetaModifier;
    floating.readModifiers = [&] { return held; };
    const LanternID id = LanternID::make();
    // 80 × 60 at the least: the picture fills it at 1.5 times, 5 points cut off each side.
    FloatingLanternPanel& floated = floating.floatLantern(id, fixture(), *QGuiApplication::primaryScreen(), true, {60, 40});
    FloatingLoupe& tool = floated.content().loupe();
    tool.source = [this] { return FloatingLoupe::Source{file.toStdString(), true}; };
    // Not over the lantern: the tool stays off.
    QCursor::setPos(floated.content().mapToGlobal(QPoint(-50, -50)));
    floating.modifierTick();
    EXPECT_EQ(tool.mode(), LoupeMode::off);

    // In: the picker, shown once the bitmap came, without the pointer moving.
    QCursor::setPos(floated.content().mapToGlobal(QPoint(55, 30)));
    floating.modifierTick();
    EXPECT_EQ(tool.mode(), LoupeMode::picker);
    EXPECT_TRUE(tool.bitmapLoading());
    ASSERT_TRUE(test::serveUntil([&] { return tool.magnifier() && tool.magnifier()->isVisible(); }));
    EXPECT_EQ(tool.magnifier()->hexLabel()->text(), "#000000");

    held = Qt::MetaModifier | Qt::ControlModifier | Qt::AltModifier;
    floating.modifierTick();
    EXPECT_EQ(tool.mode(), LoupeMode::off);
    EXPECT_TRUE(floated.clickThrough());
    EXPECT_FALSE(tool.magnifier()->isVisible());

    held = Qt::MetaModifier;
    floating.modifierTick();
    ASSERT_TRUE(tool.magnifier()->isVisible());
    QPointer<MagnifierWindow> magnifier(tool.magnifier());
    floating.close(id, true);
    EXPECT_EQ(tool.mode(), LoupeMode::off);
    EXPECT_FALSE(tool.magnifier());
    EXPECT_FALSE(magnifier);
}

TEST_F(LoupeOnAPanel, ALanternTakenOffTheScreenNeverShowsItsPixelsInTheMagnifierTheTickLeftOn) {
    source = FloatingLoupe::Source{file.toStdString(), true};
    pointAt(40, 20);
    turnOn(LoupeMode::picker);
    ASSERT_TRUE(loupe().magnifier() && loupe().magnifier()->isVisible());
    // The lock hides the lantern's panel; Super still held, the tool keeps up with the pointer.
    panel->hide();
    loupe().update();
    EXPECT_FALSE(loupe().magnifier()->isVisible());
}
