#pragma once
// The stored JSON form of one look. Pulls in nlohmann_json: include it only from .cpp files.
#include "OrvaneCore/Brand/BrandPreset.h"
#include "OrvaneCore/Support/Json.h"

#include <optional>

namespace orvane::BrandPresetJson {

// Every member but the old "windowFrame"; the two paths only when set, and a path that is not
// UTF-8 also as its exact bytes (`logoPathBytes`, `imagePathBytes`), which reading prefers. The
// name and the watermark are written as well-formed UTF-8. None when a number is not finite,
// which JSON cannot hold.
std::optional<json::Json> toJson(const BrandPreset& preset);

// Member by member: a member that is missing, null, of the wrong type or an unknown name keeps
// its default. Fails only for a value that is no object or an "id" that is no UUID text. The
// numbers are taken as stored; callers that need them in range sanitize.
std::optional<BrandPreset> fromJson(const json::Json& value);

} // namespace orvane::BrandPresetJson
