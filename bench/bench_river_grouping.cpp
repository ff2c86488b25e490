// Cutting a river of 2,000 captures spread over 300 days into its period groups, as the river
// window does at every refresh and search.
#include "OrvaneCore/River/RiverGrouping.h"

#include <benchmark/benchmark.h>

namespace {

void riverGrouping(benchmark::State& state) {
    using namespace orvane;
    const auto count = static_cast<int>(state.range(0));
    const Date now{1'765'000'000};
    std::vector<Lantern> lanterns;
    for (int i = 0; i < count; ++i) {
        Lantern lantern;
        lantern.id = LanternID::make();
        lantern.fileURL = "/Archive/Screenshot " + std::to_string(i) + ".png";
        lantern.createdAt = now.adding(-300 * 86400.0 * i / count);
        lantern.state = LanternState::archived;
        lanterns.push_back(std::move(lantern));
    }
    const Calendar calendar = Calendar::current();
    for (auto _ : state) benchmark::DoNotOptimize(RiverGrouping::group(lanterns, now, calendar));
}
BENCHMARK(riverGrouping)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
