#pragma once
#include "OrvaneCore/LanternFileSystem.h"

namespace orvane::bench {

// Every file is there and stays where it is: a benchmark's figure is the store's own work and its
// save, not the disk's.
class StillFiles final : public LanternFileSystem {
public:
    bool fileExists(const std::filesystem::path&) const override { return true; }
    std::optional<std::filesystem::path> trash(const std::filesystem::path&) override { return std::nullopt; }
    void move(const std::filesystem::path&, const std::filesystem::path&) override {}
    std::filesystem::path copyInto(const std::filesystem::path& url, const std::filesystem::path& folder) override {
        return folder / url.filename();
    }
    std::filesystem::path moveInto(const std::filesystem::path& url, const std::filesystem::path& folder) override {
        return folder / url.filename();
    }
    void remove(const std::filesystem::path&) override {}
};

} // namespace orvane::bench
