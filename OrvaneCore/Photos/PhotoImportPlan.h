#pragma once
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/HashCombine.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvane {

// An asset the Photos library offers for import.
struct PhotoCandidate {
    std::string assetID;
    Date createdAt;

    friend bool operator==(const PhotoCandidate&, const PhotoCandidate&) = default;
};

// Which assets one import run takes, oldest first, and the earliest creation date it covers.
struct PhotoImportPlan {
    std::vector<PhotoCandidate> assets;
    Date floor;

    static constexpr double firstRunLookBack = 604800; // seven days
    static constexpr std::size_t perRunCap = 200;

    // The first run (no floor) looks back seven days and takes the newest `limit` assets; every
    // later run takes up to 200 of the oldest assets from the floor on. Linked assets are skipped.
    static PhotoImportPlan make(const std::vector<PhotoCandidate>& candidates,
                                const std::unordered_set<std::string>& linked, std::optional<Date> floor, Date now,
                                long long limit);

    friend bool operator==(const PhotoImportPlan&, const PhotoImportPlan&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::PhotoCandidate> {
    std::size_t operator()(const orvane::PhotoCandidate& c) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, c.assetID);
        orvane::hashCombine(seed, c.createdAt);
        return seed;
    }
};

template <> struct std::hash<orvane::PhotoImportPlan> {
    std::size_t operator()(const orvane::PhotoImportPlan& p) const noexcept {
        std::size_t seed = 0;
        for (const auto& a : p.assets) orvane::hashCombine(seed, a);
        orvane::hashCombine(seed, p.floor);
        return seed;
    }
};
