/*
 * Checks the photo rules as plain calculations: what to import, which images look alike, what
 * counts as a document, what may be removed from the library and which lanterns still have a copy
 * there. Inputs are built in memory and the time is a fixed constant, so no photo library or clock
 * is involved. The helpers build lanterns and links and reduce candidates to their ids, which lets
 * a test compare both choice and order.
 */
#include "OrvaneCore/Photos/BackupPolicy.h"
#include "OrvaneCore/Photos/DocumentPhotoPolicy.h"
#include "OrvaneCore/Photos/ImageFingerprint.h"
#include "OrvaneCore/Photos/PhotoCameraInfo.h"
#include "OrvaneCore/Photos/PhotoImportPlan.h"
#include "OrvaneCore/Photos/PhotosTidy.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

constexpr double day = 86400;
const Date now{1'750'000'000};

std::vector<std::string> ids(const std::vector<PhotoCandidate>& cs) {
    std::vector<std::string> out;
    for (const auto& c : cs) out.push_back(c.assetID);
    return out;
}

Lantern lanternIn(LanternState state) {
    Lantern l;
    l.id = LanternID::make();
    l.state = state;
    return l;
}

// The link counts as still in the library unless a removal date is passed.
PhotoLink link(std::string asset, LanternID lantern, double created, PhotoOrigin origin = PhotoOrigin::screenshot,
               std::optional<Date> removed = std::nullopt) {
    return PhotoLink{std::move(asset), lantern, Date{created}, Date{created + 10}, removed, 1000, origin};
}

} // namespace

TEST(PhotoImportPlan, FirstRunLooksBackSevenDaysAndKeepsTheNewest) {
    const std::vector<PhotoCandidate> cs{{"eight", now.adding(-8 * day)},
                                         {"three", now.adding(-3 * day)},
                                         {"one", now.adding(-1 * day)}};
    // No floor means a first run. The candidate from eight days ago is outside the window, and the
    // limit of 1 then keeps the newer of the other two. Its date becomes the new floor.
    auto plan = PhotoImportPlan::make(cs, {}, std::nullopt, now, 1);
    EXPECT_EQ(ids(plan.assets), (std::vector<std::string>{"one"}));
    EXPECT_EQ(plan.floor, now.adding(-1 * day));

    plan = PhotoImportPlan::make({{"old", now.adding(-9 * day)}}, {}, std::nullopt, now, 10);
    EXPECT_TRUE(plan.assets.empty());
    // With nothing to import, the floor is the start of the window: 7 × 86400 = 604800 seconds
    // before now.
    EXPECT_EQ(plan.floor, now.adding(-604800));

    // Both ends of the window are inclusive, so edge and now are taken. One second into the future
    // is too late, and an asset that is already linked is skipped. The result is oldest first,
    // unlike the input.
    const std::vector<PhotoCandidate> edges{{"future", now.adding(1)}, {"now", now}, {"edge", now.adding(-604800)},
                                            {"linked", now.adding(-day)}};
    plan = PhotoImportPlan::make(edges, {"linked"}, std::nullopt, now, 10);
    EXPECT_EQ(ids(plan.assets), (std::vector<std::string>{"edge", "now"}));
    // A limit of zero or less imports nothing on a first run.
    EXPECT_TRUE(PhotoImportPlan::make(edges, {}, std::nullopt, now, 0).assets.empty());
    EXPECT_TRUE(PhotoImportPlan::make(edges, {}, std::nullopt, now, -3).assets.empty());
}

