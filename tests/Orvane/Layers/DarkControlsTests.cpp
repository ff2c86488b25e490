// The controls of the dark panels are drawn in the panels' own look: no bare desktop style's
// light button face, white field or white check box on the glass, and the rounded windows are cut
// to their shapes where nothing composites. A panel with a new control in the light style fails
// here, naming it.
#include "Orvane/Basket/BasketView.h"
#include "Orvane/Layers/DarkControls.h"
#include "Orvane/Loupe/MagnifierWindow.h"
#include "Orvane/QuickPaste/QuickPasteHUD.h"
#include "Orvane/SmartDrop/SmartDropHUD.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverView.h"
#include "Orvane/Watch/WatchPanel.h"
#include "Orvane/Watch/WatchView.h"
#include "Orvane/WidgetApplication.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orvane;

namespace {

// Whether the picture holds what a light page's style draws: a square of `side` pixels, or a
// straight line of `line` pixels across or down, every one light grey to white and opaque (a button
// face, a field, a box's frame). Thin white text has neither: its strokes are shorter than a line
// and thinner than a square.
bool hasLightBlockOrLine(const QImage& picture, int side, int line) {
    const int w = picture.width(), h = picture.height();
    const auto light = [&](int x, int y) {
        const QRgb pixel = picture.pixel(x, y);
        return qAlpha(pixel) > 200 && qRed(pixel) >= 140 && qGreen(pixel) >= 140 && qBlue(pixel) >= 140;
    };
    std::vector<int> down(std::size_t(std::max(w, 0)), 0);
    for (int y = 0; y < h; ++y) {
        int across = 0, run = 0;
        for (int x = 0; x < w; ++x) {
            const bool lit = light(x, y);
            down[std::size_t(x)] = lit ? down[std::size_t(x)] + 1 : 0;
            run = lit ? run + 1 : 0;
            across = down[std::size_t(x)] >= side ? across + 1 : 0;
            if (across >= side || run >= line || down[std::size_t(x)] >= line) return true;
        }
    }
    return false;
}

// The panel's controls (buttons, boxes, fields, pickers) that draw such a block over the panel's
// dark, as they are on screen; named by their text or class.
std::vector<std::string> lightControlsOn(QWidget& panel) {
    std::vector<std::string> light;
    for (QWidget* control : panel.findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                               qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control);
        if (!isControl || !control->isVisibleTo(&panel) || control->size().isEmpty()) continue;
        // A control of our own paints itself for the glass (a switch's white knob is its look).
        if (!QString::fromLatin1(control->metaObject()->className()).startsWith(QLatin1Char('Q'))) continue;
        QImage picture(control->size(), QImage::Format_ARGB32);
        picture.fill(QColor(30, 30, 34));
        control->render(&picture, {}, {}, QWidget::DrawChildren);
        if (!hasLightBlockOrLine(picture, 5, 12)) continue;
        QString name = control->accessibleName();
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && name.isEmpty()) name = button->text();
        if (auto* field = qobject_cast<QLineEdit*>(control); field && name.isEmpty()) name = field->placeholderText();
        light.push_back(std::string(control->metaObject()->className()) + " “" + name.toStdString() + "”");
    }
    return light;
}

Lantern darkPanelLantern(int i, Date at, LanternState state) {
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = "/captures/shot " + std::to_string(i) + ".png";
    lantern.createdAt = at;
    lantern.extinguishedAt = at;
    lantern.state = state;
    return lantern;
}

} // namespace

TEST(DarkControls, TheBareLightStyleIsFoundAndTheDarkOneIsNot) {
    orvane::testing::ensureWidgetApplication();
    QWidget panel;
    panel.resize(400, 120);
    auto* bare = new QPushButton(QStringLiteral("Bare"), &panel);
    bare->setGeometry(10, 10, 120, 28);
    auto* box = new QCheckBox(QStringLiteral("Bare box"), &panel);
    box->setGeometry(10, 50, 200, 20);
    auto* field = new QLineEdit(&panel);
    field->setPlaceholderText(QStringLiteral("Bare field"));
    field->setGeometry(10, 80, 200, 22);
    EXPECT_EQ(lightControlsOn(panel).size(), 3u);
    makeDarkButton(*bare);
    makeDarkCheckBox(*box);
    makeDarkField(*field);
    EXPECT_EQ(lightControlsOn(panel), std::vector<std::string>{});
    // Ticked, the dark box stays dark: the accent and a thin white tick.
    box->setChecked(true);
    EXPECT_EQ(lightControlsOn(panel), std::vector<std::string>{});
}

