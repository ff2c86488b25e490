#include "OrvaneCore/Assistant/AskRanker.h"
#include "OrvaneCore/Assistant/AskQuery.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const Date now{1741780800};
constexpr double day = 86400;

AskQuery query(std::vector<std::string> keywords) { return AskQuery{"q", std::move(keywords), std::nullopt, false}; }

AskCandidate candidate(std::vector<std::string> lines, bool textHit, std::optional<float> similarity,
                       Date createdAt = now) {
    return AskCandidate{LanternID::make(), createdAt, std::move(lines), textHit, similarity};
}

} // namespace

TEST(AskRanker, TheTextPartComesFromCoverageWithAFloorForTextHitsAndMeaningAloneMustStandOut) {
    // Recency of today and no meaning (a single-value pool gives the raw similarity) leave the text part.
    struct Case {
        const char* name;
        std::vector<std::string> keywords;
        std::vector<std::string> lines;
        bool textHit;
        std::optional<float> similarity;
        std::optional<double> textPart; // none: dropped
    };
    const Case cases[] = {
        {"text hit holding no keyword", {"taxi", "fare"}, {"Boarding pass"}, true, std::nullopt, 0.34},
        {"text hit holding one of two", {"taxi", "fare"}, {"Taxi receipt"}, true, std::nullopt, 0.5},
        {"text hit holding all", {"taxi", "fare"}, {"Taxi", "fare 45"}, true, std::nullopt, 1.0},
        {"prefix match counts", {"pay"}, {"Payment due"}, false, std::nullopt, 1.0},
        {"no hit, no word, similarity 0.3", {"taxi"}, {"Boarding pass"}, false, 0.3f, std::nullopt},
        {"no hit, no word, similarity 0.34", {"taxi"}, {"Boarding pass"}, false, 0.34f, 0.0},
        {"no hit, no word, no similarity", {"taxi"}, {"Boarding pass"}, false, std::nullopt, std::nullopt},
        {"no keywords keeps everything", {}, {"Boarding pass"}, false, std::nullopt, 0.0},
        {"no keywords, text hit", {}, {"Boarding pass"}, true, std::nullopt, 0.34},
    };
    for (const auto& c : cases) {
        const auto ranked = AskRanker::rank({candidate(c.lines, c.textHit, c.similarity)}, query(c.keywords), now, 6);
        if (!c.textPart) {
            EXPECT_TRUE(ranked.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(ranked.size(), 1u) << c.name;
        const double meaning = 0.8 * std::max(0.0, double(c.similarity.value_or(0)));
        EXPECT_NEAR(ranked[0].score, meaning + *c.textPart + 0.25, 1e-6) << c.name;
    }
}

TEST(AskRanker, RecencyHalvesEveryFourteenDaysAndAFutureDateCountsAsNow) {
    const std::pair<double, double> cases[] = {{0, 0.25}, {14, 0.125}, {28, 0.0625}, {-3, 0.25}};
    for (const auto& [days, recency] : cases) {
        const auto ranked = AskRanker::rank({candidate({"x"}, false, std::nullopt, now.adding(-days * day))}, query({}),
                                            now, 6);
        ASSERT_EQ(ranked.size(), 1u);
        EXPECT_NEAR(ranked[0].score, recency, 1e-9) << days;
    }
}

TEST(AskRanker, SimilaritiesCountInStandardDeviationsOfThePoolWithAFloorOnTheSpread) {
    // A flat pool has no spread: 0.02 stands in, so +0.06 is three deviations and +0.03 one and a half.
    const std::vector<float> flat{0.5f, 0.5f, 0.5f, 0.5f};
    const auto n = AskRanker::normalizedSimilarities({0.56f, 0.53f, 0.5f, 0.4f, std::nullopt}, flat);
    ASSERT_EQ(n.size(), 5u);
    EXPECT_NEAR(n[0], 1.0, 1e-5);
    EXPECT_NEAR(n[1], 0.5, 1e-5);
    EXPECT_EQ(n[2], 0.0);
    EXPECT_EQ(n[3], 0.0);
    EXPECT_EQ(n[4], 0.0);

    // A pool of one value or none: the raw similarity, negatives as 0, no upper clamp beyond the value.
    EXPECT_EQ(AskRanker::normalizedSimilarities({0.7f, -0.2f, std::nullopt}, std::vector<float>{0.1f}),
              (std::vector<double>{double(0.7f), 0.0, 0.0}));
    EXPECT_EQ(AskRanker::normalizedSimilarities({0.7f}, std::nullopt), (std::vector<double>{double(0.7f)}));

    // A real spread: mean 0.5, population deviation 0.1; 0.8 is three deviations up.
    const auto spread = AskRanker::normalizedSimilarities({0.8f, 0.65f}, std::vector<float>{0.4f, 0.6f, 0.4f, 0.6f});
    EXPECT_NEAR(spread[0], 1.0, 1e-5);
    EXPECT_NEAR(spread[1], 0.5, 1e-5);

    // Without a pool the candidates' own similarities make it.
    const auto own = AskRanker::normalizedSimilarities({0.4f, 0.6f, std::nullopt}, std::nullopt);
    EXPECT_NEAR(own[1], 1.0 / 3.0, 1e-5);
}

TEST(AskRanker, OrdersByScoreThenNewestFirstThenAsGivenAndKeepsTheLimit) {
    const auto older = candidate({"taxi"}, false, std::nullopt, now.adding(-day));
    const auto newer = candidate({"taxi"}, false, std::nullopt, now);
    const auto best = candidate({"taxi fare"}, true, std::nullopt, now.adding(-30 * day));
    auto ranked = AskRanker::rank({older, newer, best}, query({"taxi", "fare"}), now, 6);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].candidate.id, best.id);
    EXPECT_EQ(ranked[1].candidate.id, newer.id);
    EXPECT_EQ(ranked[2].candidate.id, older.id);
    EXPECT_EQ(ranked[0].coverage, 1.0);
    EXPECT_EQ(ranked[1].coverage, 0.5);

    // Equal scores at the same moment keep their input order.
    const auto a = candidate({"taxi"}, false, std::nullopt), b = candidate({"taxi"}, false, std::nullopt);
    ranked = AskRanker::rank({a, b}, query({"taxi"}), now, 6);
    EXPECT_EQ(ranked[0].candidate.id, a.id);
    // Equal scores, different moments: the newer first. The older one's smaller recency is made up
    // for by exactly that much meaning, in a pool that gives raw similarities.
    const auto back = now.adding(-14 * day);
    const auto tieOld = candidate({"x"}, false, 0.15625f, back), tieNew = candidate({"x"}, false, 0.0f, now);
    ranked = AskRanker::rank({tieOld, tieNew}, query({}), now, 6, std::vector<float>{});
    ASSERT_EQ(ranked.size(), 2u);
    ASSERT_EQ(ranked[0].score, ranked[1].score);
    EXPECT_EQ(ranked[0].candidate.id, tieNew.id);

    std::vector<AskCandidate> many;
    for (int i = 0; i < 10; ++i) many.push_back(candidate({"taxi"}, true, std::nullopt));
    EXPECT_EQ(AskRanker::rank(many, query({"taxi"}), now, 6).size(), 6u);
    EXPECT_TRUE(AskRanker::rank(many, query({"taxi"}), now, 0).empty());
    EXPECT_TRUE(AskRanker::rank({}, query({"taxi"}), now, 6).empty());
}

TEST(AskRanker, CoverageCountsEachKeywordOfTheListFoldedAndByPrefix) {
    const auto c = AskRanker::coverage({"hoa", "don", "hoa", "tax"}, {"HÓA ĐƠN", "total"});
    EXPECT_EQ(c.matched, 3u);
    EXPECT_EQ(c.fraction, 0.75);
    EXPECT_EQ(AskRanker::coverage({}, {"anything"}).fraction, 0.0);
    // Two words of a keyword must stand together across the joined lines.
    EXPECT_EQ(AskRanker::coverage({"taxi fare"}, {"Taxi", "fare"}).matched, 1u);
}
