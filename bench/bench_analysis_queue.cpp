// Puts 100 realistic 1920x1080 screenshots (ORVANE_BENCH_SHOTS overrides the count) through the
// application's analysis queue with the real image analysis and an analysis index, with one
// worker, two, and as many as the application runs on this machine. For each it reports the time
// until every completion came back on the main thread, the longest the main thread went without
// serving its events meanwhile (what a capture hanging at that moment would wait for), the peak
// memory of the run, and the resident memory before the run, at rest once it is done (engines
// still warm) and after the idle workers ended and the engines were released.
#include "Orvane/Hub/AnalysisQueue.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"
#include "bench/tools/BenchScreenshots.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// As the application analyses them.
constexpr int analysisPixelSize = 4096;

std::vector<bench::BenchScreenshot> screenshots;

struct Figures {
    double seconds = 0;
    double longestGapMs = 0;
    long peakMiB = 0;
    long beforeMiB = 0;
    long atRestMiB = 0;
    long releasedMiB = 0;
};
std::map<int, Figures> figures;

// The peak resident size is reset before each run, so each run reports its own.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

long statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size()) / 1024;
    return 0;
}
long peakMemoryMiB() { return statusMiB("VmHWM:"); }
long residentMiB() { return statusMiB("VmRSS:"); }

// Serves the events for a while, as the application at rest would.
void serveFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

Figures analyseAll(int workers) {
    auto index = std::make_shared<SQLiteAnalysisIndex>(OrvaneDatabase::inMemory());
    std::vector<Lantern> lanterns;
    for (const auto& shot : screenshots) {
        Lantern lantern;
        lantern.id = LanternID::make();
        lantern.fileURL = shot.file;
        lanterns.push_back(lantern);
    }
    resetPeakMemory();
    Figures result;
    result.beforeMiB = residentMiB();
    std::size_t done = 0;
    QEventLoop loop;
    // A tick every 5 ms: a late tick is time the main thread could not serve a new capture.
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        result.longestGapMs = std::max(result.longestGapMs, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    QElapsedTimer total;
    total.start();
    sinceTick.start();
    ticker.start();
    {
        // Idle workers end after a second here instead of the application's two minutes.
        AnalysisQueue queue(workers, std::chrono::seconds(1), &VisionAnalyzer::releaseEngines);
        queue.enqueue(
            lanterns,
            [index](const Lantern& lantern) {
                index->save(VisionAnalyzer{analysisPixelSize}.analyze(lantern.fileURL, lantern.id));
            },
            [&](const Lantern&) {
                if (++done == lanterns.size()) loop.quit();
            });
        loop.exec();
        result.seconds = double(total.nsecsElapsed()) / 1e9;
        result.peakMiB = peakMemoryMiB();
        ticker.stop();
        serveFor(200);
        result.atRestMiB = residentMiB();
        while (queue.hasWorkers()) serveFor(50);
        serveFor(500);
        result.releasedMiB = residentMiB();
    }
    return result;
}

void BM_AnalysisQueue(benchmark::State& state) {
    const int workers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        figures[workers] = analyseAll(workers);
        state.SetIterationTime(figures[workers].seconds);
    }
    const Figures& f = figures[workers];
    state.counters["ms_per_image"] = f.seconds * 1000 / double(screenshots.size());
    state.counters["longest_main_gap_ms"] = f.longestGapMs;
    state.counters["peak_MiB"] = double(f.peakMiB);
    state.counters["rest_MiB"] = double(f.atRestMiB);
    state.counters["released_MiB"] = double(f.releasedMiB);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    const int count = std::max(1, qEnvironmentVariableIntValue("ORVANE_BENCH_SHOTS"));
    screenshots = orvane::bench::makeScreenshots(folder.path().toStdString(),
                                                 qEnvironmentVariableIsSet("ORVANE_BENCH_SHOTS") ? count : 100);

    // One worker, two, and as many as the application would run here.
    for (int workers : std::set<int>{1, 2, AnalysisQueue::defaultWorkers()})
        benchmark::RegisterBenchmark("BM_AnalysisQueue", BM_AnalysisQueue)
            ->Arg(workers)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%zu 1920x1080 screenshots through the analysis queue (default workers here: %d)\n",
                screenshots.size(), AnalysisQueue::defaultWorkers());
    for (const auto& [workers, f] : figures)
        std::printf("  %d worker%s: all analysed in %6.1f s (%5.0f ms per image), main thread never kept "
                    "waiting more than %5.1f ms, peak memory %ld MiB; resident %ld MiB before, %ld MiB at rest "
                    "with the engines warm, %ld MiB once the idle workers ended\n",
                    workers, workers == 1 ? " " : "s", f.seconds, f.seconds * 1000 / double(screenshots.size()),
                    f.longestGapMs, f.peakMiB, f.beforeMiB, f.atRestMiB, f.releasedMiB);
    return 0;
}
