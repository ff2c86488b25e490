#include "Orvane/Strip/EmptyStripView.h"
#include "Orvane/Strip/StripControlsView.h"
#include "Orvane/Strip/StripController.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/Strip/StripPanel.h"
#include "Orvane/Strip/StripViewDelegate.h"
#include "StripFixture.h"

#include <QDropEvent>
#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QUrl>
#include <QGuiApplication>
#include <QScreen>

using namespace orvane;
using namespace orvane::test;

namespace {

class StripControllers : public StripFixture {
protected:
    QScreen& screen() { return *QGuiApplication::primaryScreen(); }
    QRect frame() { return screen().geometry(); }
    // Past the end of every drop spring.
    void settle() { advance(3); }
    static int dropSprings(StripController& c) {
        const auto keys = c.view().dropLayer()->animationKeys();
        return int(std::count_if(keys.begin(), keys.end(), [](const std::string& k) { return k.starts_with("drop."); }));
    }
    static double emptyOpacity(StripController& c) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(c.emptyHost().graphicsEffect());
        return effect ? effect->opacity() : 1;
    }
};

} // namespace

TEST_F(StripControllers, ThePanelSpansTheScreenUnderTheMenuBarAsDeepAsTheCardsNeed) {
    StripController c;
    c.placePanel(screen());
    // No top panel here: the menu bar is a menu bar's thickness.
    EXPECT_EQ(c.panel().geometry(), QRect(frame().left(), frame().top() + 24, frame().width(), 385));  // 99 + 285.5
    EXPECT_EQ(c.view().geometry(), QRect(0, 0, frame().width(), 385));
    EXPECT_EQ(c.screenWidth(), frame().width());
    c.applyAppearance(StripMetrics::forSize(LanternSize::large), true, std::nullopt);
    EXPECT_EQ(c.panel().height(), 416);  // 130 + 285.5, a new lantern size resizes it
}

TEST_F(StripControllers, ShowingAndHidingCountTransitionsAndASecondShowOnlyMoves) {
    StripController c;
    ASSERT_FALSE(screen().name().isEmpty());
    c.prepare(screen(), true);
    EXPECT_EQ(c.transitionID(), 1);
    EXPECT_EQ(c.preparedDisplay(), screen().name());
    EXPECT_TRUE(c.overlay().showsModeSwitch());
    c.prepare(screen(), true);  // already readied there
    EXPECT_EQ(c.transitionID(), 1);

    // A show right after readying on the same screen does not place the panel again.
    c.panel().move(5, 5);
    c.show(screen(), true);
    EXPECT_EQ(c.panel().pos(), QPoint(5, 5));
    EXPECT_TRUE(c.isShown());
    EXPECT_TRUE(c.panel().isVisible());
    EXPECT_EQ(c.preparedDisplay(), std::nullopt);
    EXPECT_EQ(dropSprings(c), 1);
    c.show(screen(), true);
    EXPECT_EQ(c.transitionID(), 3);
    EXPECT_EQ(dropSprings(c), 1);  // no second drop

    c.hide(true);
    EXPECT_EQ(c.transitionID(), 4);
    EXPECT_FALSE(c.overlay().showsModeSwitch());
    c.hide(true);
    EXPECT_EQ(c.transitionID(), 4);  // hiding while hidden does nothing
    EXPECT_TRUE(c.panel().isVisible());
    settle();
    EXPECT_FALSE(c.panel().isVisible());  // once the strip has risen out
}

TEST_F(StripControllers, AShowBeforeTheRaiseEndsKeepsThePanel) {
    StripController c;
    c.show(screen(), true);
    settle();
    c.hide(true);
    advance(0.1);
    c.show(screen(), true);
    settle();
    EXPECT_TRUE(c.panel().isVisible());
    EXPECT_TRUE(c.view().isDropped());
    EXPECT_EQ(c.view().dropLayer()->presentation().position, c.view().dropPosition());
}

TEST_F(StripControllers, AWithdrawnPanelWaitsForTheStripToStopMovingUnlessItIsWantedAgain) {
    StripController c;
    c.show(screen(), true);
    settle();
    c.hide(true);  // the raise runs; then readied again, so the hide no longer takes it away
    c.prepare(screen(), false);
    c.unprepare();
    EXPECT_EQ(c.preparedDisplay(), std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.panel().isVisible());  // the strip still slides
    settle();
    EXPECT_TRUE(serveEventsUntil([&] { return !c.panel().isVisible(); }));

    // A show between the withdrawal and the end of the slide keeps it: the withdrawal, which first
    // looks when the event loop next turns, finds the strip still and another transition made.
    c.show(screen(), true);
    settle();
    c.hide(true);
    c.prepare(screen(), false);
    c.unprepare();
    c.show(screen(), true);
    settle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.panel().isVisible());
}

