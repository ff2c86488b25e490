// The hover preview: its wait, what it shows and how large.
#include "Support/ServeUntil.h"
#include "Orvane/Strip/HoverZoom.h"
#include "Orvane/WidgetApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

using orvane::test::serveUntil;

// Each call makes a new random id, so a test that hovers the same card twice has to keep the
// subject it got.
HoverZoom::Subject note(const std::string& text) {
    return {ClipText::make(Uuid::random(), text, std::nullopt, Date{}, std::nullopt, std::nullopt, false)};
}

// A zoom that previews cards hanging under the top of the primary screen.
struct Zoom {
    Zoom() {
        orvane::testing::ensureWidgetApplication();
        zoom.setEnabled(true);
        // Reads `card` at each call through the captured `this`, as the picture loader below does
        // with `picture`, so a Zoom has to stay at the address it was built at.
        zoom.cardFrame = [this](const HoverZoom::Subject&) { return card; };
    }
    QRectF visible() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QRectF card = QRectF(400, 40, 128, 99);
    QSize picture{400, 300};
    // Ignores the path and the size asked for, so no picture file is needed. Only the image's
    // dimensions matter here; its pixels are never set.
    HoverZoom zoom{[this](const std::filesystem::path&, int) { return std::optional(QImage(picture, QImage::Format_RGB32)); }};
};

} // namespace

TEST(HoverZoom, TheBandLiesUnderTheCardsAndIsNeverLessThan160Tall) {
    const QRectF visible(0, 30, 1440, 870);
    // The visible area ends at 30 + 870 = 900 and the card at 40 + 99 = 139. With 24 points of
    // room at both ends the band runs from 163 to 876, so it is 713 tall; 40 points off each side
    // leave 1360 of 1440.
    EXPECT_EQ(HoverZoom::band(visible, QRectF(400, 40, 128, 99)), QRectF(40, 139 + 24, 1360, 900 - 24 - 139 - 24));
    // A strip low on the screen: 160 tall, 24 above the bottom, over the card if need be.
    EXPECT_EQ(HoverZoom::band(visible, QRectF(400, 700, 128, 99)), QRectF(40, 900 - 24 - 160, 1360, 160));
}

TEST(HoverZoom, APictureShowsAtItsNaturalSizeOrShrunkIntoTheBand) {
    const QRectF band(40, 163, 1360, 713);
    struct Case {
        QSize pixels;
        double scale;
        QSizeF size;
    };
    for (const Case& c : std::vector<Case>{
             {{800, 600}, 2, {400, 300}},           // small: natural point size
             {{4000, 1000}, 1, {952, 238}},         // wide: 70 % of the band's width
             {{1000, 3000}, 1, {219, 656}},         // tall: 92 % of its height, rounded
         }) {
        SCOPED_TRACE(c.pixels.width());
        // The wide picture is limited by width: 0.7 × 1360 = 952, and a quarter of that is 238.
        // The tall one is limited by height: 0.92 × 713 = 655.96, rounded to 656, and a third of
        // it gives 219.
        EXPECT_EQ(HoverZoom::pictureSize(c.pixels, c.scale, band), c.size);
    }
}

TEST(HoverZoom, ACopiedTextPreviewHasTheNotesSizeCentredInTheBand) {
    EXPECT_EQ(HoverZoom::noteSize(QRectF(40, 163, 1360, 713)), QSizeF(520, 380));
    // In a small band the same shares apply, 0.7 × 400 = 280 and 0.92 × 160 = 147.2, here without
    // rounding. In the larger band above they would exceed 520 by 380, which is the cap.
    EXPECT_EQ(HoverZoom::noteSize(QRectF(40, 163, 400, 160)), QSizeF(280, 147.2));
    Zoom z;
    z.zoom.hover(note("A note\nwith two lines"));
    EXPECT_TRUE(z.zoom.isWaiting());
    ASSERT_TRUE(serveUntil([&] { return z.zoom.panel() != nullptr; }));
    const QRectF band = HoverZoom::band(z.visible(), z.card);
    EXPECT_EQ(QRectF(z.zoom.panel()->geometry()),
              HoverZoom::panelFrame(HoverZoom::noteSize(band), z.visible(), band).toRect());
    EXPECT_EQ(z.zoom.panel()->windowFlags() & Qt::WindowTransparentForInput, Qt::WindowTransparentForInput);
}

TEST(HoverZoom, LeavingBeforeTheDelayShowsNothingAndTheSameCardKeepsItsPreview) {
    Zoom z;
    EXPECT_EQ(HoverZoom::delayMilliseconds, 600);
    const auto subject = note("Leaving early");
    z.zoom.hover(subject);
    z.zoom.hover(std::nullopt);
    // This check shows that the wait was dropped: the single pass of events below does not last
    // out the 600 ms.
    EXPECT_FALSE(z.zoom.isWaiting());
    QCoreApplication::processEvents();
    EXPECT_FALSE(z.zoom.panel());
    EXPECT_FALSE(z.zoom.shown());

    z.zoom.hover(subject);
    ASSERT_TRUE(serveUntil([&] { return z.zoom.panel() != nullptr; }));
    QWidget* shown = z.zoom.panel();
    z.zoom.hover(subject);
    // The same pointer means that the panel was kept, not closed and built again.
    EXPECT_EQ(z.zoom.panel(), shown);
    EXPECT_FALSE(z.zoom.isWaiting());
    // Turning zoom on hover off takes it away.
    z.zoom.setEnabled(false);
    EXPECT_FALSE(z.zoom.panel());
    EXPECT_FALSE(z.zoom.shown());
}

TEST(HoverZoom, AnImageLanternShowsItsPictureAndOthersOrABlockShowNothing) {
    Zoom z;
    Lantern image;
    image.id = LanternID::make();
    image.kind = LanternKind::image;
    z.zoom.hover(HoverZoom::Subject{image});
    ASSERT_TRUE(serveUntil([&] { return z.zoom.panel() != nullptr; }));
    EXPECT_EQ(*z.zoom.shown(), "l" + image.id.description());
    // Natural size depends on the screen: at a ratio of 2 the 400 by 300 pixels ask for 200 by 150
    // points.
    const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    EXPECT_EQ(QSizeF(z.zoom.panel()->size()),
              HoverZoom::pictureSize(z.picture, scale, HoverZoom::band(z.visible(), z.card)));

    Lantern recording = image;
    recording.id = LanternID::make();
    recording.kind = LanternKind::video;
    bool blocked = false;
    z.zoom.isBlocked = [&] { return blocked; };
    for (const auto& subject : {HoverZoom::Subject{recording}, note("Blocked")}) {
        z.zoom.hover(subject);
        // Set only after `hover`, so for the note the block has to count when the wait ends, not
        // just when it begins. The recording is never blocked and shows nothing because of its
        // kind.
        blocked = subject.key().starts_with("c");
        ASSERT_TRUE(serveUntil([&] { return !z.zoom.isWaiting(); }));
        QCoreApplication::processEvents();
        EXPECT_FALSE(z.zoom.panel());
    }
}
