// Writes realistic screenshots for the benchmarks of the running application, 1920x1080 unless a
// size is given.
// Usage: orvane_bench_screenshots <folder> <count> [<width> <height>]
#include "bench/tools/BenchScreenshots.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const QSize size = argc == 5 ? QSize(std::atoi(argv[3]), std::atoi(argv[4])) : QSize(1920, 1080);
    if ((argc != 3 && argc != 5) || std::atoi(argv[2]) < 1 || size.isEmpty()) {
        std::fprintf(stderr, "usage: %s <folder> <count> [<width> <height>]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::filesystem::create_directories(argv[1]);
    return orvane::bench::makeScreenshots(argv[1], std::atoi(argv[2]), size).empty() ? 1 : 0;
}
