// Fills a new Orvane database with a number of lanterns, for the start-up benchmark, or with put-out
// captures whose small PNG files it writes into a folder, for the basket's:
//   orvane_seed_lanterns <database file> <count> [basket <folder>]
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A 16 × 10 PNG.
constexpr unsigned char png[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x10, 0x00, 0x00, 0x00, 0x0a, 0x08, 0x02, 0x00, 0x00, 0x00, 0x32, 0xdc, 0x49, 0xcb, 0x00, 0x00, 0x00,
    0x14, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x50, 0x68, 0x38, 0x40, 0x12, 0x62, 0x18, 0xd5, 0x30, 0x34,
    0x35, 0x00, 0x00, 0x36, 0x38, 0xdc, 0x01, 0x1a, 0x45, 0xec, 0x98, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
    0x44, 0xae, 0x42, 0x60, 0x82};

} // namespace

int main(int argc, char** argv) {
    const bool basket = argc == 5 && std::string(argv[3]) == "basket";
    if (argc != 3 && !basket) {
        std::fprintf(stderr, "usage: %s <database file> <count> [basket <folder>]\n", argv[0]);
        return 2;
    }
    try {
        auto database = orvane::OrvaneDatabase::open(argv[1]);
        orvane::SQLiteLanternRepository repository(database);
        long count = std::strtol(argv[2], nullptr, 10);
        std::vector<orvane::Lantern> lanterns;
        for (long i = 0; i < count; ++i) {
            orvane::Lantern lantern;
            lantern.id = orvane::LanternID::make();
            lantern.fileURL = std::string("/seed/Captures/Screenshot ") + std::to_string(i) + ".png";
            lantern.createdAt = orvane::Date{1.7e9 + static_cast<double>(i)};
            if (basket) {
                // Put out over the last days, so the panel has several days to group.
                const std::filesystem::path folder = argv[4];
                std::filesystem::create_directories(folder);
                lantern.fileURL = folder / ("Screenshot " + std::to_string(i) + ".png");
                std::ofstream(lantern.fileURL, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
                const double now = static_cast<double>(std::time(nullptr));
                lantern.createdAt = orvane::Date{now - 86400.0 * 6 + static_cast<double>(i)};
                lantern.state = orvane::LanternState::basket;
                lantern.extinguishedAt = orvane::Date{now - 3600.0 * static_cast<double>(i % 96)};
            }
            lanterns.push_back(std::move(lantern));
        }
        repository.save(lanterns, {});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seeding failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
