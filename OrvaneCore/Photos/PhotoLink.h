#pragma once
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Photos/PhotoOrigin.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/HashCombine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// Records that a Photos library asset was imported as a lantern. A link stays after the asset
// leaves the library (`removedAt`), so the asset is never imported twice.
struct PhotoLink {
    std::string assetID;
    LanternID lanternID;
    Date createdAt;
    Date importedAt;
    std::optional<Date> removedAt;
    std::int64_t byteCount = 0;
    PhotoOrigin origin = PhotoOrigin::screenshot;

    friend bool operator==(const PhotoLink&, const PhotoLink&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::PhotoLink> {
    std::size_t operator()(const orvane::PhotoLink& l) const noexcept {
        using orvane::hashCombine;
        std::size_t seed = 0;
        hashCombine(seed, l.assetID);
        hashCombine(seed, l.lanternID);
        hashCombine(seed, l.createdAt);
        hashCombine(seed, l.importedAt);
        hashCombine(seed, l.removedAt.has_value());
        if (l.removedAt) hashCombine(seed, *l.removedAt);
        hashCombine(seed, l.byteCount);
        hashCombine(seed, static_cast<int>(l.origin));
        return seed;
    }
};