TEST_F(StripControllers, UnderReduceMotionTheStripDropsAndGoesAtOnce) {
    motion_.fake().setReduceMotion(true);
    StripController c;
    c.overlay().setEmpty(true);
    c.show(screen(), true);
    EXPECT_EQ(dropSprings(c), 0);
    EXPECT_EQ(c.view().dropLayer()->position(), c.view().dropPosition());
    EXPECT_EQ(emptyOpacity(c), 1);
    c.hide(true);
    EXPECT_FALSE(c.panel().isVisible());
    EXPECT_FALSE(c.view().isDropped());
}

TEST_F(StripControllers, TheOpenDepthFollowsTheModeAndNeverShrinksUnderThePointer) {
    StripController c;
    EXPECT_EQ(c.keepOpenRect(), std::nullopt);
    c.show(screen(), false);
    EXPECT_EQ(c.openDepth(), 99 + 75.5);
    const double top = frame().top() + 24;
    EXPECT_EQ(c.keepOpenRect(), QRectF(frame().left(), top, frame().width(), 174.5));

    // The copied texts without any: no card depth, but the controls and their message hang below
    // 37.5 points, and the strip stays open 16 points under them.
    c.overlay().setMode(StripMode::clipboard);
    c.layoutOverlay();
    EXPECT_EQ(c.cardDepth(), 0);
    EXPECT_EQ(c.controlsHost().geometry().top(), 38);
    const double belowControls = c.controlsHost().geometry().bottom() + 1 + 16;
    EXPECT_GT(belowControls, 75.5);
    EXPECT_EQ(c.openDepth(), belowControls);
    // The area stays while the pointer is in the band it had.
    EXPECT_EQ(c.heldDepth(), 174.5);
    c.trackMouse(QPointF(frame().left() + 10, top + 150));
    EXPECT_EQ(c.keepOpenRect()->height(), 174.5);
    c.trackMouse(QPointF(frame().left() + 10, top + 200));
    EXPECT_EQ(c.heldDepth(), std::nullopt);
    EXPECT_EQ(c.keepOpenRect()->height(), belowControls);
    // With copies the controls move under the cards.
    c.overlay().setHasClips(true);
    EXPECT_EQ(c.controlsHost().geometry().top(), 173);
    EXPECT_EQ(c.openDepth(), c.controlsHost().geometry().bottom() + 1 + 16);
}

TEST_F(StripControllers, TheEmptyCardShowsForAnEmptyImagesStripAndFollowsTheMenuBarsDarkness) {
    StripController c;
    c.placePanel(screen());
    EXPECT_TRUE(c.emptyHost().isHidden());
    c.overlay().setEmpty(true);
    c.layoutOverlay();
    EXPECT_FALSE(c.emptyHost().isHidden());
    EXPECT_TRUE(c.emptyHost().isDark());
    EXPECT_EQ(c.emptyHost().y(), 14);  // where the wire hangs in the middle
    EXPECT_EQ(c.emptyHost().x() + c.emptyHost().width() / 2, frame().width() / 2);
    c.applyAppearance(StripMetrics{}, false, std::nullopt);
    c.layoutOverlay();
    EXPECT_FALSE(c.emptyHost().isDark());
    EXPECT_FALSE(c.emptyHost().isHidden());
    c.overlay().setMode(StripMode::clipboard);
    c.layoutOverlay();
    EXPECT_TRUE(c.emptyHost().isHidden());
}

TEST_F(StripControllers, ThePointerReachesOnlyCardsAndTheViewsOverTheStrip) {
    StripController c;
    c.placePanel(screen());
    const auto lanterns = stripLanterns(2);
    c.reloadLanterns(lanterns, {});
    EXPECT_TRUE(c.panel().ignoresMouseEvents());
    c.show(screen(), false);
    QRegion cards;
    for (const QRectF& rect : c.view().hitRects()) cards += rect.toAlignedRect();
    EXPECT_EQ(c.panel().inputRegion(), cards);
    EXPECT_FALSE(c.panel().inputRegion().contains(QPoint(2, 300)));

    c.reloadLanterns({}, {});
    c.overlay().setEmpty(true);
    c.layoutOverlay();
    EXPECT_EQ(c.panel().inputRegion(), QRegion(c.emptyHost().geometry()));
    c.hide(false);
    EXPECT_TRUE(c.panel().ignoresMouseEvents());
}

