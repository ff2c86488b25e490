// The cost of sending a full basket down the river: 10,000 stored lanterns over a database file,
// 5,000 of them archived in one call, save included. The work under the store's lock is what the
// strip waits for.
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "OrvaneCore/LanternStore.h"
#include "bench/tools/StillFiles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

constexpr int stored = 10'000;
// At most half of `stored`: the ids to send are taken from every second index, so the last one
// read is 4,999 * 2 = 9,998 of 0 to 9,999.
constexpr int archived = 5'000;

std::vector<Lantern> basketLanterns(const fs::path& captures) {
    std::vector<Lantern> lanterns;
    for (int i = 0; i < stored; ++i) {
        Lantern l;
        l.id = LanternID::make();
        l.fileURL = captures / ("Shot " + std::to_string(i) + ".png");
        l.createdAt = Date{1'700'000'000.0 + i};
        l.state = LanternState::basket;
        // Put out 100,000 seconds after its own creation, so both dates rise by one second per
        // lantern and keep the same order.
        l.extinguishedAt = Date{1'700'100'000.0 + i};
        lanterns.push_back(std::move(l));
    }
    return lanterns;
}

void sendHalfTheBasketDownTheRiver(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "orvane-bench-XXXXXX").string();
    // `mkdtemp` writes the folder's real name over the X's in place, so `pattern` must be read
    // only after this call.
    if (!::mkdtemp(pattern.data())) std::abort();
    const fs::path folder = pattern;
    auto repository = std::make_shared<SQLiteLanternRepository>(OrvaneDatabase::open(folder / "orvane.sqlite"));
    const auto lanterns = basketLanterns(folder / "Captures");
    std::vector<LanternID> all, sending;
    for (const auto& l : lanterns) all.push_back(l.id);
    for (int i = 0; i < archived; ++i) sending.push_back(lanterns[static_cast<std::size_t>(i) * 2].id);
    for (auto _ : state) {
        state.PauseTiming();
        // The previous round left half the rows archived; deleting by id and saving again gives
        // each round the same full basket. In the first round there is nothing to delete.
        repository->save({}, all);
        repository->save(lanterns, {});
        LanternStore store(repository, std::make_shared<bench::StillFiles>(),
                           LanternStore::Configuration({folder / "Captures"}, folder / "Pinned", PinnedPlacement::front,
                                                       folder / "Archive"),
                           std::make_shared<SystemClock>());
        // A new store reads the restored rows here, while the timer is paused, so the figure
        // leaves out loading.
        store.load();
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.sendToRiver(sending));
    }
    fs::remove_all(folder);
}

} // namespace

// A fixed count keeps the library from choosing more rounds by timed work alone, each with its
// untimed refill of 10,000 rows.
BENCHMARK(sendHalfTheBasketDownTheRiver)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
