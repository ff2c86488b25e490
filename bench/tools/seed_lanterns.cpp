// Fills a new Orvane data folder for the benchmarks that start the application:
//   orvane_seed_lanterns <data folder> <lanterns> [analyses of gone lanterns]
// A year of captures (bench/tools/SeededCaptures.h), each a real 1920x1080 screenshot
// (bench/tools/BenchScreenshots.h) read as the text drawn on it and a few lines of its own, so the
// strip's thumbnails and the search's index cost what they cost a person. A dozen screenshots are
// drawn and each capture's file is a hard link to one of them: every capture has a file of its own
// without gigabytes of copies.
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "bench/tools/BenchScreenshots.h"
#include "bench/tools/SeededCaptures.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

namespace {

constexpr int distinctScreenshots = 12;

// The capture's own lines, then the screenshot's drawn lines, each in a band of its own below them.
orvane::LanternAnalysis readScreenshot(const orvane::LanternID& id, long n, const orvane::bench::BenchScreenshot& shot) {
    orvane::LanternAnalysis analysis = orvane::bench::readText(id, n);
    const auto count = static_cast<double>(std::max<std::size_t>(shot.texts.size(), 1));
    for (std::size_t i = 0; i < shot.texts.size(); ++i)
        analysis.lines.push_back({shot.texts[i], orvane::Rect{0.05, 0.8 * static_cast<double>(i) / count, 0.9, 0.7 / count}});
    return analysis;
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace orvane;
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <data folder> <lanterns> [analyses of gone lanterns]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    try {
        const OrvaneDirectories directories(argv[1], fs::path(argv[1]) / "caches");
        fs::create_directories(directories.captures());
        fs::create_directories(directories.archive());
        const fs::path drawn = fs::path(argv[1]) / "BenchScreenshots";
        fs::create_directories(drawn);
        const auto screenshots = bench::makeScreenshots(drawn, distinctScreenshots);
        auto database = OrvaneDatabase::open(directories.database());
        const auto lanterns = bench::seededLanterns(directories, std::strtol(argv[2], nullptr, 10));
        std::vector<LanternAnalysis> analyses;
        analyses.reserve(lanterns.size());
        for (std::size_t i = 0; i < lanterns.size(); ++i) {
            const auto& shot = screenshots[i % screenshots.size()];
            std::error_code linked;
            fs::create_hard_link(shot.file, lanterns[i].fileURL, linked);
            if (linked) fs::copy_file(shot.file, lanterns[i].fileURL, fs::copy_options::overwrite_existing);
            analyses.push_back(readScreenshot(lanterns[i].id, static_cast<long>(i), shot));
        }
        SQLiteLanternRepository(database).save(lanterns, {});
        bench::storeAnalyses(database, analyses);
        const long gone = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 0;
        std::vector<LanternAnalysis> left;
        for (long i = 0; i < gone; ++i) left.push_back(bench::readText(LanternID::make(), static_cast<long>(lanterns.size()) + i));
        bench::storeAnalyses(database, left);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seeding failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
