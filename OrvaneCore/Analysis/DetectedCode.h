#pragma once
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/Rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One barcode or QR code found in an image; codes without a text payload are never recorded.
struct DetectedCode {
    std::string payload;
    std::string symbology; // as the barcode detector names it
    Rect box;              // normalized like TextLine::box

    friend bool operator==(const DetectedCode&, const DetectedCode&) = default;
};

// The stored JSON form: {"payload":…,"symbology":…,"box":[[x,y],[w,h]]}.
std::string toJson(const DetectedCode& code);
std::string toJson(const std::vector<DetectedCode>& codes);
std::optional<DetectedCode> detectedCodeFromJson(std::string_view json);
std::optional<std::vector<DetectedCode>> detectedCodesFromJson(std::string_view json);

} // namespace orvane

template <> struct std::hash<orvane::DetectedCode> {
    std::size_t operator()(const orvane::DetectedCode& c) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, c.payload);
        orvane::hashCombine(seed, c.symbology);
        orvane::hashCombine(seed, c.box);
        return seed;
    }
};
