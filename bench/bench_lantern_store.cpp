// The cost of hanging one capture, and of a burst of them in batches: ingest into a store over a
// database file, save included,
// with capacity 25 so every arrival past the 25th also puts one lantern out, so the basket grows
// to about 10,000. Once without a subscriber and once with one that reads every update: the
// second should cost little more, since updates share the store's lists instead of copying them.
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "OrvaneCore/LanternStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdlib.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// Ingest never touches files; the port only has to exist.
class NoFiles final : public LanternFileSystem {
public:
    bool fileExists(const fs::path&) const override { return true; }
    std::optional<fs::path> trash(const fs::path&) override { return std::nullopt; }
    void move(const fs::path&, const fs::path&) override {}
    fs::path copyInto(const fs::path& url, const fs::path&) override { return url; }
    fs::path moveInto(const fs::path& url, const fs::path&) override { return url; }
    void remove(const fs::path&) override {}
};

struct Figures {
    double medianMs = 0;
    double p95Ms = 0;
};
std::map<bool, Figures> figures;

void ingestOneByOne(benchmark::State& state) {
    const bool subscribed = state.range(0) != 0;
    constexpr int captures = 10'000;
    std::string pattern = (fs::temp_directory_path() / "orvane-bench-XXXXXX").string();
    fs::path folder = ::mkdtemp(pattern.data());
    std::vector<double> costs;
    for (auto _ : state) {
        auto repository = std::make_shared<SQLiteLanternRepository>(OrvaneDatabase::open(folder / "orvane.sqlite"));
        LanternStore store(repository, std::make_shared<NoFiles>(),
                           LanternStore::Configuration({folder / "Captures"}, folder / "Pinned", PinnedPlacement::front,
                                                       folder / "Archive"),
                           std::make_shared<SystemClock>());
        std::optional<AsyncStream<StripUpdate>> updates;
        if (subscribed) updates = store.updates();
        costs.clear();
        for (int i = 0; i < captures; ++i) {
            CaptureEvent event{folder / "Captures" / ("Shot " + std::to_string(i) + ".png"),
                               LanternSource::screenshotFolder, CaptureOrigin::unknown(), std::nullopt, std::nullopt};
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(store.ingest(event, 25));
            costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (updates)
                while (updates->tryNext()) {
                }
        }
    }
    std::ranges::sort(costs);
    Figures& f = figures[subscribed];
    f.medianMs = costs[costs.size() / 2];
    f.p95Ms = costs[costs.size() * 95 / 100];
    state.counters["median_ms"] = f.medianMs;
    state.counters["p95_ms"] = f.p95Ms;
    fs::remove_all(folder);
}

// A burst of 10,000 as the hub hangs it: in batches of 200, one save and one update each, with a
// subscriber. Reports the whole burst and the longest batch, the most the intake worker holds the
// store's lock at a time.
void ingestInBatches(benchmark::State& state) {
    constexpr int captures = 10'000, batch = 200;
    std::string pattern = (fs::temp_directory_path() / "orvane-bench-XXXXXX").string();
    fs::path folder = ::mkdtemp(pattern.data());
    double total = 0, longest = 0;
    for (auto _ : state) {
        auto repository = std::make_shared<SQLiteLanternRepository>(OrvaneDatabase::open(folder / "orvane.sqlite"));
        LanternStore store(repository, std::make_shared<NoFiles>(),
                           LanternStore::Configuration({folder / "Captures"}, folder / "Pinned", PinnedPlacement::front,
                                                       folder / "Archive"),
                           std::make_shared<SystemClock>());
        auto updates = store.updates();
        const auto began = std::chrono::steady_clock::now();
        for (int from = 0; from < captures; from += batch) {
            std::vector<LanternStore::Arrival> arrivals;
            for (int i = from; i < from + batch; ++i)
                arrivals.push_back({{folder / "Captures" / ("Shot " + std::to_string(i) + ".png"), LanternSource::screenshotFolder,
                                     CaptureOrigin::unknown(), std::nullopt, std::nullopt},
                                    25, std::nullopt, false, false});
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(store.ingest(arrivals));
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            while (updates.tryNext()) {
            }
        }
        total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    }
    state.counters["total_ms"] = total;
    state.counters["longest_batch_ms"] = longest;
    std::printf("10,000 ingests in batches of %d: %.0f ms in all, the longest batch %.1f ms\n", batch, total, longest);
    fs::remove_all(folder);
}

} // namespace

BENCHMARK(ingestInBatches)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ingestOneByOne)->Arg(0)->Arg(1)->ArgName("subscribed")->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (figures.size() == 2) {
        const Figures &alone = figures[false], &read = figures[true];
        std::printf("\n10,000 ingests, basket growing to about 10,000: median %.3f ms (p95 %.3f ms) without a "
                    "subscriber, %.3f ms (p95 %.3f ms) with one; %.2fx the median without\n",
                    alone.medianMs, alone.p95Ms, read.medianMs, read.p95Ms, read.medianMs / alone.medianMs);
    }
    return 0;
}
