/*
 * Hashes a preference value from its kind and the one alternative it holds, so equal values hash
 * alike.
 */
#include "OrvaneCore/Inbox/PreferenceValue.h"

#include "OrvaneCore/Support/HashCombine.h"

std::size_t std::hash<orvane::PreferenceValue>::operator()(const orvane::PreferenceValue& value) const noexcept {
    // Seeding with the kind lets true and integer 1, which are unequal, hash differently.
    std::size_t seed = static_cast<std::size_t>(value.kind());
    if (auto s = value.stringValue()) orvane::hashCombine(seed, *s);
    else if (auto b = value.boolValue()) orvane::hashCombine(seed, *b);
    else if (auto i = value.intValue()) orvane::hashCombine(seed, *i);
    // -0 and +0 are equal, so they must hash alike.
    else if (auto d = value.doubleValue()) orvane::hashCombine(seed, *d == 0 ? 0.0 : *d);
    return seed;
}
