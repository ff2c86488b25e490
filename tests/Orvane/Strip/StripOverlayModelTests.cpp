#include "Orvane/Strip/StripOverlayModel.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(StripOverlayModel, StartsOfferingTheTextSideAndNotifiesOnlyRealChanges) {
    StripOverlayModel model;
    EXPECT_TRUE(model.offersTextTab());
    EXPECT_EQ(model.clipboardShortcut(), "⌃⌥V");
    EXPECT_EQ(model.mode(), StripMode::images);
    model.onQueryChange("x");
    model.onBeginSearch();

    int changes = 0;
    QObject::connect(&model, &StripOverlayModel::offersTextTabChanged, [&] { ++changes; });
    QObject::connect(&model, &StripOverlayModel::tagFilterChanged, [&] { ++changes; });
    QObject::connect(&model, &StripOverlayModel::queryChanged, [&] { ++changes; });
    QObject::connect(&model, &StripOverlayModel::askCardChanged, [&] { ++changes; });
    model.setOffersTextTab(true);
    model.setTagFilter(std::nullopt);
    model.setQuery("");
    EXPECT_EQ(changes, 0);
    model.setOffersTextTab(false);
    model.setTagFilter(ContentTag::chart);
    model.setTagFilter(ContentTag::chart);
    model.setQuery("invoice");
    EXPECT_EQ(changes, 3);
    // Replacing the card always counts, even with an equal one.
    model.setAskCard(AskCard{"q", AskCard::Phase::empty, {}});
    model.setAskCard(AskCard{"q", AskCard::Phase::empty, {}});
    EXPECT_EQ(changes, 5);
}
