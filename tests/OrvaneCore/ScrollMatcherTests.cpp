#include "OrvaneCore/Capture/ScrollMatcher.h"
#include "OrvaneCore/Capture/ScrollStitchPlan.h"
#include "OrvaneCore/Editor/StitchPlanner.h"

#include <gtest/gtest.h>

#include <random>

using namespace orvane;

namespace orvane {
void PrintTo(const ScrollStep& step, std::ostream* os) {
    const char* names[] = {"moved", "unchanged", "unsure"};
    *os << names[static_cast<int>(step.kind())];
    if (step.isMoved()) *os << "(" << step.shift() << ")";
}
} // namespace orvane

namespace SM = orvane::ScrollMatcher;

namespace {

// Content whose rows all differ clearly from each other, as text and pictures do.
RowProfile noiseRows(int count, unsigned seed) {
    std::mt19937 generator(seed);
    RowProfile rows(count);
    for (auto& row : rows)
        for (auto& sample : row) sample = static_cast<float>(generator() % 256);
    return rows;
}

RowProfile flatRows(int count, float value) {
    ProfileRow row;
    row.fill(value);
    return RowProfile(count, row);
}

RowProfile slice(const RowProfile& rows, int from, int count) {
    return RowProfile(rows.begin() + from, rows.begin() + from + count);
}

RowProfile concat(RowProfile a, const RowProfile& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

ScrollStep matchWithEdges(const RowProfile& previous, const RowProfile& current) {
    const auto edges = SM::fixedEdges(previous, current);
    return SM::match(previous, current, edges.top, edges.bottom);
}

} // namespace

TEST(ScrollMatcher, RowDifferenceAndScore) {
    ProfileRow a{}, b{};
    b.fill(4);
    EXPECT_FLOAT_EQ(SM::rowDifference(a, b), 4);
    const auto rows = noiseRows(50, 1);
    EXPECT_FLOAT_EQ(SM::score(rows, slice(rows, 10, 40), 10, 1), 0);
    EXPECT_GT(SM::score(rows, slice(rows, 10, 40), 9, 1), 6);
    EXPECT_TRUE(std::isinf(SM::score(rows, rows, 50, 1)));
    // A current profile shorter than the overlap is compared only as far as it goes.
    EXPECT_FLOAT_EQ(SM::score(rows, slice(rows, 0, 5), 0, 1), 0);
}

TEST(ScrollMatcher, FixedEdges) {
    EXPECT_EQ(SM::fixedEdges(noiseRows(3, 1), noiseRows(3, 1)), (SM::FixedEdges{0, 0}));
    const auto same = noiseRows(100, 2);
    EXPECT_EQ(SM::fixedEdges(same, same), (SM::FixedEdges{25, 25}));
    EXPECT_EQ(SM::fixedEdges(noiseRows(100, 3), noiseRows(100, 4)), (SM::FixedEdges{0, 0}));
}

TEST(ScrollMatcher, IdenticalFramesNeedThirtyRows) {
    for (int rows : {30, 31, 200}) {
        const auto same = noiseRows(rows, 5);
        EXPECT_EQ(matchWithEdges(same, same), ScrollStep::unchanged()) << rows;
        EXPECT_EQ(matchWithEdges(flatRows(rows, 40), flatRows(rows, 40)), ScrollStep::unchanged()) << rows;
    }
    for (int rows : {29, 16}) {
        const auto same = noiseRows(rows, 5);
        EXPECT_EQ(matchWithEdges(same, same), ScrollStep::unsure()) << rows;
    }
    EXPECT_EQ(SM::match(noiseRows(40, 6), noiseRows(40, 7), 12, 13), ScrollStep::unsure());
}

TEST(ScrollMatcher, HeaderStaysAndContentMoves) {
    const auto header = noiseRows(40, 8);
    const auto content = noiseRows(1200, 9);
    const auto previous = concat(header, slice(content, 0, 960));
    const auto current = concat(header, slice(content, 120, 960));
    const auto edges = SM::fixedEdges(previous, current);
    EXPECT_EQ(edges, (SM::FixedEdges{40, 0}));
    EXPECT_EQ(SM::match(previous, current, edges.top, edges.bottom), ScrollStep::moved(120));

    ScrollStitchPlan plan;
    plan.start(1000);
    plan.append(1000, 120, edges.bottom);
    EXPECT_EQ(plan.pieces().back(), (ScrollStitchPlan::Piece{1, {880, 1000}}));
    EXPECT_EQ(plan.length(), 1120);
}

TEST(ScrollMatcher, UniformOverlapIsUnsure) {
    // Only the rows that scrolled in carry content; the part both frames share is flat.
    const auto previous = flatRows(100, 90);
    const auto current = concat(flatRows(70, 90), noiseRows(30, 10));
    EXPECT_EQ(SM::match(previous, current, 0, 0), ScrollStep::unsure());
}

TEST(ScrollMatcher, RepeatingItemsAreAmbiguous) {
    const auto item = noiseRows(10, 11);
    RowProfile list;
    for (int i = 0; i < 20; ++i) list = concat(list, item);
    EXPECT_EQ(SM::match(slice(list, 0, 150), slice(list, 25, 150), 0, 0), ScrollStep::unsure());
}

TEST(ScrollMatcher, LargestShiftLeavesTheMinimumOverlap) {
    struct Case {
        int usable, shift;
        bool found;
    };
    for (const auto& c : {Case{100, 80, true}, Case{100, 81, false}, Case{40, 32, true}, Case{40, 33, false},
                          Case{100, 1, true}}) {
        const auto content = noiseRows(c.usable + c.shift, 12);
        const auto step = SM::match(slice(content, 0, c.usable), slice(content, c.shift, c.usable), 0, 0);
        if (c.found)
            EXPECT_EQ(step, ScrollStep::moved(c.shift)) << c.usable << " " << c.shift;
        else
            EXPECT_EQ(step, ScrollStep::unsure()) << c.usable << " " << c.shift;
    }
}

TEST(ScrollMatcher, ScrollingBackIsNeverAMove) {
    const auto content = noiseRows(300, 13);
    EXPECT_FALSE(SM::match(slice(content, 100, 200), slice(content, 60, 200), 0, 0).isMoved());
}

TEST(ScrollMatcher, Varies) {
    EXPECT_FALSE(SM::varies({}));
    EXPECT_FALSE(SM::varies(flatRows(20, 50)));
    auto almost = flatRows(20, 50);
    almost[7].fill(55);
    EXPECT_FALSE(SM::varies(almost));
    almost[7].fill(55.5f);
    EXPECT_TRUE(SM::varies(almost));
}

TEST(ScrollStitchPlan, BuildsPieces) {
    ScrollStitchPlan plan;
    EXPECT_EQ(plan.length(), 0);
    EXPECT_EQ(plan.frameCount(), 0);

    plan.start(0);
    EXPECT_EQ(plan.pieces(), (std::vector<ScrollStitchPlan::Piece>{{0, {0, 0}}}));
    EXPECT_EQ(plan.frameCount(), 1);

    ScrollStitchPlan fromEmpty;
    fromEmpty.append(700, 100, 20);
    EXPECT_EQ(fromEmpty.pieces(), (std::vector<ScrollStitchPlan::Piece>{{0, {0, 700}}}));

    // The footer moves to the end; a shift past the frame stops at its first row, and a
    // piece shorter than the footer is emptied, never turned inside out.
    ScrollStitchPlan plan2;
    plan2.start(20);
    plan2.append(500, 480, 30);
    EXPECT_EQ(plan2.pieces(), (std::vector<ScrollStitchPlan::Piece>{{0, {0, 0}}, {1, {0, 500}}}));

    ScrollStitchPlan plan3;
    plan3.start(800);
    plan3.append(800, 200, 0);
    EXPECT_EQ(plan3.length(), 1000);
    plan3.append(800, 100, 300);
    EXPECT_EQ(plan3.pieces(),
              (std::vector<ScrollStitchPlan::Piece>{{0, {0, 800}}, {1, {600, 600}}, {2, {400, 800}}}));
    EXPECT_EQ(plan3.frameCount(), 3);
    EXPECT_EQ(plan3.length(), 1200);
}

namespace {

// A page of near-identical lines `period` rows apart (a log, a table of similar rows): every line
// looks the same in the profile, whose 64 samples blur away what tells them apart, while the rows
// themselves differ wherever one line's digits differ from another's. `distinct` false makes the
// lines the same to the pixel too.
struct LinedPage {
    int period = 20;
    bool distinct = true;
    RowProfile item = noiseRows(20, 21);

