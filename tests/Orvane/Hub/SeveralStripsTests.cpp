// Several strips: the tabs, New Strip, Rename, Delete and the next strip in a cycle.
#include "HubFixture.h"


using namespace orvane;
using namespace orvane::testing;

namespace {

// Each tab becomes one string, such as "Main Strip* 0": the name, a star on the current strip,
// then its count. One comparison then covers the order, the current tab and the counts together.
std::vector<std::string> names(const std::vector<StripChoice>& choices) {
    std::vector<std::string> all;
    for (const auto& choice : choices) all.push_back(choice.name + (choice.isCurrent ? "*" : "") + " " + std::to_string(choice.count));
    return all;
}

} // namespace

TEST(SeveralStrips, NewStripTrimsItsNameAndGoesAfterTheLargestPosition) {
    Hub h;
    // The only stored strip sits at position 3, so the 4 expected below can come from the largest
    // position plus one but not from the number of strips.
    h.strips = {{StripID("A"), "A", 3, {}, std::nullopt}};
    auto& hub = h.started();
    EXPECT_EQ(names(hub.stripOverlay().stripChoices()), (std::vector<std::string>{"Main Strip* 0", "A 0"}));
    int changed = 0;
    QObject::connect(&hub, &AppController::stripsDidChange, [&] { ++changed; });

    struct Case {
        std::optional<std::string> answer;
        bool made;
    };
    // The refused answers come first, so the list must still hold one strip after each: no answer
    // at all, then blanks that trim to nothing. Only "  Work\t" adds a strip.
    for (const Case& c : std::vector<Case>{{std::nullopt, false}, {" \t ", false}, {"  Work\t", true}}) {
        h.nextAnswer = c.answer;
        hub.promptNewStrip();
        EXPECT_EQ(hub.strips().size(), c.made ? 2u : 1u);
    }
    // One signal over three prompts: the two refused answers announce nothing.
    EXPECT_EQ(changed, 1);
    const Strip& made = hub.strips().back();
    EXPECT_EQ(made.name, "Work");
    EXPECT_EQ(made.position, 4);
    // What follows the colon is the text the prompt starts with: empty here, the present name when
    // renaming.
    EXPECT_EQ(h.asked.front(), "New Strip: ");
    // The new strip is the one on screen.
    ASSERT_TRUE(serveUntil([&] { return hub.currentStrip() == made.id; }));
    // The tabs get a wait of their own, as their current mark need not change at the same moment
    // as the hub's current strip.
    ASSERT_TRUE(serveUntil([&] { return hub.stripOverlay().stripChoices().back().isCurrent; }));
}

TEST(SeveralStrips, TheNextStripCyclesMainABAndShowsTheStripUnlessItIsOut) {
    Hub h;
    h.strips = {{StripID("A"), "A", 1, {}, std::nullopt}, {StripID("B"), "B", 2, {}, std::nullopt}};
    auto& hub = h.started();
    std::vector<std::string> seen{hub.currentStrip().rawValue};
    for (int i = 0; i < 3; ++i) {
        hub.switchToNextStrip();
        // A switch takes effect later, while events are served. Waiting until the current strip
        // differs from the last one seen makes the next switch start from the right place: main to
        // A, A to B, B back to main.
        const StripID before(seen.back());
        ASSERT_TRUE(serveUntil([&] { return hub.currentStrip() != before; }));
        seen.push_back(hub.currentStrip().rawValue);
        // The strip comes out with the first switch and stays out for the next ones.
        EXPECT_TRUE(hub.isStripShown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"main", "A", "B", "main"}));

    // With the Main Strip alone nothing happens.
    Hub alone;
    // This hub has no strips added, so the cycle has nowhere to go. The strip must stay in as
    // well, unlike above, where the first switch brings it out.
    auto& single = alone.started();
    single.switchToNextStrip();
    EXPECT_FALSE(single.isStripShown());
}

