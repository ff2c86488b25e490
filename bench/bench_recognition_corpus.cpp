// What Copy as Code and Copy as Table give of real screenshots, as a score table: lines of code
// right with their indentation, cells of tables right, and whether a capture of code offers a table.
//   build/bin/bench_recognition_corpus [SCREENSHOT...]   (-v prints what each one copies, -l the lines read)
#include "bench/tools/LoadAverage.h"
#include "bench/tools/RecognitionCorpus.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace orvane;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::filesystem::path folder = ORVANE_REAL_SCREENS;
    bool verbose = false, lines = false;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-v") == 0) verbose = true;
        else if (std::strcmp(argv[i], "-l") == 0) lines = true;
        else only.emplace_back(argv[i]);
    const std::string loadBefore = bench::loadAverage();
    // The corpus the reading was tuned on, then the screenshots held out from it, each summed apart.
    for (const char* listing : {"corpus.txt", "held-out.txt"}) {
        std::size_t codeRight = 0, codeTotal = 0, cellRight = 0, cellTotal = 0, wrongOffers = 0;
        double slowest = 0, sum = 0;
        std::size_t read = 0;
        std::printf("%-28s %-6s %9s %7s  %s\n", listing, "kind", "right", "share", "offers");
        for (const corpus::Screen& screen : corpus::screens(folder, listing)) {
            if (!only.empty() && std::find(only.begin(), only.end(), screen.name) == only.end()) continue;
            const auto start = std::chrono::steady_clock::now();
            const corpus::Score score = corpus::score(screen, folder);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            slowest = std::max(slowest, ms), sum += ms, ++read;
            (screen.code ? codeRight : cellRight) += score.right;
            (screen.code ? codeTotal : cellTotal) += score.total;
            const bool wrong = screen.code ? (!score.offersCode || score.offersTable) : (score.taggedCode || !score.offersTable);
            wrongOffers += wrong;
            std::printf("%-28s %-6s %4zu/%-4zu %6.1f%%  %s%s%s %6.0f ms\n", screen.name.c_str(), screen.code ? "code" : "table",
                        score.right, score.total, 100 * score.share(), score.offersCode ? "code " : "",
                        score.offersTable ? "table " : "", wrong ? "(wrong)" : "", ms);
            if (lines) std::printf("----\n%s", score.lines.c_str());
            if (verbose) std::printf("----\n%s\n----\n", score.copied.c_str());
        }
        std::printf("code lines right %zu/%zu (%.1f%%), table cells right %zu/%zu (%.1f%%), wrong offers %zu\n", codeRight,
                    codeTotal, codeTotal ? 100.0 * double(codeRight) / double(codeTotal) : 0, cellRight, cellTotal,
                    cellTotal ? 100.0 * double(cellRight) / double(cellTotal) : 0, wrongOffers);
        std::printf("read in %.0f ms on average, %.0f ms at most\n\n", read ? sum / double(read) : 0, slowest);
    }
    std::printf("load average %s before, %s after\n", loadBefore.c_str(), bench::loadAverage().c_str());
    VisionAnalyzer::releaseEngines();
    return 0;
}
