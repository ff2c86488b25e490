/*
 * Finds, copies, names and stores looks held in a plain list. The functions share no state and
 * leave the caller's list as it is; a changed list comes back as a new one. Each look passes
 * through BrandPresetJson on its way to and from text, and reading also sanitizes and drops
 * repeated ids, so a decoded list can differ from the one encoded.
 */
#include "OrvaneCore/Brand/BrandPresets.h"

#include "OrvaneCore/Brand/BrandPresetJson.h"
#include "OrvaneCore/Support/IcuConversion.h"

#include <algorithm>
#include <unordered_set>

namespace orvane::BrandPresets {

std::optional<BrandPreset> preset(std::string_view id, const std::vector<BrandPreset>& presets, int limit) {
    const std::optional<Uuid> wanted = Uuid::parse(id);
    // A limit below 1 must leave before the cast, because −1 as a size_t would be huge and let the
    // whole list through.
    if (!wanted || limit < 1) return std::nullopt;
    const std::size_t count = std::min(presets.size(), static_cast<std::size_t>(limit));
    for (std::size_t i = 0; i < count; ++i)
        if (presets[i].id == *wanted) return presets[i];
    return std::nullopt;
}

std::vector<BrandPreset> duplicate(const Uuid& id, const std::vector<BrandPreset>& presets,
                                   const std::function<std::string(const std::string&)>& naming) {
    auto original = std::find_if(presets.begin(), presets.end(), [&](const BrandPreset& p) { return p.id == id; });
    if (original == presets.end()) return presets;
    BrandPreset copy = *original;
    copy.id = Uuid::random();
    std::vector<std::string> names;
    names.reserve(presets.size());
    for (const BrandPreset& p : presets) names.push_back(p.name);
    // The original's own name is among the taken ones, so a `naming` that returns its input still
    // gives a new name.
    copy.name = uniqueName(naming(original->name), names);
    std::vector<BrandPreset> out = presets;
    // `original` points into `presets`, so only its offset can be used in `out`.
    out.insert(out.begin() + (original - presets.begin()) + 1, std::move(copy));
    return out;
}

std::string uniqueName(const std::string& name, const std::vector<std::string>& existing) {
    std::unordered_set<std::string> taken;
    for (const std::string& other : existing) taken.insert(lowercased(other));
    if (!taken.contains(lowercased(name))) return name;
    // With "Look" and "look 2" taken, "Look" becomes "Look 3".
    for (unsigned long long n = 2;; ++n) {
        std::string candidate = name + " " + std::to_string(n);
        if (!taken.contains(lowercased(candidate))) return candidate;
    }
}

std::string encode(const std::vector<BrandPreset>& presets) {
    json::Json list = json::Json::array();
    for (const BrandPreset& p : presets) {
        std::optional<json::Json> object = BrandPresetJson::toJson(p);
        // One look that cannot be written gives up the whole list, so no kit is written with a
        // look missing.
        if (!object) return {};
        list.push_back(std::move(*object));
    }
    return json::write(list);
}

Decoded decode(std::string_view text) {
    if (text.empty()) return {};
    const Decoded unreadable{{}, true};
    const std::optional<json::Json> list = json::parse(text);
    if (!list || !list->is_array()) return unreadable;
    Decoded decoded;
    std::unordered_set<Uuid> seen;
    for (const json::Json& element : *list) {
        std::optional<BrandPreset> p = BrandPresetJson::fromJson(element);
        if (!p) return unreadable;
        if (seen.insert(p->id).second) decoded.presets.push_back(p->sanitized());
    }
    return decoded;
}

} // namespace orvane::BrandPresets
