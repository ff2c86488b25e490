#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Operations on the user's list of looks (the brand kit) and its stored JSON text.
namespace orvane::BrandPresets {

// The first of the first `limit` presets whose id is the UUID text; none for text that is no UUID
// or an id further down the list.
std::optional<BrandPreset> preset(std::string_view id, const std::vector<BrandPreset>& presets, int limit);

// The list with a copy of the first preset of that id right after it, under a new id and the name
// `naming` makes of the original's, made unique among the list's names. An unknown id changes
// nothing.
std::vector<BrandPreset> duplicate(const Uuid& id, const std::vector<BrandPreset>& presets,
                                   const std::function<std::string(const std::string&)>& naming);

// The name itself when no existing name is the same in any letter case, else the first of
// "name 2", "name 3", … that is free.
std::string uniqueName(const std::string& name, const std::vector<std::string>& existing);

// The JSON array of the presets, members sorted by name; empty text when a number cannot be
// written.
std::string encode(const std::vector<BrandPreset>& presets);

struct Decoded {
    std::vector<BrandPreset> presets;
    // Non-empty text that held no readable list. It reads as an empty kit, but it is still the
    // user's kit: whoever saves next keeps the text aside before writing over it.
    bool unreadable = false;

    friend bool operator==(const Decoded&, const Decoded&) = default;
};

// The presets of a stored text, each sanitized, the first of each id kept. Empty text is an empty
// kit; text that is not a JSON array of readable presets (one bad element is enough) reads as an
// empty kit too, and says so.
Decoded decode(std::string_view text);

} // namespace orvane::BrandPresets
