/*
 * Runs AskRetrieval::hits against in-memory SQLite indexes and checks which captures answer a
 * question, in what order, and what was read to find them. RetrievalLibrary fills the indexes and
 * hands out inputs whose readers count their calls before passing them on. The question's dates
 * narrow the captures first; words in text, file names and titles, ids named by the caller and,
 * when allowed, vector similarity then decide which of them are ranked. Each test builds its own
 * library, so its counts start at zero.
 */
#include "OrvaneCore/Assistant/AskRetrieval.h"

#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"
#include "OrvaneCore/Support/Calendar.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

namespace {

// 2025-03-12 12:00 UTC, a Wednesday.
const Date askedAt{1741780800};
constexpr double aDay = 86400;

Lantern captureMade(const std::string& file, Date createdAt) {
    Lantern l;
    l.id = LanternID::make();
    l.fileURL = "/captures/" + file;
    l.createdAt = createdAt;
    return l;
}

// The database's own indexes, with every read counted.
struct RetrievalLibrary {
    // Declared before the indexes because members are initialised in this order and both are built
    // from it.
    OrvaneDatabase db = OrvaneDatabase::inMemory();
    std::shared_ptr<SQLiteAnalysisIndex> analyses = std::make_shared<SQLiteAnalysisIndex>(db);
    std::shared_ptr<SQLiteEmbeddingIndex> embeddings = std::make_shared<SQLiteEmbeddingIndex>(db);
    std::vector<LanternID> analysesRead;
    int keywordSearches = 0;
    int vectorReads = 0;
    int embedded = 0;
    std::optional<std::vector<float>> questionVector;

    void analyse(const Lantern& l, std::vector<std::string> lines) {
        LanternAnalysis analysis{l.id, {}, {}, {}, askedAt};
        for (auto& line : lines) analysis.lines.push_back({std::move(line), {}});
        analyses->save(analysis);
    }

    // Builds the query as if asked at askedAt and wraps the readers over this library's indexes.
    // The wrappers hold `this`, so the library must outlive the inputs and stay where it is. Extra
    // ids and titles start empty and are filled in by the tests that need them.
    AskRetrieval::Inputs inputs(const std::string& question, bool useMeaning = false) {
        AskRetrieval::Readers readers = AskRetrieval::Readers::over(analyses, embeddings);
        // The reader is copied out before its slot is overwritten, so that the wrapper has
        // something to forward to; the two wrappers below do the same.
        auto analysis = readers.analysis;
        readers.analysis = [this, analysis](const LanternID& id) {
            analysesRead.push_back(id);
            return analysis(id);
        };
        auto search = readers.keywordSearch;
        readers.keywordSearch = [this, search](const std::vector<std::string>& terms, int limit) {
            ++keywordSearches;
            EXPECT_EQ(limit, 80);
            return search(terms, limit);
        };
        auto similarities = readers.similarities;
        readers.similarities = [this, similarities](const std::string& model, const std::vector<float>& question) {
            ++vectorReads;
            return similarities(model, question);
        };
        // Only vectors saved under this name should be compared; one test saves a vector as
        // "older#0" to see it left out.
        readers.modelVersion = [] { return std::optional<std::string>("test#1"); };
        // questionVector is looked up at the time of the call, so a test may set or clear it after
        // building its inputs.
        readers.embed = [this](const std::string&) {
            ++embedded;
            return questionVector;
        };
        return {AskQuery::fromText(question, askedAt, Calendar{"UTC", "en_US_POSIX", 2}), {}, {}, std::move(readers), useMeaning};
    }
};

std::vector<LanternID> hitIDs(const std::vector<AskRetrieval::Hit>& hits) {
    std::vector<LanternID> out;
    for (const auto& hit : hits) out.push_back(hit.lantern.id);
    return out;
}

} // namespace

