// The first-run window's content at the window's fixed sizes: every text shows whole, the buttons
// stand side by side at the bottom, and each hands on the open-at-login choice only when offered.
#include "Orvane/App/OnboardingView.h"

#include "Orvane/App/OnboardingScene.h"
#include "Orvane/WidgetApplication.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace orvane;
using orvane::testing::ensureWidgetApplication;

TEST(OnboardingView, AtTheWindowsSizeEveryTextShowsWholeAboveTheTwoButtons) {
    ensureWidgetApplication();
    for (const bool offersLogin : {false, true}) {
        std::vector<bool> later, enable;
        // The callbacks append to vectors, so the checks at the end cover how often each button
        // reported as well as what it passed.
        OnboardingView view(offersLogin, [&](bool login) { later.push_back(login); },
                            [&](bool login) { enable.push_back(login); });
        view.setFixedSize(420, offersLogin ? 500 : 470);
        view.show();
        // Applies the pending layout at once, so the geometry read below is settled without
        // running the event loop.
        view.layout()->activate();
        const QRect inside = view.rect();
        int lowestText = 0;
        for (const QLabel* label : view.findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            const QRect place(label->mapTo(&view, QPoint(0, 0)), label->size());
            EXPECT_TRUE(inside.contains(place)) << label->text().toStdString();
            // A wrapped label can lie inside the window and still lose lines, so its height is
            // also held against what its text needs at that width.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << offersLogin << ": cut short: " << label->text().toStdString();
            lowestText = std::max(lowestText, place.bottom());
        }
        EXPECT_EQ(view.findChildren<OnboardingScene*>().size(), 2u);
        const QRect laterPlace(view.laterButton()->mapTo(&view, QPoint(0, 0)), view.laterButton()->size());
        const QRect enablePlace(view.enableButton()->mapTo(&view, QPoint(0, 0)), view.enableButton()->size());
        EXPECT_GT(laterPlace.top(), lowestText);
        EXPECT_EQ(laterPlace.top(), enablePlace.top());
        EXPECT_EQ(laterPlace.width(), enablePlace.width());
        EXPECT_LT(laterPlace.right(), enablePlace.left());
        // Both bottoms are inclusive, so the difference is the true gap: in the 500 high window
        // inside.bottom() is 499 and the button must end at 481, leaving rows 482 to 499.
        EXPECT_EQ(inside.bottom() - laterPlace.bottom(), 18);
        EXPECT_TRUE(view.enableButton()->isDefault());

        ASSERT_EQ(view.openAtLogin() != nullptr, offersLogin);
        if (offersLogin) {
            EXPECT_TRUE(view.openAtLogin()->isChecked());
            EXPECT_GT(laterPlace.top(), view.openAtLogin()->mapTo(&view, QPoint(0, 0)).y());
        }
        // Later is clicked before the box is unticked and Enable after it, so when the choice is
        // offered they must report true and then false. This shows the box is read at the click.
        // Without the box both report false.
        view.laterButton()->click();
        if (offersLogin) view.openAtLogin()->setChecked(false);
        view.enableButton()->click();
        EXPECT_EQ(later, std::vector<bool>{offersLogin}) << "ticked at first when offered, else false";
        EXPECT_EQ(enable, std::vector<bool>{false});
    }
}
