#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <optional>
#include <string>

namespace orvane {

// The camera facts of a photo, as its metadata gives them.
struct PhotoCameraInfo {
    std::optional<std::string> make;
    std::optional<std::string> model;
    std::optional<std::string> lensModel;

    // Whether any of the three names something once blanks are trimmed.
    bool hasCamera() const;

    friend bool operator==(const PhotoCameraInfo&, const PhotoCameraInfo&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::PhotoCameraInfo> {
    std::size_t operator()(const orvane::PhotoCameraInfo& i) const noexcept {
        std::size_t seed = 0;
        for (const auto* field : {&i.make, &i.model, &i.lensModel}) {
            orvane::hashCombine(seed, field->has_value());
            if (*field) orvane::hashCombine(seed, **field);
        }
        return seed;
    }
};