// The capture holds the words asked for but is ten days old, so it is the dates that rule it out,
// and they must do so before any index or the embedder is touched. Naming its id in extra does not
// help it past them.
TEST(AskRetrieval, AQuestionWhoseDatesHoldNoCaptureReadsNothing) {
    RetrievalLibrary library;
    const Lantern old = captureMade("old.png", askedAt.adding(-10 * aDay));
    library.analyse(old, {"wifi password hunter2"});
    auto inputs = library.inputs("wifi password yesterday?", true);
    inputs.extra = {old.id};
    library.questionVector = std::vector<float>{1, 0};

    EXPECT_TRUE(AskRetrieval::hits(inputs, {old}, askedAt).empty());
    EXPECT_EQ(library.keywordSearches, 0);
    EXPECT_EQ(library.vectorReads, 0);
    EXPECT_EQ(library.embedded, 0);
    EXPECT_TRUE(library.analysesRead.empty());
}

TEST(AskRetrieval, ADateQuestionWithoutKeywordsTakesTheSixtyNewestOfItsDay) {
    RetrievalLibrary library;
    // 70 captures yesterday (one minute apart, listed oldest first) and one today.
    const Date yesterdayNoon = askedAt.adding(-aDay);
    std::vector<Lantern> lanterns;
    // The last one, index 69, is from 13:09 yesterday and still inside the day. With the oldest
    // listed first, simply taking the first sixty would pick the wrong ones.
    for (int i = 0; i < 70; ++i) lanterns.push_back(captureMade("shot" + std::to_string(i) + ".png", yesterdayNoon.adding(60.0 * i)));
    lanterns.push_back(captureMade("today.png", askedAt));
    // A question vector and stored vectors are in place, so the zero counts below show that
    // meaning was skipped and not merely unavailable.
    library.questionVector = std::vector<float>{1, 0};
    for (const auto& l : lanterns) library.embeddings->save({1, 0}, l.id, "test#1");

    const auto hits = AskRetrieval::hits(library.inputs("yesterday?", true), lanterns, askedAt);

    // The candidates were the newest 60 of yesterday; meaning is not asked without keywords.
    std::vector<LanternID> read = library.analysesRead, newest;
    for (int i = 69; i >= 10; --i) newest.push_back(lanterns[std::size_t(i)].id);
    std::ranges::sort(read);
    std::ranges::sort(newest);
    EXPECT_EQ(read, newest);
    EXPECT_EQ(library.keywordSearches, 0);
    EXPECT_EQ(library.embedded, 0);
    EXPECT_EQ(library.vectorReads, 0);
    // Ranked by recency alone: the newest six of yesterday.
    EXPECT_EQ(hitIDs(hits), (std::vector<LanternID>{lanterns[69].id, lanterns[68].id, lanterns[67].id, lanterns[66].id,
                                                 lanterns[65].id, lanterns[64].id}));
}

TEST(AskRetrieval, WordsFindCapturesByTheirTextFileNameOrTitleAndNeverOutsideTheCallersList) {
    RetrievalLibrary library;
    const Lantern taxi = captureMade("Screenshot 1.png", askedAt.adding(-2 * aDay));
    const Lantern invoice = captureMade("Hóa đơn 3.png", askedAt.adding(-3 * aDay));
    const Lantern titled = captureMade("Screenshot 2.png", askedAt.adding(-4 * aDay));
    const Lantern unrelated = captureMade("Screenshot 3.png", askedAt);
    const Lantern outsider = captureMade("Screenshot 4.png", askedAt); // found by the index, not offered by the caller
    library.analyse(taxi, {"Taxi fare to the airport", "45 dollars"});
    library.analyse(unrelated, {"Meeting notes"});
    library.analyse(outsider, {"Taxi fare home", "hoa don"});
    // The title is found through the summaries' full text, and handed over by the caller.
    SQLiteSummaryIndex(library.db).save(LanternSummary{titled.id, "Electricity bill for March", "", LanternSummary::Origin::model});
    // `unrelated` is the newest here but holds none of the words asked for, so being recent must
    // not bring it in. `invoice` has no analysis and can be found only by its file name.
    const std::vector<Lantern> offered{taxi, invoice, titled, unrelated};

    struct Case {
        const char* question;
        std::vector<LanternID> expected; // in any order
    };
    const Case cases[] = {
        {"how much was the taxi fare?", {taxi.id}},
        // File names fold like the keywords: diacritics and đ written plainly still match.
        {"hoa don?", {invoice.id}},
        {"HÓA ĐƠN?", {invoice.id}},
        {"electricity bill?", {titled.id}},
    };
    for (const auto& c : cases) {
        auto inputs = library.inputs(c.question);
        inputs.titles = {{titled.id, "Electricity bill for March"}};
        // The outsider's text holds both "taxi fare" and "hoa don", and extra names it too, yet
        // neither may add a capture missing from `offered`.
        inputs.extra = {outsider.id};
        auto found = hitIDs(AskRetrieval::hits(inputs, offered, askedAt));
        std::ranges::sort(found);
        auto expected = c.expected;
        std::ranges::sort(expected);
        EXPECT_EQ(found, expected) << c.question;
    }

    // A title with no analysis is ranked on the title alone; the hit keeps it apart from its lines.
    auto inputs = library.inputs("electricity bill?");
    inputs.titles = {{titled.id, "Electricity bill for March"}};
    const auto hits = AskRetrieval::hits(inputs, offered, askedAt);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].title, "Electricity bill for March");
    EXPECT_TRUE(hits[0].lines.empty());
    // The text hit's lines come whole, in order, without a title.
    const auto taxiHits = AskRetrieval::hits(library.inputs("taxi fare?"), offered, askedAt);
    ASSERT_EQ(taxiHits.size(), 1u);
    EXPECT_EQ(taxiHits[0].lines, (std::vector<std::string>{"Taxi fare to the airport", "45 dollars"}));
    EXPECT_EQ(taxiHits[0].title, std::nullopt);
}

