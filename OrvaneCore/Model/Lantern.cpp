/*
 * Folds all the fields of a Lantern into one seed, with the enums as their raw text and the
 * optional fields through combineOptional. A field added to Lantern has to be added here by hand.
 */
#include "OrvaneCore/Model/Lantern.h"

#include "OrvaneCore/Support/HashCombine.h"

namespace {

// Hashing the flag first keeps an absent value distinct from a present one that is zero or empty.
template <class T> void combineOptional(std::size_t& seed, const std::optional<T>& v) {
    orvane::hashCombine(seed, v.has_value());
    if (v) orvane::hashCombine(seed, *v);
}

} // namespace

std::size_t std::hash<orvane::Lantern>::operator()(const orvane::Lantern& l) const noexcept {
    using namespace orvane;
    std::size_t seed = 0;
    hashCombine(seed, l.id);
    hashCombine(seed, l.fileURL.native());
    hashCombine(seed, std::string(toRaw(l.kind)));
    hashCombine(seed, std::string(toRaw(l.source)));
    hashCombine(seed, l.createdAt);
    hashCombine(seed, std::string(toRaw(l.state)));
    combineOptional(seed, l.pinnedAt);
    combineOptional(seed, l.extinguishedAt);
    hashCombine(seed, l.stripID);
    combineOptional(seed, l.sourceApp);
    combineOptional(seed, l.wake);
    combineOptional(seed, l.expiresAt);
    combineOptional(seed, l.sharedBy);
    combineOptional(seed, l.privateAt);
    return seed;
}
