// Fills a new Orvane data folder with put-out captures for the basket's benchmark, or with river
// captures for the river's:
//   orvane_seed_basket <data folder> <count> [river]
// Each basket lantern has its small PNG in Captures and went out within the last four days; each
// river lantern has its PNG in Archive and was made within the last 300 days.
#include "OrvaneCore/Capture/OrvaneDirectories.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A 16x10 PNG.
const unsigned char basketPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x10, 0x00, 0x00, 0x00, 0x0a, 0x08, 0x02, 0x00, 0x00, 0x00, 0x32, 0xdc, 0x49, 0xcb, 0x00, 0x00, 0x00,
    0x14, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x50, 0x68, 0x38, 0x40, 0x12, 0x62, 0x18, 0xd5, 0x30, 0x34,
    0x35, 0x00, 0x00, 0x36, 0x38, 0xdc, 0x01, 0x1a, 0x45, 0xec, 0x98, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
    0x44, 0xae, 0x42, 0x60, 0x82};

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace orvane;
    if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "river")) {
        std::fprintf(stderr, "usage: %s <data folder> <count> [river]\n", argv[0]);
        return 2;
    }
    try {
        const OrvaneDirectories directories(argv[1], fs::path(argv[1]) / "caches");
        const bool river = argc == 4;
        const fs::path folder = river ? directories.archive() : directories.captures();
        fs::create_directories(folder);
        auto database = OrvaneDatabase::open(directories.database());
        const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        const long count = std::strtol(argv[2], nullptr, 10);
        std::vector<Lantern> lanterns;
        for (long i = 0; i < count; ++i) {
            Lantern lantern;
            lantern.id = LanternID::make();
            lantern.fileURL = folder / ("Screenshot " + std::to_string(i) + ".png");
            std::ofstream(lantern.fileURL, std::ios::binary).write(reinterpret_cast<const char*>(basketPng), sizeof basketPng);
            if (river) {
                // Spread over 300 days, so the river groups by day and by month.
                lantern.createdAt = Date{now - 300 * 86400.0 * static_cast<double>(i) / static_cast<double>(count)};
                lantern.state = LanternState::archived;
                lantern.extinguishedAt = lantern.createdAt;
            } else {
                lantern.createdAt = Date{now - 6 * 86400.0 + static_cast<double>(i)};
                lantern.state = LanternState::basket;
                // Put out over the last four days, so the panel groups several days.
                lantern.extinguishedAt = Date{now - 3600.0 * static_cast<double>(i % 96)};
            }
            lanterns.push_back(std::move(lantern));
        }
        SQLiteLanternRepository(database).save(lanterns, {});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seeding failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
