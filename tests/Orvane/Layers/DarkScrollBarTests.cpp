// The scroll bars of the dark pages: slim and faint over the glass, never the desktop style's
// opaque trough and handle.
#include "Orvane/Basket/BasketView.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverView.h"
#include "Orvane/WidgetApplication.h"

#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orvane;

namespace {

// Creation and putting out share one date, so a lantern's place in time depends on `at` alone.
Lantern putOut(int i, Date at, LanternState state) {
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = "/captures/shot " + std::to_string(i) + ".png";
    lantern.createdAt = at;
    lantern.extinguishedAt = at;
    lantern.state = state;
    return lantern;
}

// The highest and lowest opacity the bar paints over nothing.
std::pair<int, int> opacityRange(QScrollBar& bar) {
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Leaving out `DrawWindowBackground` keeps the widget's background out of the image, so the
    // alpha read below is the bar's own painting.
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Both start at the wrong end, so the first pixel replaces them. A bar without pixels would
    // return {0, 255} and fail the checks on both.
    int most = 0, least = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            most = std::max(most, qAlpha(image.pixel(x, y)));
            least = std::min(least, qAlpha(image.pixel(x, y)));
        }
    return {most, least};
}

} // namespace

TEST(DarkScrollBar, TheBasketAndRiverPagesScrollWithASlimFaintBar) {
    orvane::testing::ensureWidgetApplication();
    const Date now{1'700'000'000};
    struct Page {
        const char* name;
        std::function<std::shared_ptr<QScrollArea>()> open;
    };
    // The models are declared outside the loop because the views refer to them; each view is
    // released at the end of its turn, before the models go.
    BasketModel basket;
    RiverModel river;
    river.setClock([&] { return now; });
    const Page pages[] = {
        {"basket",
         [&] {
             auto view = std::make_shared<BasketView>(basket, [&] { return now; });
             std::vector<BasketModel::Item> items;
             for (int i = 0; i < 60; ++i) items.push_back({putOut(i, now.adding(-60.0 * i), LanternState::basket), {}, {}, {}});
             basket.setItems(items);
             view->resize(760, 400);
             view->show();
             // This shared pointer points at the scroll area but shares ownership of the whole
             // view, so the view lives as long as the caller holds the area.
             return std::shared_ptr<QScrollArea>(view, &view->scrollArea());
         }},
        {"river",
         [&] {
             auto view = std::make_shared<RiverView>(river, /*reduceMotion=*/true);
             std::vector<Lantern> lanterns;
             // `i + 1` puts the newest lantern a minute before now and the oldest 200 minutes
             // before.
             for (int i = 0; i < 200; ++i) lanterns.push_back(putOut(i, now.adding(-60.0 * (i + 1)), LanternState::archived));
             view->resize(980, 680);
             view->show();
             river.setLanterns(lanterns);
             return std::shared_ptr<QScrollArea>(view, &view->scrollArea());
         }},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        const auto area = page.open();
        QScrollBar& bar = *area->verticalScrollBar();
        // Stops here if the page is too short, since the opacity checks mean little for a bar with
        // nothing to scroll.
        ASSERT_GT(bar.maximum(), 0) << "enough cards to scroll";
        EXPECT_EQ(bar.sizeHint().width(), 10);
        const auto [most, least] = opacityRange(bar);
        EXPECT_EQ(least, 0) << "the trough lets the glass show";
        EXPECT_GT(most, 0) << "the handle is drawn";
        // 64 of 255 is about a quarter opaque.
        EXPECT_LE(most, 64) << "the handle is faint";
    }
}
