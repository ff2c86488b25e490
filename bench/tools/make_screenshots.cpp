// Writes realistic 1920x1080 screenshots for the benchmarks of the running application.
// Usage: orvane_bench_screenshots <folder> <count>
#include "bench/tools/BenchScreenshots.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[2]) < 1) {
        std::fprintf(stderr, "usage: %s <folder> <count>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::filesystem::create_directories(argv[1]);
    return orvane::bench::makeScreenshots(argv[1], std::atoi(argv[2])).empty() ? 1 : 0;
}