TEST(SeveralStrips, RenameTrimsAndIgnoresBlanksTheSameNameAndTheMainStrip) {
    Hub h;
    h.strips = {{StripID("A"), "Alpha", 1, {}, std::nullopt}};
    auto& hub = h.started();
    // Three answers that must change nothing: blanks, the name it already has, and no answer.
    for (const auto& answer : {std::optional<std::string>("  "), std::optional<std::string>("Alpha"),
                               std::optional<std::string>()}) {
        h.nextAnswer = answer;
        hub.renameStrip(StripID("A"));
        EXPECT_EQ(hub.strips().front().name, "Alpha");
    }
    EXPECT_EQ(h.asked.front(), "Rename Strip: Alpha");
    h.nextAnswer = " Beta ";
    hub.renameStrip(StripID("A"));
    EXPECT_EQ(hub.strips().front().name, "Beta");
    // The tabs begin with the Main Strip, which strips() leaves out. The front of strips() and the
    // back of the tabs are therefore the same strip here.
    EXPECT_EQ(hub.stripOverlay().stripChoices().back().name, "Beta");
    // An unchanged number of questions shows that the Main Strip is turned away before anything is
    // asked, for renaming and deleting alike.
    const auto asked = h.asked.size();
    hub.renameStrip(StripID::main());
    hub.confirmDeleteStrip(StripID::main());
    EXPECT_EQ(h.asked.size(), asked);
}

TEST(SeveralStrips, DeletingAStripMovesItsLanternsToTheMainStripAndKeepsTheOthersWhenTheListCannotBeRead) {
    Hub h;
    h.strips = {{StripID("A"), "A", 1, {}, std::nullopt}, {StripID("B"), "B", 2, {}, std::nullopt}};
    auto& hub = h.started();
    // The capture goes to the strip on screen, so A must be current before it is hung.
    hub.switchStripTapped(StripID("A"));
    ASSERT_TRUE(serveUntil([&] { return hub.currentStrip() == StripID("A"); }));
    ASSERT_TRUE(hub.hangCapture(h.capture("on-a.png")));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));

    // A declined question must leave both strips in place.
    h.confirms = false;
    hub.confirmDeleteStrip(StripID("A"));
    EXPECT_EQ(hub.strips().size(), 2u);
    EXPECT_EQ(h.asked.back(), "Delete the strip “A”?");

    // The repository deletes the row, then fails to read the list back.
    h.confirms = true;
    // With the list unreadable, the hub has to work from the strips it already holds, less the
    // deleted one. Taking the failed read for an empty list would lose B too.
    h.stripsUnreadable = true;
    hub.confirmDeleteStrip(StripID("A"));
    // The strip is awaited before the lantern, because the count was already 1 while A was shown.
    // Once the Main Strip is current, a count of 1 stands for the lantern moved there.
    ASSERT_TRUE(serveUntil([&] { return hub.currentStrip() == StripID::main(); }));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
    EXPECT_EQ(hub.strips().size(), 1u);
    EXPECT_EQ(hub.strips().front().id, StripID("B"));
}

TEST(SeveralStrips, ATabsCountFollowsItsStripWhenARuleFillsItWhileAnotherIsShown) {
    Hub h;
    h.strips = {{StripID("design"), "Design", 1, {}, std::nullopt}};
    auto& hub = h.started();
    // The rule sends each capture to Design, although the Main Strip is the one shown.
    hub.rules().setEvaluator([&](const CaptureEvent&) {
        return RuleHooks::Outcome{true, StripID("design")};
    });
    const auto counts = [&] { return names(hub.stripOverlay().stripChoices()); };

    ASSERT_TRUE(hub.hangCapture(h.capture("figma.png")));
    // The count must rise on Design's tab while the star and the 0 stay on the Main Strip. If the
    // wait runs out, the message prints the tabs as they were.
    ASSERT_TRUE(serveUntil([&] { return counts() == std::vector<std::string>{"Main Strip* 0", "Design 1"}; }))
        << ::testing::PrintToString(counts());
    EXPECT_EQ(hub.currentStrip(), StripID::main());
}