TEST(PhotoImportPlan, LaterRunsTakeTheOldest200FromTheFloor) {
    const Date floor = now.adding(-30 * day);
    std::vector<PhotoCandidate> cs;
    // 250 candidates, one minute apart, are added newest first. Taking the oldest 200 must
    // therefore sort them, giving 1000 to 1199.
    for (int i = 249; i >= 0; --i) cs.push_back({std::to_string(1000 + i), floor.adding(i * 60.0)});
    cs.push_back({"before", floor.adding(-1)});
    cs.push_back({"linked", floor.adding(5)});
    // The floor lies 30 days back, so the seven-day window does not apply here, and neither does
    // the limit of 1. The candidate one second before the floor is left out.
    auto plan = PhotoImportPlan::make(cs, {"linked"}, floor, now, 1);
    ASSERT_EQ(plan.assets.size(), 200u);
    EXPECT_EQ(plan.assets.front().assetID, "1000"); // created exactly at the floor
    EXPECT_EQ(plan.assets.back().assetID, "1199");
    EXPECT_EQ(plan.floor, floor);

    // Equal dates are ordered by asset id, which keeps the result independent of input order. A
    // limit of 0 does not stop a later run.
    plan = PhotoImportPlan::make({{"b", floor}, {"a", floor}}, {}, floor, now, 0);
    EXPECT_EQ(ids(plan.assets), (std::vector<std::string>{"a", "b"}));
}

TEST(ImageFingerprint, MatchesWithinSixOverTheShorterSamples) {
    auto fp = [](std::int64_t w, std::int64_t h, std::vector<std::uint8_t> s) { return ImageFingerprint{w, h, s}; };
    // Sizes must agree exactly; one pixel of height is enough to refuse a match.
    EXPECT_FALSE(fp(100, 50, {}).matches(fp(100, 51, {})));
    // The samples differ by +6 and -6. Both count by their size, and a difference of six is still
    // a match, while seven below is not.
    EXPECT_TRUE(fp(1, 1, {10, 20}).matches(fp(1, 1, {16, 14})));
    EXPECT_FALSE(fp(1, 1, {10}).matches(fp(1, 1, {17})));
    // The third sample has no partner and is ignored. With no samples on one side, as in the next
    // check, equal size alone decides.
    EXPECT_TRUE(fp(1, 1, {1, 2, 3}).matches(fp(1, 1, {1, 2})));
    EXPECT_TRUE(fp(1, 1, {}).matches(fp(1, 1, {255})));
}

TEST(PhotoCameraInfo, NeedsANameOnceBlanksAreTrimmed) {
    EXPECT_FALSE(PhotoCameraInfo{}.hasCamera());
    // The ideographic space U+3000 counts as blank, just like an ordinary space or a tab.
    EXPECT_FALSE((PhotoCameraInfo{"  ", "\t", "\u3000"}.hasCamera()));
    EXPECT_TRUE((PhotoCameraInfo{std::nullopt, "X", std::nullopt}.hasCamera()));
    EXPECT_TRUE((PhotoCameraInfo{std::nullopt, std::nullopt, "\n"}.hasCamera())); // line breaks are not trimmed
}

