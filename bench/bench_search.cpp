// Search over 100,000 analysed screenshots in a file database: one- and two-word queries through
// the full-text index, and the same queries as a LIKE scan of the text for comparison. Prints the
// median and the 95th percentile of one search as counters (milliseconds). The cost of a ranked
// full-text search grows with the number of captures it finds, so a word found on 5-20% of the
// captures is measured apart. The strip's search is timed key by key as a person types a common
// word and a rarer one: asked about the ten newest captures (the strip, as the application asks
// it), among a basket of 10,000 spread over the year, as the river walks its newest a stretch at a
// time until a page is found, and about every capture (what the river asked before).
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteLanternSearch.h"
#include "bench/tools/ScreenWords.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <unordered_map>
#include <vector>

using namespace orvane;
using namespace orvane::bench;

namespace {

constexpr int analysisCount = 100'000;

struct Fixture {
    std::filesystem::path folder;
    std::unique_ptr<OrvaneDatabase> database;
    // Searches a person makes: words they saw on one capture, which are not on most captures.
    std::vector<std::vector<std::string>> oneWord, twoWords, commonWord;
    // Every key of a common word and a rarer one typed one after the other, and the strip's lanterns.
    std::vector<std::vector<std::string>> typedKeys;
    std::vector<LanternID> newest;
    // Every capture, newest first (the river's order), and a basket of 10,000 spread over the year.
    std::vector<LanternID> newestFirst, basket;

    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        database = std::make_unique<OrvaneDatabase>(OrvaneDatabase::open(folder / "orvane.sqlite"));
        std::mt19937 rng(20241216);
        Vocabulary vocabulary(rng);
        std::unordered_map<std::string, int> documentFrequency;
        std::vector<std::vector<std::string>> sampled;
        std::vector<std::string> used;
        // One transaction for the set-up; the rows and their full-text entries are those save() writes.
        database->writer()->write([&](Database& db) {
            for (int i = 0; i < analysisCount; ++i) {
                const auto a = randomAnalysis(rng, vocabulary, used);
                std::sort(used.begin(), used.end());
                used.erase(std::unique(used.begin(), used.end()), used.end());
                for (const auto& w : used) ++documentFrequency[w];
                if (i % 997 == 0) sampled.push_back(used);
                if (i >= analysisCount - 10) newest.push_back(a.lanternID);
                newestFirst.push_back(a.lanternID);
                if (i % 10 == 0) basket.push_back(a.lanternID);
                db.execute("INSERT INTO analysis (lantern_id, text, lines_json, codes_json, tags, analyzed_at) "
                           "VALUES (?, ?, ?, ?, ?, ?)",
                           {a.lanternID.rawValue, a.text(), toJson(a.lines), toJson(a.codes),
                            SQLiteAnalysisIndex::tagsText(a.tags), a.analyzedAt});
            }
        });
        std::reverse(newestFirst.begin(), newestFirst.end());
        pickQueries(documentFrequency, sampled, rng);
    }

