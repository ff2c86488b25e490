/*
 * Hashes a CaptureOrigin from the variant's index and then the numbers of the alternative it
 * holds.
 */
#include "OrvaneCore/Model/CaptureOrigin.h"

#include "OrvaneCore/Support/HashCombine.h"

std::size_t std::hash<orvane::CaptureOrigin>::operator()(const orvane::CaptureOrigin& origin) const noexcept {
    using orvane::hashCombine;
    std::size_t seed = 0;
    // Keeps a region and a cursor apart; an unknown origin adds nothing more.
    hashCombine(seed, origin.value.index());
    if (auto r = origin.regionValue()) {
        hashCombine(seed, *r);
    } else if (auto c = origin.cursorValue()) {
        hashCombine(seed, c->x);
        hashCombine(seed, c->y);
    }
    return seed;
}
