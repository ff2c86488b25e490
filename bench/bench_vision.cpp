// Analyses ten 1920x1080 screenshots (chat, code, document, web page with a QR code,
// dashboard) with VisionAnalyzer — text, codes and faces — and, in the same run, reads the
// same files with the `tesseract` command and the same models. Prints both, their ratio and
// the peak memory of each.
#include "OrvaneSystem/Vision/VisionAnalyzer.h"
#include "bench/tools/BenchScreenshots.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace orvane;
namespace fs = std::filesystem;

extern char** environ;

namespace {

std::vector<fs::path> screenshots;
double warmSeconds = 0, coldSeconds = 0, commandSeconds = 0;
long analyzerPeakKb = 0;

double analyseAll(bool freshEngine) {
    auto start = std::chrono::steady_clock::now();
    for (const auto& file : screenshots) {
        if (freshEngine) {
            // A new thread has no engine yet: every image pays for starting one, as a command does.
            std::thread worker([&] { benchmark::DoNotOptimize(VisionAnalyzer{}.analyze(file, LanternID::make())); });
            worker.join();
        } else {
            benchmark::DoNotOptimize(VisionAnalyzer{}.analyze(file, LanternID::make()));
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_VisionAnalyzerWarmEngine(benchmark::State& state) {
    VisionAnalyzer{}.analyze(screenshots.front(), LanternID::make()); // starts this thread's engine
    for (auto _ : state) {
        warmSeconds = analyseAll(false);
        state.SetIterationTime(warmSeconds);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    analyzerPeakKb = usage.ru_maxrss;
    state.counters["ms_per_image"] = warmSeconds * 1000 / screenshots.size();
}

void BM_VisionAnalyzerColdEngine(benchmark::State& state) {
    for (auto _ : state) {
        coldSeconds = analyseAll(true);
        state.SetIterationTime(coldSeconds);
    }
    state.counters["ms_per_image"] = coldSeconds * 1000 / screenshots.size();
}

bool runTesseract(const fs::path& file) {
    std::vector<std::string> args{"tesseract", file.string(), "stdout", "-l", "vie+eng"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = posix_spawnp(&pid, "tesseract", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) return false;
    int exit = 0;
    waitpid(pid, &exit, 0);
    return WIFEXITED(exit) && WEXITSTATUS(exit) == 0;
}

void BM_TesseractCommand(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const auto& file : screenshots)
            if (!runTesseract(file)) {
                state.SkipWithError("the tesseract command failed");
                return;
            }
        commandSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(commandSeconds);
    }
    state.counters["ms_per_image"] = commandSeconds * 1000 / screenshots.size();
}

BENCHMARK(BM_VisionAnalyzerWarmEngine)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisionAnalyzerColdEngine)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TesseractCommand)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    screenshots = orvane::bench::makeScreenshots(folder.path().toStdString(), 10);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    auto perImage = [](double seconds) { return seconds * 1000 / double(screenshots.size()); };
    std::printf("\nten 1920x1080 screenshots, languages vie+eng\n");
    std::printf("  VisionAnalyzer, warm engine (text, codes, faces): %8.0f ms per image\n", perImage(warmSeconds));
    std::printf("  VisionAnalyzer, new engine per image:             %8.0f ms per image\n", perImage(coldSeconds));
    std::printf("  tesseract command (text only):                   %8.0f ms per image\n", perImage(commandSeconds));
    if (warmSeconds > 0 && coldSeconds > 0)
        std::printf("  command / analyzer: %.2fx with a warm engine, %.2fx with a new engine\n",
                    commandSeconds / warmSeconds, commandSeconds / coldSeconds);
    std::printf("  peak memory: analyzer process %ld MiB, largest tesseract command %ld MiB\n", analyzerPeakKb / 1024,
                children.ru_maxrss / 1024);
    return 0;
}
