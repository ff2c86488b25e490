// Analyses twelve 1920x1080 screenshots, six in a light and six in a dark look (chat, code, document,
// web page with a QR code, dashboard, terminal), with VisionAnalyzer — text, codes and faces — and
// reads the same files with the `tesseract IMAGE - -l eng+vie` command, interleaved round by round
// so both meet the same load. Prints, for each look, the time per image of both and their ratio,
// how closely each read the drawn text, the time of each stage of the analysis (decode, codes,
// text, faces, boxes) run one after another, and the load average beside the figures.
// ORVANE_BENCH_ROUNDS sets the rounds (default 2); each image's best round counts.
#include "OrvaneCore/Analysis/ContentTagger.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Vision/CodeDetector.h"
#include "OrvaneSystem/Vision/ImageLabeller.h"
#include "OrvaneSystem/Vision/TextRecognizer.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"
#include "bench/tools/BenchScreenshots.h"
#include "bench/tools/LoadAverage.h"
#include "bench/tools/TextSimilarity.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace orvane;
namespace fs = std::filesystem;

// POSIX leaves this declaration to the program. runTesseract hands it to posix_spawnp so the
// command runs with this process's environment.
extern char** environ;

namespace {

// Unscoped, so a stage indexes stageMs and stageNames directly. stageCount has to stay last
// because it sizes both arrays.
enum Stage { decode, codes, text, faces, boxes, stageCount };
// Same order as Stage, since printLook finds a name by the stage's number.
constexpr std::array<const char*, stageCount> stageNames{"decode", "codes", "text", "faces", "boxes"};

// Results for the screenshot at the same index. Only commandMs and analyzerMs keep the lowest
// value across rounds; the similarities, coldMs and stageMs hold what the latest run wrote.
struct Figures {
    // 1e12 is longer than any real run, so the first std::min takes the first measurement:
    // min(1e12, 850) gives 850.
    double commandMs = 1e12, analyzerMs = 1e12, coldMs = 0;
    double commandSimilarity = 0, analyzerSimilarity = 0;
    std::array<double, stageCount> stageMs{};
};

// Parallel vectors: main fills both before any benchmark runs, and every function here indexes
// them with the same i.
std::vector<bench::BenchScreenshot> screenshots;
std::vector<Figures> figures;
// In kilobytes, the unit Linux uses for ru_maxrss; main divides by 1024 to print MiB.
long analyzerPeakKb = 0;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

using orvane::bench::loadAverage;

// `tesseract FILE - -l eng+vie`: what it printed, or nothing when it failed.
std::optional<std::string> runTesseract(const fs::path& file) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    std::vector<std::string> args{"tesseract", file.string(), "-", "-l", "eng+vie"};
    std::vector<char*> argv;
    // argv borrows pointers into args, so args must be complete before this loop and stay
    // unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child: the pipe's write end becomes its standard output, and its
    // messages go to /dev/null so they never mix with the recognised text.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp returns an error number instead of setting errno; 0 means a child exists and
    // has to be waited for.
    int status = posix_spawnp(&pid, "tesseract", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or read would never see the end of the output
    // after the child exits.
    close(out[1]);
    std::string printed;
    char buffer[4096];
    // Drains the pipe before waiting: a child with more output than the pipe holds would block on
    // writing while waitpid blocked on it. After a failed spawn the loop reads nothing.
    for (ssize_t n; status == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, size_t(n));
    close(out[0]);
    if (status != 0) return std::nullopt;
    int exit = 0;
    // Reaps the child, which also adds its peak memory to the RUSAGE_CHILDREN figures main prints.
    waitpid(pid, &exit, 0);
    if (!WIFEXITED(exit) || WEXITSTATUS(exit) != 0) return std::nullopt;
    return printed;
}

std::string textOf(const LanternAnalysis& analysis) {
    std::string joined;
    for (const auto& line : analysis.lines) joined += line.text + "\n";
    return joined;
}

// The time covers starting the process, the recognition and reading its output, but not the
// similarity, which is computed after the clock is read. Returns false, leaving the figures as
// they were, when the command fails.
bool measureCommand(std::size_t i) {
    auto start = std::chrono::steady_clock::now();
    auto printed = runTesseract(screenshots[i].file);
    if (!printed) return false;
    figures[i].commandMs = std::min(figures[i].commandMs, msSince(start));
    figures[i].commandSimilarity = bench::characterSimilarity(screenshots[i].texts, *printed);
    return true;
}

void measureAnalyzer(std::size_t i) {
    auto start = std::chrono::steady_clock::now();
    LanternAnalysis analysis = VisionAnalyzer{}.analyze(screenshots[i].file, LanternID::make());
    // Read before textOf and the comparison, so scoring stays outside the time, as in
    // measureCommand.
    figures[i].analyzerMs = std::min(figures[i].analyzerMs, msSince(start));
    figures[i].analyzerSimilarity = bench::characterSimilarity(screenshots[i].texts, textOf(analysis));
}

// Runs work once, stores its duration in ms and passes its result on, so one stage's output can
// feed the next. work has to return a value.
template <class F> auto timed(double& ms, F&& work) {
    auto start = std::chrono::steady_clock::now();
    auto result = work();
    ms = msSince(start);
    return result;
}

// The analysis's stages one after another on this thread, each with the components the analyzer uses.
void measureStages(std::size_t i) {
    auto& ms = figures[i].stageMs;
    // The later stages all read this one decoded image, so decoding is counted once.
    QImage image = timed(ms[decode], [&] { return decodeScaledImage(screenshots[i].file, 4096).value(); });
    auto found = timed(ms[codes], [&] { return CodeDetector::detect(image); });
    const auto languages = VisionAnalyzer::recognitionLanguages(TextRecognizer::supportedLanguages());
    auto recognized = timed(ms[text], [&] { return TextRecognizer::recognize(image, languages); });
    auto labels = timed(ms[faces], [&] { return ImageLabeller::labels(image); });
    // Covers turning pixel boxes into normalized ones, sorting the lines and tagging; it needs the
    // text and face results from above.
    timed(ms[boxes], [&] {
        std::vector<TextLine> lines;
        for (auto& line : recognized) lines.push_back({line.text, normalizedBox(line.box, image.width(), image.height())});
        VisionAnalyzer::sortIntoReadingOrder(lines);
        return ContentTagger::tags(lines, VisionAnalyzer::acceptedLabels(labels));
    });
    // The codes feed no later stage, so this keeps the compiler from treating the detection's
    // result as unused.
    benchmark::DoNotOptimize(found);
}

// An empty or non-numeric value parses as 0, which max raises to one round; unset gives 2.
int rounds() { return std::max(1, qEnvironmentVariableIsSet("ORVANE_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") : 2); }

void BM_AnalyzerAndCommandInterleaved(benchmark::State& state) {
    VisionAnalyzer{}.analyze(screenshots.front().file, LanternID::make()); // starts the engines
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // In round 0 the analyzer goes first on images 0, 2, 4 and so on, in round 1 on the odd
        // ones, so two rounds give each image both orders.
        for (int round = 0; round < rounds(); ++round)
            for (std::size_t i = 0; i < screenshots.size(); ++i) {
                // Which goes first alternates, so neither always meets a cache the other warmed.
                if ((round + i) % 2 == 0) measureAnalyzer(i);
                if (!measureCommand(i)) {
                    state.SkipWithError("the tesseract command failed");
                    return;
                }
                if ((round + i) % 2 == 1) measureAnalyzer(i);
            }
        // Manual time is in seconds, msSince in milliseconds.
        state.SetIterationTime(msSince(start) / 1000);
    }
    // ru_maxrss is the highest value since the process began, so it is read here, ahead of the
    // benchmarks registered after this one.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    analyzerPeakKb = usage.ru_maxrss;
}

