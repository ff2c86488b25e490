// Fills a new Orvane data folder for the benchmarks that start the application:
//   orvane_seed_lanterns <data folder> <lanterns> [analyses of gone lanterns]
// A year of captures (bench/tools/SeededCaptures.h), each lantern with its small PNG file.
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "bench/tools/SeededCaptures.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>

namespace {

// A 16x10 PNG.
const unsigned char png[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x10, 0x00, 0x00, 0x00, 0x0a, 0x08, 0x02, 0x00, 0x00, 0x00, 0x32, 0xdc, 0x49, 0xcb, 0x00, 0x00, 0x00,
    0x14, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x50, 0x68, 0x38, 0x40, 0x12, 0x62, 0x18, 0xd5, 0x30, 0x34,
    0x35, 0x00, 0x00, 0x36, 0x38, 0xdc, 0x01, 0x1a, 0x45, 0xec, 0x98, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
    0x44, 0xae, 0x42, 0x60, 0x82};

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace orvane;
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <data folder> <lanterns> [analyses of gone lanterns]\n", argv[0]);
        return 2;
    }
    try {
        const OrvaneDirectories directories(argv[1], fs::path(argv[1]) / "caches");
        fs::create_directories(directories.captures());
        fs::create_directories(directories.archive());
        auto database = OrvaneDatabase::open(directories.database());
        const auto lanterns = bench::seededLanterns(directories, std::strtol(argv[2], nullptr, 10));
        for (const auto& lantern : lanterns)
            std::ofstream(lantern.fileURL, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
        SQLiteLanternRepository(database).save(lanterns, {});
        bench::storeAnalyses(database, lanterns, argc == 4 ? std::strtol(argv[3], nullptr, 10) : 0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seeding failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
