// Fills a new Orvane database with a number of lanterns, for the start-up benchmark:
//   orvane_seed_lanterns <database file> <count>
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <database file> <count>\n", argv[0]);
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
            lanterns.push_back(std::move(lantern));
        }
        repository.save(lanterns, {});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seeding failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
