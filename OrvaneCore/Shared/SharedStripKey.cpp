/*
 * Writes a shared strip's key as one line of text, reads such a line back, and hashes the same
 * three fields that equality compares. The role words and the order of the pieces are spelled out
 * in both shareID and fromShareID, so they must change together.
 */
#include "OrvaneCore/Shared/SharedStripKey.h"

#include "OrvaneCore/Support/HashCombine.h"

namespace orvane {

std::string SharedStripKey::shareID() const {
    return std::string(isOwner ? "owner" : "member") + "|" + ownerName + "|" + zoneName;
}

std::optional<SharedStripKey> SharedStripKey::fromShareID(std::string_view text) {
    const auto first = text.find('|');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = text.find('|', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view role = text.substr(0, first);
    const std::string_view owner = text.substr(first + 1, second - first - 1);
    // The zone takes everything after the second bar: "member|ann|a|b" gives the owner "ann" and
    // the zone "a|b".
    const std::string_view zone = text.substr(second + 1);
    if (role != "owner" && role != "member") return std::nullopt;
    if (owner.empty() || zone.empty()) return std::nullopt;
    return SharedStripKey(std::string(zone), std::string(owner), role == "owner");
}

} // namespace orvane

std::size_t std::hash<orvane::SharedStripKey>::operator()(const orvane::SharedStripKey& key) const noexcept {
    std::size_t seed = 0;
    orvane::hashCombine(seed, key.zoneName);
    orvane::hashCombine(seed, key.ownerName);
    orvane::hashCombine(seed, key.isOwner);
    return seed;
}
