/*
 * Checks that the overlay model signals a change when a value really differs and keeps silent
 * otherwise. The tests connect counters to its signals, set values that are equal or new, and
 * compare the totals. The ask card differs: setting it signals even for an equal card, while
 * modifying it needs a card to be there. Callbacks that have not been set can still be called.
 */
#include "Orvane/Strip/StripOverlayModel.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(StripOverlayModel, StartsOfferingTheTextSideAndNotifiesOnlyRealChanges) {
    StripOverlayModel model;
    EXPECT_TRUE(model.offersTextTab());
    EXPECT_EQ(model.clipboardShortcut(), "Ctrl+Alt+V");
    EXPECT_EQ(model.mode(), StripMode::images);
    // Calling an empty std::function throws, so these two lines show that the model starts with
    // callable defaults.
    model.onQueryChange("x");
    model.onBeginSearch();

    int changes = 0;
    QObject::connect(&model, &StripOverlayModel::offersTextTabChanged, [&] { ++changes; });
    QObject::connect(&model, &StripOverlayModel::tagFilterChanged, [&] { ++changes; });
    QObject::connect(&model, &StripOverlayModel::queryChanged, [&] { ++changes; });
    QObject::connect(&model, &StripOverlayModel::askCardChanged, [&] { ++changes; });
    // These three calls repeat the starting values, so the shared counter must stay at 0.
    model.setOffersTextTab(true);
    model.setTagFilter(std::nullopt);
    model.setQuery("");
    EXPECT_EQ(changes, 0);
    model.setOffersTextTab(false);
    model.setTagFilter(ContentTag::chart);
    model.setTagFilter(ContentTag::chart);
    model.setQuery("invoice");
    // One signal each for the text side, the first chart tag and the query; the repeated chart tag
    // adds none.
    EXPECT_EQ(changes, 3);
    // Replacing the card always counts, even with an equal one.
    model.setAskCard(AskCard{"q", AskCard::Phase::empty, {}});
    model.setAskCard(AskCard{"q", AskCard::Phase::empty, {}});
    EXPECT_EQ(changes, 5);
}

TEST(StripOverlayModel, TheWholeStateNotifiesOnlyWhenAValueChanges) {
    StripOverlayModel model;
    EXPECT_FALSE(model.showsModeSwitch());
    EXPECT_FALSE(model.offersStrips());
    EXPECT_TRUE(model.isDark());
    // The default drop handler answers false, so a drop is refused until someone takes it over.
    EXPECT_FALSE(model.onDropOnStrip(StripID::main()));
    model.onSwitchStrip(StripID::main());
    model.onNewStrip();

    int dark = 0, choices = 0, asked = 0;
    QObject::connect(&model, &StripOverlayModel::darkChanged, [&] { ++dark; });
    QObject::connect(&model, &StripOverlayModel::stripChoicesChanged, [&] { ++choices; });
    QObject::connect(&model, &StripOverlayModel::askCardChanged, [&] { ++asked; });
    model.setDark(true);
    EXPECT_EQ(dark, 0);
    model.setDark(false);
    EXPECT_EQ(dark, 1);

    const std::vector<StripChoice> rows{{StripID::main(), "Main", 3, true, false}, {"work", "Work", 1, false, true}};
    model.setStripChoices(rows);
    model.setStripChoices(rows);
    EXPECT_EQ(choices, 1);
    // Rows are compared by value down to their counts: changing one count from 1 to 2 makes the
    // list new, while the equal list before it signalled nothing.
    auto recounted = rows;
    recounted[1].count = 2;
    model.setStripChoices(recounted);
    EXPECT_EQ(choices, 2);

    // There is no card yet, so the change is skipped and nothing is signalled.
    model.modifyAskCard([](AskCard& card) { card.answer = "none to change"; });
    EXPECT_EQ(asked, 0);
    model.setAskCard(AskCard{"where", AskCard::Phase::working, {}});
    model.modifyAskCard([](AskCard& card) { card.phase = AskCard::Phase::answered; });
    // One signal comes from setting the card and one from modifying it.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(model.askCard()->phase, AskCard::Phase::answered);
}
