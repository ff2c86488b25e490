/*
 * Checks the river's model without any view: how lanterns, search matches and selection turn into
 * groups, a display order and the targets of an action, and which signals a change sends. Most
 * tests start from TenRiverLanterns, whose fixed clock and ten ordered lanterns let a case name
 * cards by index. The tests follow the order the model is used in: set the matches, call apply,
 * then read the order or move the selection. The later tests hold the model to two promises to its
 * listeners: groups already fit the new list when a signal arrives, and setting an equal value is
 * silent, except for the answer card.
 */
#include "Orvane/River/RiverModel.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;

namespace {

// How often a signal was emitted since the count began.
class RiverSignalCount {
public:
    // The connection is bound to context_, so it ends with the counter and the lambda never runs
    // on a destroyed one. The QObject member also makes the class uncopyable, which keeps the
    // captured pointer valid.
    template <class Object, class Signal> RiverSignalCount(Object* object, Signal signal) {
        QObject::connect(object, signal, &context_, [this] { ++count_; });
    }
    int count() const { return count_; }

private:
    QObject context_;
    int count_ = 0;
};

constexpr double riverHour = 3600;

// Ten lanterns an riverHour apart on one day, newest first: their display order is c0 … c9.
struct TenRiverLanterns {
    TenRiverLanterns() {
        // Set before the lanterns, because they are grouped into periods by this clock. The lambda
        // captures the fixture, so a TenRiverLanterns must stay where it was built.
        model.setClock([this] { return now; });
        for (int i = 0; i < 10; ++i) {
            Lantern lantern;
            lantern.id = LanternID::make();
            lantern.fileURL = "/Archive/c" + std::to_string(i) + ".png";
            lantern.createdAt = now.adding(-riverHour * (i + 1));
            lantern.state = LanternState::archived;
            lanterns.push_back(lantern);
        }
        model.setLanterns(lanterns);
    }
    LanternID id(int index) const { return lanterns[static_cast<std::size_t>(index)].id; }
    std::unordered_set<LanternID> ids(const std::vector<int>& indexes) const {
        std::unordered_set<LanternID> out;
        for (int i : indexes) out.insert(id(i));
        return out;
    }
    // Keeps the order of the indexes, for comparing with the model's display order; ids() is for
    // selections and matches, where order has no meaning.
    std::vector<LanternID> list(const std::vector<int>& indexes) const {
        std::vector<LanternID> out;
        for (int i : indexes) out.push_back(id(i));
        return out;
    }