TEST(AskRetrieval, MeaningFindsAnImageWithoutTheWordsOnlyWhenAllowedAndFailingRoadsAddNothing) {
    RetrievalLibrary library;
    std::vector<Lantern> lanterns;
    for (int i = 0; i < 6; ++i) lanterns.push_back(captureMade("shot" + std::to_string(i) + ".png", askedAt));
    for (auto& l : lanterns) library.analyse(l, {"Unrelated text"});
    // Against the question vector {0, 1} the first capture scores 1 and the other five 0. Their
    // mean is 1/6 and their deviation about 0.37, so the first stands some 2.2 deviations up,
    // while the rest lie below the mean and, sharing no word with the question, drop out.
    library.embeddings->save({0, 1}, lanterns[0].id, "test#1");
    for (std::size_t i = 1; i < lanterns.size(); ++i) library.embeddings->save({1, 0}, lanterns[i].id, "test#1");
    library.embeddings->save({0, 1}, lanterns[1].id, "older#0"); // another model's vector is never read
    library.questionVector = std::vector<float>{0, 1};

    EXPECT_TRUE(AskRetrieval::hits(library.inputs("router credentials?", false), lanterns, askedAt).empty());
    // Checked before the next call, which may use meaning and would raise both counts.
    EXPECT_EQ(library.vectorReads, 0);
    EXPECT_EQ(library.embedded, 0);

    EXPECT_EQ(hitIDs(AskRetrieval::hits(library.inputs("router credentials?", true), lanterns, askedAt)),
              std::vector<LanternID>{lanterns[0].id});

    // No question vector, or every index failing: nothing found, nothing thrown.
    library.questionVector.reset();
    EXPECT_TRUE(AskRetrieval::hits(library.inputs("router credentials?", true), lanterns, askedAt).empty());
    auto inputs = library.inputs("unrelated text?", true);
    // The body only throws, so without a written return type the lambda would return void and not
    // fit the reader it replaces.
    const auto fail = [](auto&&...) -> std::unordered_map<LanternID, float> { throw std::runtime_error("x"); };
    inputs.readers.similarities = fail;
    inputs.readers.keywordSearch = [](auto&&...) -> std::vector<LanternID> { throw std::runtime_error("x"); };
    inputs.readers.analysis = [](auto&&...) -> std::optional<LanternAnalysis> { throw std::runtime_error("x"); };
    // All six captures hold the words asked for, so finding just this one shows that the failed
    // search added nothing. Its text cannot be read and its file name lacks the keywords, so being
    // named in extra has to count as a text hit for ranking to keep it.
    inputs.extra = {lanterns[2].id};
    EXPECT_EQ(hitIDs(AskRetrieval::hits(inputs, lanterns, askedAt)), std::vector<LanternID>{lanterns[2].id});
}