void BM_AnalyzerStages(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < screenshots.size(); ++i) measureStages(i);
        state.SetIterationTime(msSince(start) / 1000);
    }
}

void BM_AnalyzerNewEngine(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < screenshots.size(); ++i) {
            // With the engines released, every image pays for starting them, as a command does.
            VisionAnalyzer::releaseEngines();
            // Started after the release, so coldMs counts starting the engines but not shutting
            // them down.
            auto begun = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(VisionAnalyzer{}.analyze(screenshots[i].file, LanternID::make()));
            figures[i].coldMs = msSince(begun);
        }
        state.SetIterationTime(msSince(start) / 1000);
    }
}

// One iteration each, because the bodies loop over the images themselves and store their own
// figures; the manual time is only the total for the whole pass.
BENCHMARK(BM_AnalyzerAndCommandInterleaved)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyzerStages)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyzerNewEngine)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Averages one figure over the images of one look; 0 when there are none, which avoids dividing by
// zero.
double meanOf(bool dark, const std::function<double(const Figures&)>& value) {
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < screenshots.size(); ++i)
        if (screenshots[i].dark == dark) {
            sum += value(figures[i]);
            ++count;
        }
    return count ? sum / count : 0;
}

void printLook(bool dark) {
    auto mean = [dark](auto value) { return meanOf(dark, value); };
    double command = mean([](const Figures& f) { return f.commandMs; });
    double analyzer = mean([](const Figures& f) { return f.analyzerMs; });
    std::printf("  %s look:\n", dark ? "dark" : "light");
    std::printf("    tesseract command (text only):             %6.0f ms per image, similarity %.4f\n", command,
                mean([](const Figures& f) { return f.commandSimilarity; }));
    std::printf("    VisionAnalyzer, warm (text, codes, faces): %6.0f ms per image, similarity %.4f\n", analyzer,
                mean([](const Figures& f) { return f.analyzerSimilarity; }));
    std::printf("    analyzer / command: %.2fx\n", command > 0 ? analyzer / command : 0);
    std::printf("    VisionAnalyzer, new engine per image:      %6.0f ms per image\n",
                mean([](const Figures& f) { return f.coldMs; }));
    std::printf("    stages one after another:");
    for (int s = 0; s < stageCount; ++s)
        std::printf(" %s %.0f ms%s", stageNames[s], mean([s](const Figures& f) { return f.stageMs[s]; }),
                    s + 1 < stageCount ? "," : "\n");
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before QGuiApplication picks its platform; offscreen lets the benchmark run
    // without a display, and a platform already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    // Twelve gives indexes 0 to 5 in the light look and 6 to 11 in the dark. The files live in
    // folder, which is deleted when main returns.
    screenshots = bench::makeScreenshots(folder.path().toStdString(), 12);
    figures.assign(screenshots.size(), {});

    const std::string loadBefore = loadAverage();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VisionAnalyzer::releaseEngines();

    rusage children{};
    // For children, ru_maxrss is that of the largest one waited for, not a sum.
    getrusage(RUSAGE_CHILDREN, &children);
    std::printf("\ntwelve 1920x1080 screenshots (six light, six dark), best of %d interleaved rounds; "
                "load average %s before, %s after\n",
                rounds(), loadBefore.c_str(), loadAverage().c_str());
    printLook(false);
    printLook(true);
    std::printf("  peak memory: analyzer process %ld MiB, largest tesseract command %ld MiB\n", analyzerPeakKb / 1024,
                children.ru_maxrss / 1024);
    return 0;
}