    // This falls at 18:13 UTC. The oldest lantern is ten hours earlier, at 08:13 of the same UTC
    // day, so the ten share one group there.
    Date now{1'700'000'000 + 20 * riverHour};
    std::vector<Lantern> lanterns;
    RiverModel model;
};

} // namespace

TEST(RiverModel, ANewModelHoldsItsDefaultsAndItsHooksDoNothing) {
    RiverModel model;
    EXPECT_EQ(model.keepDays(), 365);
    EXPECT_EQ(model.privacyEpoch() + model.focusSearch(), 0);
    EXPECT_EQ(model.gridWidth(), 0);
    EXPECT_TRUE(model.lanterns().empty() && model.groups().empty() && model.order().empty() && model.selection().empty());
    EXPECT_FALSE(model.matches() || model.tagFilter() || model.scrollTarget() || model.askCard());
    EXPECT_FALSE(model.drifting());
    EXPECT_EQ(model.query(), "");
    EXPECT_FALSE(model.menu(LanternID::make()));
    EXPECT_TRUE(model.dragWriters(LanternID::make(), true).empty());
    bool answered = false;
    // The default hook must call back even though it has no picture. If it stayed silent, or
    // handed over a picture, answered would remain false.
    model.thumbnail(Lantern{}, [&](std::optional<RiverPicture> picture) { answered = !picture; });
    EXPECT_TRUE(answered);
}

TEST(RiverModel, MovingTheSelectionStartsFromTheLastSelectedCardAndStopsAtTheEnds) {
    struct Case {
        const char* name;
        std::vector<int> selected; // an initializer_list member would outlive its array
        int offset;
        int expected;
    };
    for (const Case& c : std::vector<Case>{
             {"+1 from nothing selects the first", {}, 1, 0},
             {"-1 from nothing selects the last", {}, -1, 9},
             {"0 from nothing also selects the last", {}, 0, 9},
             {"+1 from 3 and 7 goes on from 7", {3, 7}, 1, 8},
             {"-1 from 3 and 7 goes back from 7", {3, 7}, -1, 6},
             {"past the end stays on the last", {8}, 5, 9},
             {"before the start stays on the first", {1}, -5, 0},
             {"a row down with four columns", {2}, 4, 6},
         }) {
        TenRiverLanterns river;
        river.model.setSelection(river.ids(c.selected));
        // The offset is added to the last selected index in display order and held within 0 to 9:
        // from 3 and 7, +1 gives 8; from 8, +5 would give 13 and stops at 9; from 1, -5 would give
        // -4 and stops at 0.
        river.model.moveSelection(c.offset);
        EXPECT_EQ(river.model.selection(), river.ids({c.expected})) << c.name;
        EXPECT_EQ(river.model.scrollTarget(), river.id(c.expected)) << c.name;
    }
    // A selection the search hides counts as none; an empty order moves nothing.
    TenRiverLanterns river;
    river.model.setSelection(river.ids({9}));
    river.model.setMatches(river.ids({1, 2, 3}));
    river.model.apply();
    // c9 is selected but not shown, so +1 starts from nothing and takes c1, the first of the three
    // shown.
    river.model.moveSelection(1);
    EXPECT_EQ(river.model.selection(), river.ids({1}));
    river.model.setMatches(std::unordered_set<LanternID>{});
    river.model.apply();
    // The move before left c1 as the target. Clearing it lets the last check prove that a move in
    // an empty order sets none.
    river.model.setScrollTarget(std::nullopt);
    river.model.moveSelection(1);
    // c1 stays selected although the search now hides it: a search does not trim the selection.
    EXPECT_EQ(river.model.selection(), river.ids({1}));
    EXPECT_FALSE(river.model.scrollTarget());
}

TEST(RiverModel, TargetsAreTheShownSelectionInDisplayOrderOrTheUnselectedCardAlone) {
    struct Case {
        const char* name;
        std::vector<int> selected;
        std::optional<std::vector<int>> shown;
        int card;
        std::vector<int> targets;
    };
    for (const Case& c : std::vector<Case>{
             {"an unselected card alone", {2, 5}, std::nullopt, 7, {7}},
             {"a selected card brings the selection, in display order", {5, 2, 8}, std::nullopt, 5, {2, 5, 8}},
             {"without those the search hides", {2, 5, 8}, std::vector<int>{5, 8, 9}, 8, {5, 8}},
             {"a hidden selected card gives the shown selected ones", {2, 5}, std::vector<int>{5}, 2, {5}},
         }) {
        TenRiverLanterns river;
        river.model.setSelection(river.ids(c.selected));
        if (c.shown) river.model.setMatches(river.ids(*c.shown));
        river.model.apply();
        // In the last case the card asked for is itself hidden, so the answer is c5 without c2. A
        // caller cannot count on finding its own card among the targets.
        EXPECT_EQ(river.model.targets(river.id(c.card)), river.list(c.targets)) << c.name;
    }
}

TEST(RiverModel, ApplyShowsEveryLanternWithoutMatchesNoneForAnEmptySetAndOnlyItsOwn) {
    TenRiverLanterns river;
    EXPECT_EQ(river.model.order().size(), 10u);
    ASSERT_EQ(river.model.groups().size(), 1u);
    EXPECT_EQ(river.model.groups().front().period, RiverGroup::Period::today());
    EXPECT_EQ(river.model.order(), river.list({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    auto matches = river.ids({4, 1});
    // An id the river does not hold is passed over, so the order below has just c1 and c4.
    matches.insert(LanternID::make());
    river.model.setMatches(matches);
    river.model.apply();
    EXPECT_EQ(river.model.order(), river.list({1, 4}));
    // An empty set means a search that found nothing and shows nothing; nullopt means no search
    // and shows everything.
    river.model.setMatches(std::unordered_set<LanternID>{});
    river.model.apply();
    EXPECT_TRUE(river.model.order().empty());
    EXPECT_TRUE(river.model.groups().empty());

    // Lanterns that leave the river leave the selection; the others stay selected.
    river.model.setMatches(std::nullopt);
    river.model.setSelection(river.ids({1, 2}));
    auto fewer = river.lanterns;
    fewer.erase(fewer.begin() + 1);
    // No apply follows, yet the order below has nine entries: setting a new list regroups by
    // itself.
    river.model.setLanterns(fewer);
    EXPECT_EQ(river.model.selection(), river.ids({2}));
    EXPECT_EQ(river.model.order().size(), 9u);
    EXPECT_EQ(river.model.lantern(river.id(1)), std::nullopt);
    EXPECT_EQ(river.model.lantern(river.id(2))->fileURL, "/Archive/c2.png");
}

TEST(RiverModel, ANewListIsGroupedBeforeAnyoneHearsOfItAndTheGroupsPointIntoIt) {
    TenRiverLanterns river;
    RiverModel& model = river.model;
    // Whoever hears of the new lanterns (the view, which lays out its places from the groups)
    // must find groups of the new list, not of the one just let go of.
    const auto heldByTheList = [&] {
        // Groups hold plain pointers to lanterns, so addresses are compared, not values. A pointer
        // into the former list would fail here, and a model without groups counts as a failure
        // too, so that an empty result cannot pass.
        std::unordered_set<const Lantern*> held;
        for (const Lantern& lantern : model.lanterns()) held.insert(&lantern);
        for (const auto& group : model.groups())
            for (const Lantern* lantern : group.lanterns)
                if (!held.contains(lantern)) return false;
        return !model.groups().empty();
    };
    int heard = 0;
    // Declared after what the lambdas capture, so it is destroyed first and the connections end
    // while those variables still exist.
    QObject context;
    QObject::connect(&model, &RiverModel::lanternsChanged, &context, [&] {
        ++heard;
        EXPECT_TRUE(heldByTheList());
        EXPECT_EQ(model.order().size(), model.lanterns().size());
    });
    QObject::connect(&model, &RiverModel::groupsChanged, &context, [&] { EXPECT_TRUE(heldByTheList()); });
    auto renamed = river.lanterns;
    // The ids stay the same and only one file changes, which must still count as a new list.
    renamed[3].fileURL = "/Archive/renamed.png";
    const LanternList list(renamed);
    model.setLanterns(list);
    EXPECT_EQ(heard, 1);
    // Equal addresses prove that the model shares the storage of the list it was given.
    EXPECT_EQ(&model.lanterns()[3], &list[3]) << "shared, not copied";
    EXPECT_EQ(model.groups().front().lanterns[3]->fileURL, "/Archive/renamed.png");
}

TEST(RiverModel, AnEqualValueNotifiesNobodyButTheAnswerCardAlwaysDoes) {
    TenRiverLanterns river;
    RiverModel& model = river.model;
    // The counters are connected after the fixture has set its lanterns, so those first signals
    // are not counted.
    RiverSignalCount query(&model, &RiverModel::queryChanged), tag(&model, &RiverModel::tagFilterChanged),
        selection(&model, &RiverModel::selectionChanged), scroll(&model, &RiverModel::scrollTargetChanged),
        width(&model, &RiverModel::gridWidthChanged), card(&model, &RiverModel::askCardChanged),
        groups(&model, &RiverModel::groupsChanged), order(&model, &RiverModel::orderChanged),
        lanterns(&model, &RiverModel::lanternsChanged), keep(&model, &RiverModel::keepDaysChanged);
    model.setQuery("");
    model.setTagFilter(std::nullopt);
    model.setSelection({});
    model.setScrollTarget(std::nullopt);
    model.setGridWidth(0);
    model.setKeepDays(365);
    // The same lanterns in a freshly built list: equality is judged by content, so no regrouping
    // is announced.
    model.setLanterns(river.lanterns);
    model.apply();
    for (const RiverSignalCount* spy : {&query, &tag, &selection, &scroll, &width, &groups, &order, &lanterns, &keep})
        EXPECT_EQ(spy->count(), 0);

    model.setQuery("a");
    model.setQuery("a");
    model.setTagFilter(ContentTag::chart);
    model.setTagFilter(ContentTag::chart);
    model.setScrollTarget(river.id(3));
    model.setScrollTarget(river.id(3));
    EXPECT_EQ(query.count(), 1);
    EXPECT_EQ(tag.count(), 1);
    EXPECT_EQ(scroll.count(), 1) << "the same request does not scroll again";
    // NaN is unequal even to itself, so the step from 0 to NaN and the one from NaN to NaN both
    // count, which makes two.
    model.setGridWidth(std::numeric_limits<double>::quiet_NaN());
    model.setGridWidth(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(width.count(), 2) << "NaN on either side is a change";
    // Two equal cards in a row signal twice, unlike the values above.
    model.setAskCard(AskCard{"why?", AskCard::Phase::working, {}});
    model.setAskCard(AskCard{"why?", AskCard::Phase::working, {}});
    EXPECT_EQ(card.count(), 2);
}