    // Words on at most 2% of the captures, taken from sampled captures; "common" words are on 5-20%.
    void pickQueries(const std::unordered_map<std::string, int>& df, const std::vector<std::vector<std::string>>& sampled,
                     std::mt19937& rng) {
        auto share = [&](const std::string& w) { return double(df.at(w)) / analysisCount; };
        for (const auto& words : sampled) {
            std::vector<std::string> distinctive, common;
            for (const auto& w : words) {
                if (share(w) <= 0.02) distinctive.push_back(w);
                else if (share(w) >= 0.05 && share(w) <= 0.2) common.push_back(w);
            }
            std::shuffle(distinctive.begin(), distinctive.end(), rng);
            if (distinctive.size() >= 2) {
                oneWord.push_back({distinctive[0]});
                twoWords.push_back({distinctive[0], distinctive[1]});
            }
            if (!common.empty()) commonWord.push_back({common[0]});
        }
        if (!commonWord.empty() && !oneWord.empty()) {
            const std::string typed = commonWord[0][0] + " " + oneWord[0][0];
            for (std::size_t length = 1; length <= typed.size(); ++length)
                if (typed[length - 1] != ' ') typedKeys.push_back({typed.substr(0, length)});
        }
    }
    ~Fixture() {
        database.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

std::vector<LanternID> likeScan(DatabaseWriter& writer, const std::vector<std::string>& words) {
    std::string sql = "SELECT lantern_id FROM analysis WHERE text LIKE ?";
    StatementArguments args{"%" + words[0] + "%"};
    for (std::size_t i = 1; i < words.size(); ++i) {
        sql += " AND text LIKE ?";
        args.emplace_back("%" + words[i] + "%");
    }
    return writer.read([&](Database& db) {
        std::vector<LanternID> ids;
        for (const auto& row : db.fetchAll(sql, args))
            if (auto id = Uuid::parse(row.get<std::string>(0))) ids.push_back(LanternID{*id});
        return ids;
    });
}

using Queries = std::vector<std::vector<std::string>> Fixture::*;

template <class Search> void timed(benchmark::State& state, Queries which, Search search) {
    Fixture& f = fixture();
    const auto& queries = f.*which;
    std::vector<double> millis;
    std::size_t hits = 0, next = 0;
    for (auto _ : state) {
        const auto& words = queries[next++ % queries.size()];
        const auto start = std::chrono::steady_clock::now();
        auto found = search(f, words);
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        hits += found.size();
        benchmark::DoNotOptimize(found);
    }
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p95_ms"] = millis[std::min(millis.size() - 1, millis.size() * 95 / 100)];
    state.counters["hits_per_search"] = double(hits) / double(millis.size());
}

auto fullText = [](Fixture& f, const std::vector<std::string>& words) {
    return SQLiteAnalysisIndex(*f.database).search(joined(words));
};
auto like = [](Fixture& f, const std::vector<std::string>& words) { return likeScan(*f.database->writer(), words); };

auto amongNewest = [](Fixture& f, const std::vector<std::string>& words) {
    return SQLiteLanternSearch(*f.database).lanternsMatching(joined(words), true, f.newest);
};
auto everyLantern = [](Fixture& f, const std::vector<std::string>& words) {
    return SQLiteLanternSearch(*f.database).lanternsMatching(joined(words), true);
};

auto amongSpreadBasket = [](Fixture& f, const std::vector<std::string>& words) {
    return SQLiteLanternSearch(*f.database).lanternsMatching(joined(words), true, f.basket);
};
// The river's walk: stretches of its newest, each twice the one before, until a page is found; few
// matches so far foretelling few in the rest, the rest is asked of every lantern at once.
auto riverWalk = [](Fixture& f, const std::vector<std::string>& words) {
    SQLiteLanternSearch search(*f.database);
    std::unordered_set<LanternID> found;
    const std::size_t all = f.newestFirst.size();
    for (std::size_t at = 0, stretch = 500; at < all && found.size() < 200;
         stretch = std::min<std::size_t>(stretch * 2, 16'000)) {
        const std::size_t end = std::min(all, at + stretch);
        found.merge(search.lanternsMatching(joined(words), true,
                                            std::vector<LanternID>(f.newestFirst.begin() + static_cast<std::ptrdiff_t>(at),
                                                                   f.newestFirst.begin() + static_cast<std::ptrdiff_t>(end))));
        at = end;
        if (at < all && found.size() < 200 && found.size() * (all - at) < 5'000 * at) {
            const auto everywhere = search.lanternsMatching(joined(words), true);
            for (std::size_t i = at; i < all; ++i)
                if (everywhere.contains(f.newestFirst[i])) found.insert(f.newestFirst[i]);
            break;
        }
    }
    return found;
};

void BM_StripSearchTypedKeys(benchmark::State& s) { timed(s, &Fixture::typedKeys, amongNewest); }
void BM_SpreadBasketTypedKeys(benchmark::State& s) { timed(s, &Fixture::typedKeys, amongSpreadBasket); }
void BM_RiverWalkTypedKeys(benchmark::State& s) { timed(s, &Fixture::typedKeys, riverWalk); }
void BM_EveryLanternTypedKeys(benchmark::State& s) { timed(s, &Fixture::typedKeys, everyLantern); }
void BM_FullTextOneWord(benchmark::State& s) { timed(s, &Fixture::oneWord, fullText); }
void BM_FullTextTwoWords(benchmark::State& s) { timed(s, &Fixture::twoWords, fullText); }
void BM_FullTextCommonWord(benchmark::State& s) { timed(s, &Fixture::commonWord, fullText); }
void BM_LikeScanOneWord(benchmark::State& s) { timed(s, &Fixture::oneWord, like); }
void BM_LikeScanTwoWords(benchmark::State& s) { timed(s, &Fixture::twoWords, like); }

} // namespace

BENCHMARK(BM_StripSearchTypedKeys)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpreadBasketTypedKeys)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiverWalkTypedKeys)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryLanternTypedKeys)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullTextOneWord)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullTextTwoWords)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullTextCommonWord)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LikeScanOneWord)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LikeScanTwoWords)->Iterations(40)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
