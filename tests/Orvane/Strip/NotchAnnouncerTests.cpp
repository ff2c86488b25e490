// The notch pill: its geometry for a supplied notch, one announcement at a time, its time on
// screen and the pointer dismissing it.
#include "Support/ServeUntil.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Strip/NotchAnnouncer.h"
#include "Orvane/Strip/NotchPanel.h"
#include "Orvane/WidgetApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

QScreen& screen() {
    orvane::testing::ensureWidgetApplication();
    return *QGuiApplication::primaryScreen();
}

// A notch of that size centred on the top of the screen.
QRectF notchOf(double width, double height) {
    const QRect frame = screen().geometry();
    return QRectF(frame.center().x() - width / 2, frame.top(), width, height);
}

bool gone(const QPointer<NotchPanel>& panel) { return !panel || panel->isHidden(); }

using orvane::test::serveUntil;

} // namespace

TEST(NotchPanel, ItsSizeFollowsTheNotchAndItsRowSitsBelowIt) {
    struct Case {
        double notchWidth, notchHeight, width, height;
    };
    for (const Case& c : std::vector<Case>{{200, 37, 440, 99}, {90, 37, 340, 99}, {180, 32, 420, 94}}) {
        SCOPED_TRACE(c.notchWidth);
        const QRectF notch = notchOf(c.notchWidth, c.notchHeight);
        const QRectF frame = NotchPanel::frameFor(notch, screen().geometry());
        EXPECT_EQ(frame.size(), QSizeF(c.width, c.height));
        EXPECT_DOUBLE_EQ(frame.center().x(), notch.center().x());
        EXPECT_DOUBLE_EQ(frame.top(), screen().geometry().top());
        // Folded, the pill covers exactly the notch: scaled about its top centre.
        EXPECT_EQ(NotchPanel::collapsedFor(notch, frame.size()),
                  layerkit::Transform::makeScale(c.notchWidth / c.width, c.notchHeight / c.height));
        const QRectF target = NotchPanel::targetFor(notch);
        EXPECT_EQ(target.size(), QSizeF(60, 44));
        EXPECT_DOUBLE_EQ(target.center().x(), notch.center().x());
        EXPECT_DOUBLE_EQ(target.bottom(), notch.bottom() + 18);
    }
    NotchPanel panel(screen(), QImage(), "Hung on the strip", "3 lanterns", notchOf(200, 37), Qt::yellow);
    EXPECT_EQ(panel.geometry().size(), QSize(440, 99));
    // The thumbnail row: 11 points above the panel's bottom, in the 62 points under the notch.
    EXPECT_EQ(panel.thumbnail()->frame(), QRectF(22, 99 - 11 - 40, 54, 40));
    EXPECT_EQ(panel.title()->frame(), QRectF(90, 99 - 32 - 17, 440 - 112, 17));
    EXPECT_EQ(panel.detail()->frame(), QRectF(90, 99 - 15 - 15, 440 - 112, 15));
    EXPECT_EQ(panel.pill()->anchorPoint(), QPointF(0.5, 0));
    EXPECT_EQ(panel.pill()->cornerRadius(), 22);
}

TEST(NotchAnnouncer, OnePillAtATimeGoneAfterItsTimeOrWhenThePointerRestsOnIt) {
    NotchAnnouncer announcer;
    EXPECT_EQ(announcer.hideTimer().interval(), 1600);
    EXPECT_TRUE(announcer.hideTimer().isSingleShot());
    announcer.show(screen(), notchOf(200, 37), QImage(), "Hung on the strip", "1 lanterns", Qt::yellow, false);
    QPointer<NotchPanel> first = announcer.panel();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->pill()->animation("grow"));
    EXPECT_TRUE(first->content()->animation("show"));
    // A second announcement replaces the first at once and starts its own time.
    announcer.show(screen(), notchOf(200, 37), QImage(), "Hung on the strip", "2 lanterns", Qt::yellow, false);
    QPointer<NotchPanel> second = announcer.panel();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(gone(first));
    EXPECT_TRUE(announcer.hideTimer().isActive());
    // Its time up, the pill folds back and goes.
    EXPECT_TRUE(serveUntil([&] { return !announcer.panel(); }));
    EXPECT_TRUE(serveUntil([&] { return gone(second); }));

    int hovered = 0;
    announcer.onHover = [&] { ++hovered; };
    announcer.show(screen(), notchOf(200, 37), QImage(), "Hung on the strip", "3 lanterns", Qt::yellow, true);
    QPointer<NotchPanel> third = announcer.panel();
    ASSERT_TRUE(third);
    // Under Reduce Motion it fades; no spring.
    EXPECT_FALSE(third->pill()->animation("grow"));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(third, &enter);
    EXPECT_EQ(hovered, 1);
    EXPECT_FALSE(announcer.panel());
    EXPECT_FALSE(announcer.hideTimer().isActive());
    EXPECT_TRUE(serveUntil([&] { return gone(third); }));
}