    RowProfile profile(int from, int count) const {
        RowProfile rows;
        for (int r = from; r < from + count; ++r) rows.push_back(item[r % period]);
        return rows;
    }
    SM::RowSignatures signatures(int from, int count) const {
        SM::RowSignatures rows;
        for (int r = from; r < from + count; ++r) {
            // The first half of each line carries its digits; the rest is the same blank in every line.
            const bool digits = distinct && r % period < period / 2;
            const std::uint8_t bytes[2] = {std::uint8_t(4 * (r % period)), std::uint8_t(digits ? 4 * (r / period + 1) : 0)};
            rows.push_back(StitchPlanner::rowSignature(bytes));
        }
        return rows;
    }
};

ScrollStep matchPage(const LinedPage& page, int shift, bool withRows, std::optional<int> expected = {}) {
    constexpr int length = 400;
    const auto previous = page.profile(0, length), current = page.profile(shift, length);
    const auto previousRows = page.signatures(0, length), currentRows = page.signatures(shift, length);
    SM::Registration registration;
    if (withRows) registration = {&previousRows, &currentRows, expected};
    registration.expectedShift = expected;
    const auto edges = SM::fixedEdges(previous, current, registration);
    return SM::match(previous, current, edges.top, edges.bottom, registration);
}

} // namespace

TEST(ScrollMatcher, NearIdenticalLinesAreToldApartByTheirRows) {
    const LinedPage page;
    struct Case {
        int shift;
        ScrollStep profilesAlone; // what the profiles alone make of it
    } cases[] = {
        {100, ScrollStep::unchanged()}, // whole lines: the profiles see the same frame twice
        {115, ScrollStep::unsure()},    // every whole line further fits as well
        {1, ScrollStep::unsure()},
        {37, ScrollStep::unsure()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchPage(page, c.shift, false), c.profilesAlone) << c.shift;
        EXPECT_EQ(matchPage(page, c.shift, true), ScrollStep::moved(c.shift)) << c.shift;
        // An expected shift that is off does not overrule rows that tell the shift.
        EXPECT_EQ(matchPage(page, c.shift, true, c.shift + 20), ScrollStep::moved(c.shift)) << c.shift;
    }
    EXPECT_EQ(matchPage(page, 0, true), ScrollStep::unchanged());
    // Whole lines that scrolled past are no toolbar, though their profiles are alike row for row.
    const auto previous = page.profile(0, 400), current = page.profile(100, 400);
    const auto previousRows = page.signatures(0, 400), currentRows = page.signatures(100, 400);
    EXPECT_EQ(SM::fixedEdges(previous, current), (SM::FixedEdges{100, 100}));
    // (The blank bottom of the last line is the same in both, and stays.)
    EXPECT_EQ(SM::fixedEdges(previous, current, {&previousRows, &currentRows, {}}), (SM::FixedEdges{0, 10}));
}

TEST(ScrollMatcher, LinesTheSameToThePixelTakeTheShiftTheClicksPointAt) {
    LinedPage page;
    page.distinct = false;
    struct Case {
        std::optional<int> expected;
        ScrollStep step;
    } cases[] = {
        {std::nullopt, ScrollStep::unsure()},
        {115, ScrollStep::moved(115)},
        {109, ScrollStep::moved(115)},
        {121, ScrollStep::moved(115)},
        {125, ScrollStep::unsure()}, // halfway between two lines: no telling
        {40, ScrollStep::moved(35)},
        {290, ScrollStep::moved(295)}, // far past the few best candidates of the profiles
    };
    for (bool withRows : {true, false})
        for (const auto& c : cases)
            EXPECT_EQ(matchPage(page, 115, withRows, c.expected), c.step)
                << (c.expected ? *c.expected : -1) << (withRows ? " with rows" : " profiles alone");
}
