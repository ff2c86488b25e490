// Fills a new Orvane data folder with put-out captures for the basket's benchmark, or with river
// captures for the river's, real screenshots all (bench/tools/SeededScreenshots.h):
//   orvane_seed_basket <data folder> <count> [river]
#include "bench/tools/SeededScreenshots.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "river")) {
        std::fprintf(stderr, "usage: %s <data folder> <count> [river]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    try {
        orvane::bench::seedScreenshots(argv[1], std::strtol(argv[2], nullptr, 10), argc == 4);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seeding failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
