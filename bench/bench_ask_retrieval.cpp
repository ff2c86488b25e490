// Retrieval for a question over a library of 10,000 analysed captures, each with a sentence
// vector: a question with keywords (full-text search, file names, one cosine per capture) and a
// question that names only a date (the newest of the day). The p95 of each is the figure to watch.
#include "OrvaneCore/Assistant/AskRetrieval.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

using namespace orvane;

namespace {

// Noon in UTC, fixed so that the date question selects the same captures on any day. With one
// capture every 20 minutes, "yesterday" covers those from 12 to 36 hours back: i = 37 to 108, 72
// captures. Capture 36 lies exactly on the midnight that begins today.
const Date now{1741780800};
constexpr int libraryCount = 10000;
constexpr int dimensions = 256;

// The database is declared before the two indexes because members are initialised in declaration
// order and both indexes are built from it.
struct Library {
    OrvaneDatabase db = OrvaneDatabase::inMemory();
    std::shared_ptr<SQLiteAnalysisIndex> analyses = std::make_shared<SQLiteAnalysisIndex>(db);
    std::shared_ptr<SQLiteEmbeddingIndex> embeddings = std::make_shared<SQLiteEmbeddingIndex>(db);
    std::vector<Lantern> lanterns;
    std::vector<float> question;

    Library() {
        std::mt19937 random(7);
        std::normal_distribution<float> component;
        const char* words[] = {"invoice", "taxi", "meeting", "password", "receipt", "flight", "hotel", "order",
                               "total",   "fare", "wifi",    "booking",  "notes",   "report", "budget", "lunch"};
        // Draws from the same generator as the words below, so adding or moving a draw changes all
        // the data that follows it. The fixed seed keeps the data comparable between runs.
        const auto vector = [&] {
            std::vector<float> v(dimensions);
            for (auto& x : v) x = component(random);
            return v;
        };
        for (int i = 0; i < libraryCount; ++i) {
            Lantern l;
            l.id = LanternID::make();
            l.fileURL = "/captures/Screenshot " + std::to_string(i) + ".png";
            // One capture every 20 minutes, going back about 140 days.
            l.createdAt = now.adding(-1200.0 * i);
            // Each capture gets 24 words drawn from 16, so a given word such as "taxi" stands in
            // about four captures of five (1 - (15/16)^24 is about 0.79). The keyword question
            // therefore has to deal with a large part of the library.
            LanternAnalysis analysis{l.id, {}, {}, {}, now};
            for (int line = 0; line < 12; ++line)
                analysis.lines.push_back({std::string(words[random() % 16]) + " " + words[random() % 16] + " " +
                                              std::to_string(random() % 1000),
                                          {}});
            analyses->save(analysis);
            // The version string must stay equal to the one inputs() returns as the model version,
            // since both name the model these vectors belong to.
            embeddings->save(vector(), l.id, "bench#1");
            lanterns.push_back(std::move(l));
        }
        // Drawn independently of the captures' vectors, so its cosines with them scatter around
        // zero, by about 1/16 at 256 dimensions.
        question = vector();
    }

    AskRetrieval::Inputs inputs(const std::string& text) const {
        AskRetrieval::Inputs in;
        in.query = AskQuery::fromText(text, now, Calendar{"UTC", "en_US_POSIX", 2});
        in.readers = AskRetrieval::Readers::over(analyses, embeddings);
        // The version and the embedding are replaced by constants: whatever the text, embed
        // returns a copy of the prepared vector. No model runs, so its cost stays out of the
        // figures.
        in.readers.modelVersion = [] { return std::optional<std::string>("bench#1"); };
        in.readers.embed = [q = question](const std::string&) { return std::optional(q); };
        in.useMeaning = true;
        return in;
    }
};

// Built on the first call and then shared by both benchmarks and all repetitions. retrieve() calls
// it before its loop, so filling the database is not timed.
Library& library() {
    static Library shared;
    return shared;
}

// Takes the value at index size * 0.95, rounded down, of a sorted copy: with 60 values that is
// index 57, the 58th smallest, with two above it. An empty list gives 0.
double percentile95(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, std::size_t(double(sorted.size()) * 0.95))];
}

// The question is parsed once, outside the loop, so only the retrieval itself is measured.
void retrieve(benchmark::State& state, const char* question) {
    Library& lib = library();
    const auto inputs = lib.inputs(question);
    for (auto _ : state) benchmark::DoNotOptimize(AskRetrieval::hits(inputs, lib.lanterns, now));
}

void keywordQuestion(benchmark::State& state) { retrieve(state, "how much was the taxi fare?"); }
void dateOnlyQuestion(benchmark::State& state) { retrieve(state, "yesterday?"); }

} // namespace

// One iteration per repetition makes each of the 60 values the time of a single retrieval. With
// more iterations each value would be an average, and the percentile would hide slow retrievals.
BENCHMARK(keywordQuestion)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(60)->ComputeStatistics("p95", percentile95)->ReportAggregatesOnly(true);
BENCHMARK(dateOnlyQuestion)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(60)->ComputeStatistics("p95", percentile95)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