TEST(DarkControls, EveryDarkPanelDrawsItsControlsInItsOwnLook) {
    orvane::testing::ensureWidgetApplication();
    const Date now{1'700'000'000};
    BasketModel basket;
    RiverModel river;
    river.setClock([&] { return now; });
    struct Panel {
        const char* name;
        std::function<std::shared_ptr<QWidget>()> open;
    };
    const Panel panels[] = {
        {"watch",
         [] {
             auto view = std::make_shared<WatchView>(QSize(300, 200));
             view->captureBox()->setChecked(true);
             return view;
         }},
        {"basket, with its full strip's banner",
         [&] {
             auto view = std::make_shared<BasketView>(basket, [&] { return now; });
             std::vector<BasketModel::Item> items;
             for (int i = 0; i < 6; ++i) items.push_back({darkPanelLantern(i, now.adding(-60.0 * i), LanternState::basket), {}, {}, {}});
             basket.setStripIsFull(true);
             basket.setOffersRiver(true);
             basket.setItems(items);
             view->resize(760, 400);
             return view;
         }},
        {"river, with its banner",
         [&] {
             auto view = std::make_shared<RiverView>(river, /*reduceMotion=*/true);
             view->resize(980, 680);
             river.setLanterns({darkPanelLantern(0, now.adding(-60), LanternState::archived)});
             return view;
         }},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        const auto widget = panel.open();
        widget->show();
        EXPECT_EQ(lightControlsOn(*widget), std::vector<std::string>{});
    }
}

// Without a compositing manager (none runs offscreen) every rounded window is cut to what it draws,
// where its clear corners would show black.
TEST(DarkControls, WithoutACompositingManagerEveryRoundedWindowIsCutToItsShape) {
    orvane::testing::ensureWidgetApplication();
    WatchPanel watch(QRectF(200, 200, 400, 300), QRectF(0, 0, 1920, 1080));
    ASSERT_FALSE(watch.testAttribute(Qt::WA_TranslucentBackground)) << "no compositing manager here";
    const WatchView* view = watch.findChild<WatchView*>();
    ASSERT_TRUE(view);
    const QRectF card = view->cardRect();
    QuickPasteHUD hud(QStringLiteral("Pasted 3 of 5"), QPointF(100, 100));
    MagnifierWindow magnifier;
    SmartDropHUD drop;
    drop.show("Drop to copy", QPoint(300, 300));
    ASSERT_TRUE(drop.panel());
    struct Window {
        const char* name;
        QWidget* window;
        // Points that stay and points that go, in the window's coordinates.
        std::vector<QPoint> kept, cut;
    };
    const auto corners = [](const QWidget& w) {
        return std::vector<QPoint>{{0, 0}, {w.width() - 1, 0}, {0, w.height() - 1}, {w.width() - 1, w.height() - 1}};
    };
    const auto middle = [](const QWidget& w) { return std::vector<QPoint>{w.rect().center()}; };
    std::vector<QPoint> watchCut = corners(watch);
    watchCut.push_back(card.topLeft().toPoint() + QPoint(1, 1));
    watchCut.push_back(QPoint(int(card.left()) - 4, int(card.center().y())));
    const Window windows[] = {
        {"the watch card and its hook", &watch,
         {card.center().toPoint(), QPoint(int(card.center().x()), int(card.top()) - 10)}, watchCut},
        {"the quick paste capsule", &hud, middle(hud), corners(hud)},
        {"the magnifier", &magnifier, middle(magnifier), corners(magnifier)},
        {"the smart drop pill", drop.panel(), middle(*drop.panel()), corners(*drop.panel())},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        const QRegion shape = w.window->mask();
        ASSERT_FALSE(shape.isEmpty());
        for (const QPoint& point : w.kept) EXPECT_TRUE(shape.contains(point)) << point.x() << "," << point.y();
        for (const QPoint& point : w.cut) EXPECT_FALSE(shape.contains(point)) << point.x() << "," << point.y();
    }
}
