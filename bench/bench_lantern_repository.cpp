// Saves and loads 10,000 lanterns through the lantern table on a file database in WAL mode and
// reports the cost per lantern. The figure to keep: loadAll of 10,000 lanterns under 100 ms.
// Deleting by every id count from 1 to 1,000 shows what a statement per count would cost: the
// time of the first pass and the memory SQLite keeps afterwards.
#include "OrvaneCore/Database/SQLiteLanternRepository.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace orvane;

namespace {

constexpr int lanternCount = 10'000;

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

std::vector<Lantern> makeLanterns() {
    std::vector<Lantern> lanterns;
    for (int i = 0; i < lanternCount; ++i) {
        Lantern l;
        l.id = LanternID::make();
        l.fileURL = "/home/user/.local/share/Orvane/Captures/Screenshot " + std::to_string(i) + ".png";
        l.createdAt = Date{1'700'000'000.0 + i};
        l.sourceApp = "org.mozilla.firefox";
        if (i % 3 == 0) l.pinnedAt = Date{1'700'000'000.5 + i};
        if (i % 7 == 0) l.wake = WakeCondition::app("org.gnome.Terminal");
        lanterns.push_back(l);
    }
    return lanterns;
}

void perLantern(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * lanternCount);
    state.counters["per_lantern"] =
        benchmark::Counter(lanternCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SaveTenThousandLanterns(benchmark::State& state) {
    auto folder = freshFolder();
    SQLiteLanternRepository repository(OrvaneDatabase::open(folder / "orvane.sqlite"));
    auto lanterns = makeLanterns();
    std::vector<LanternID> ids;
    for (const auto& l : lanterns) ids.push_back(l.id);
    for (auto _ : state) {
        // Every round inserts into an empty table, as the first save of a large history would.
        state.PauseTiming();
        repository.save({}, ids);
        state.ResumeTiming();
        repository.save(lanterns, {});
    }
    perLantern(state);
    std::filesystem::remove_all(folder);
}

void BM_LoadAllTenThousandLanterns(benchmark::State& state) {
    auto folder = freshFolder();
    SQLiteLanternRepository repository(OrvaneDatabase::open(folder / "orvane.sqlite"));
    repository.save(makeLanterns(), {});
    for (auto _ : state) benchmark::DoNotOptimize(repository.loadAll());
    perLantern(state);
    std::filesystem::remove_all(folder);
}

void BM_DeleteByEveryIdCountUpToAThousand(benchmark::State& state) {
    auto folder = freshFolder();
    SQLiteLanternRepository repository(OrvaneDatabase::open(folder / "orvane.sqlite"));
    auto lanterns = makeLanterns();
    repository.save(lanterns, {});
    std::vector<LanternID> ids;
    for (int i = 0; i < 1000; ++i) ids.push_back(LanternID::make()); // none stored: the statements do the work
    const auto memoryBefore = sqlite3_memory_used();
    for (auto _ : state)
        for (std::size_t count = 1; count <= ids.size(); ++count)
            repository.save({}, std::vector<LanternID>(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count)));
    state.counters["sqlite_kib_kept"] = static_cast<double>(sqlite3_memory_used() - memoryBefore) / 1024;
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_SaveTenThousandLanterns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllTenThousandLanterns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteByEveryIdCountUpToAThousand)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