TEST(DocumentPhotoPolicy, LabelRule) {
    // The cases fit a rule that adds up document scores and weighs them against people. 0.2 + 0.2
    // passes where a single 0.3 fails; 0.9 loses to people at 0.95; 0.6 + 0.6 = 1.2 beats a child
    // at 0.99. A tie at 0.7 is not a document.
    struct Case { DocumentPhotoPolicy::Labels labels; bool document; };
    const Case cases[] = {
        {{{"document", 0.2f}, {"receipt", 0.2f}}, true},
        {{{"document", 0.3f}, {"beach", 0.9f}}, false},
        {{{"document", 0.9f}, {"people", 0.95f}}, false},
        {{{"document", 0.9f}, {"adult", 0.45f}}, true},
        {{{"document", 0.6f}, {"handwriting", 0.6f}, {"child", 0.99f}}, true},
        {{{"document", 0.7f}, {"bride", 0.7f}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(DocumentPhotoPolicy::isDocumentByLabels(c.labels), c.document);
}

TEST(DocumentPhotoPolicy, TextRule) {
    const std::vector<std::string> five(5, "  twelve char  "), four(4, "twelve chars");
    const std::vector<std::string> eleven(5, "eleven char");
    // Two scraps of text bring the line count to six but add only a few characters to 4 × 12 = 48,
    // so the photo still is no document.
    std::vector<std::string> withShort = four;
    withShort.insert(withShort.end(), {" ab ", "x"});
    // Five lines of 12 characters make 60 and pass without any label. Four such lines make 48 and
    // five lines of 11 make 55, and both fall short.
    EXPECT_TRUE(DocumentPhotoPolicy::isDocument({}, std::vector<std::string>(5, "twelve chars")));
    EXPECT_FALSE(DocumentPhotoPolicy::isDocument({}, four));
    EXPECT_FALSE(DocumentPhotoPolicy::isDocument({}, withShort));
    EXPECT_FALSE(DocumentPhotoPolicy::isDocument({}, eleven));
    const std::vector<std::string> twelve(5, "twelve chars");
    // A people score of 0.8 overrules text that would pass by itself; 0.79 does not.
    EXPECT_FALSE(DocumentPhotoPolicy::isDocument({{"people", 0.8f}}, twelve));
    EXPECT_TRUE(DocumentPhotoPolicy::isDocument({{"people", 0.79f}}, twelve));
    // A letter with its combining mark counts once: 5 × 11 characters are not enough.
    EXPECT_FALSE(DocumentPhotoPolicy::isDocument({}, std::vector<std::string>(5, "eleven che\u0301")));
}

TEST(PhotosTidy, ChoosesOfferedCaptureLinksOfLanternsInTheBasket) {
    const Lantern out1 = lanternIn(LanternState::basket), out2 = lanternIn(LanternState::basket);
    const Lantern lit = lanternIn(LanternState::lit), snoozed = lanternIn(LanternState::snoozed);
    // Each link that must stay out fails one condition: saved and doc by origin, gone because it
    // already has a removal date, lit and snoozed by the state of their lantern, notOffered by its
    // absence from the offered set.
    const std::vector<PhotoLink> links{
        link("late", out1.id, 300), link("early", out2.id, 100, PhotoOrigin::screenRecording),
        link("saved", out1.id, 50, PhotoOrigin::saved), link("doc", out1.id, 60, PhotoOrigin::document),
        link("gone", out2.id, 70, PhotoOrigin::screenshot, Date{80}), link("lit", lit.id, 10),
        link("snoozed", snoozed.id, 10), link("notOffered", out1.id, 20), link("tie", out2.id, 300)};
    const std::vector<Lantern> lanterns{out1, out2, lit, snoozed};
    const std::unordered_set<std::string> offered{"late", "early", "saved", "doc", "gone", "lit", "snoozed", "tie"};
    // The order follows creation dates: early at 100, then late and tie at 300.
    EXPECT_EQ(PhotosTidy::assetsToRemove(links, lanterns, offered), (std::vector<std::string>{"early", "late", "tie"}));
    EXPECT_TRUE(PhotosTidy::assetsToRemove(links, lanterns, {}).empty());
    // The basket lanterns are missing from this list, so their links are not chosen either.
    EXPECT_TRUE(PhotosTidy::assetsToRemove(links, {lit, snoozed}, offered).empty());
}

TEST(BackupPolicy, TellsWhichLanternsStillHaveALibraryCopy) {
    const Lantern a = lanternIn(LanternState::lit), b = lanternIn(LanternState::lit), c = lanternIn(LanternState::lit);
    EXPECT_FALSE(BackupPolicy::hasLibraryCopy(std::nullopt));
    EXPECT_TRUE(BackupPolicy::hasLibraryCopy(link("x", a.id, 1)));
    // A removal date settles it, whatever the origin.
    EXPECT_FALSE(BackupPolicy::hasLibraryCopy(link("x", a.id, 1, PhotoOrigin::saved, Date{2})));

    // b has a live link and a later, removed one, and ends up as false. The link called other
    // belongs to a lantern that is not asked about, so it must add no entry.
    const std::vector<PhotoLink> links{link("a1", a.id, 1), link("b1", b.id, 1),
                                       link("b2", b.id, 2, PhotoOrigin::screenshot, Date{3}),
                                       link("other", LanternID::make(), 1)};
    const auto copies = BackupPolicy::libraryCopies({a, b, c}, links);
    // c has no link at all, yet it gets an explicit false instead of being left out of the map.
    EXPECT_EQ(copies, (std::unordered_map<LanternID, bool>{{a.id, true}, {b.id, false}, {c.id, false}}));
}