TEST_F(StripControllers, FilesDraggedFromAnotherAppAreTakenAllOverTheStripAndOnTheEmptyCard) {
    struct Shelf final : StripViewDelegate {
        void showBasket(const std::string&) override {}
        void shelveDroppedFiles(const std::vector<std::filesystem::path>& files) override { shelved.push_back(files); }
        std::vector<std::vector<std::filesystem::path>> shelved;
    } shelf;
    StripOverlayModel overlay;
    StripController c;
    c.attach(overlay, shelf);
    bool dragging = false;
    int asked = 0;
    c.outsideFileDrag = [&] {
        ++asked;
        return dragging;
    };
    // The probe hears of buttons let go while the strip is away too, or a drag that ended then
    // would count for the next.
    c.trackMouse(QPointF(frame().left() + 30, frame().top() + 500));
    EXPECT_EQ(asked, 1);
    c.placePanel(screen());
    c.overlay().setEmpty(true);
    c.layoutOverlay();
    c.show(screen(), false);
    ASSERT_EQ(c.panel().inputRegion(), QRegion(c.emptyHost().geometry()));
    const QPointF onWire(frame().left() + 30, frame().top() + 24 + 14);
    const QPoint wireInPanel(30, 14);

    // The drag over the keep-open area, or over the menu bar on its way down, opens all of it;
    // below it, or once it ends, only the card and the views over the strip take the pointer again.
    dragging = true;
    c.trackMouse(QPointF(frame().left() + 300, frame().top()));
    EXPECT_TRUE(c.takesOutsideDrop());
    EXPECT_TRUE(c.panel().inputRegion().contains(wireInPanel));
    c.trackMouse(onWire);
    EXPECT_TRUE(c.takesOutsideDrop());
    EXPECT_EQ(c.panel().inputRegion(), QRegion(0, 0, frame().width(), int(std::ceil(c.openDepth()))));
    c.trackMouse(QPointF(frame().left() + 30, frame().top() + 24 + c.openDepth() + 40));
    EXPECT_FALSE(c.takesOutsideDrop());
    EXPECT_FALSE(c.panel().inputRegion().contains(wireInPanel));
    EXPECT_TRUE(c.panel().inputRegion().contains(c.emptyHost().geometry().center()));
    c.trackMouse(onWire);
    EXPECT_TRUE(c.panel().inputRegion().contains(wireInPanel));
    dragging = false;
    c.trackMouse(onWire);
    EXPECT_FALSE(c.panel().inputRegion().contains(wireInPanel));

    // Dropped on the empty card, the files reach the strip view and from it the hub.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/First shot.png")});
    const QPointF onCard = QRectF(c.emptyHost().geometry()).center();
    QDragEnterEvent enter(onCard.toPoint(), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&c.container(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(onCard, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&c.container(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_TRUE(serveEventsUntil([&] { return shelf.shelved.size() == 1; }));
    EXPECT_EQ(shelf.shelved.front(), std::vector<std::filesystem::path>{"/tmp/First shot.png"});
}

TEST_F(StripControllers, TheModeSwitchIsOfferedWhileThePointerIsOverTheStripOrTheMenuBarAboveIt) {
    StripController c;
    c.show(screen(), false);
    c.trackMouse(QPointF(frame().left() + 40, frame().top() + 5));
    EXPECT_TRUE(c.overlay().showsModeSwitch());
    c.trackMouse(QPointF(frame().left() + 40, frame().top() + 24 + 300));
    EXPECT_FALSE(c.overlay().showsModeSwitch());
    c.overlay().setSearching(true);
    c.trackMouse(QPointF(frame().left() + 40, frame().top() + 5));
    EXPECT_FALSE(c.overlay().showsModeSwitch());
}

TEST_F(StripControllers, ACardsScreenRectangleIsWhereItHangs) {
    StripController c;
    const auto lanterns = stripLanterns(1);
    c.reloadLanterns(lanterns, {});
    c.show(screen(), false);
    const LanternLayer& card = *c.view().lanternLayer(lanterns[0].lantern.id);
    const QPointF hook = card.position();
    EXPECT_EQ(c.lanternScreenRect(lanterns[0].lantern.id),
              QRectF(frame().left() + hook.x() - 64, frame().top() + 24 + hook.y() + 11.5, 128, 99));
    EXPECT_EQ(c.lanternScreenRect(stripLantern(9).lantern.id), std::nullopt);
    EXPECT_EQ(c.clipScreenRect(numberedText(1).id), std::nullopt);
}
