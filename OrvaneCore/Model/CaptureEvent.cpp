/*
 * Folds the fields of a CaptureEvent into one seed in a fixed order, the enums as their raw text.
 */
#include "OrvaneCore/Model/CaptureEvent.h"

#include "OrvaneCore/Support/HashCombine.h"

std::size_t std::hash<orvane::CaptureEvent>::operator()(const orvane::CaptureEvent& e) const noexcept {
    using namespace orvane;
    std::size_t seed = 0;
    hashCombine(seed, e.fileURL.native());
    hashCombine(seed, std::string(toRaw(e.source)));
    hashCombine(seed, e.origin);
    // The presence flag goes in first, so a missing kind still changes the seed.
    hashCombine(seed, e.kind.has_value());
    if (e.kind) hashCombine(seed, std::string(toRaw(*e.kind)));
    hashCombine(seed, e.sourceApp.has_value());
    if (e.sourceApp) hashCombine(seed, *e.sourceApp);
    return seed;
}
