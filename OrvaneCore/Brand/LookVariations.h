#pragma once
#include "OrvaneCore/Brand/LookVariation.h"
#include "OrvaneCore/Brand/SeededGenerator.h"

#include <cstdint>
#include <vector>

// Looks derived from a look and a seed: the same look and seed always give the same looks,
// their ids included. Pure; any thread.
namespace orvane::LookVariations {

// Painted, matching, bold and paper, drawn one after another from one generator of the seed.
std::vector<LookVariation> variations(const BrandPreset& base, std::uint64_t seed);
// One variation of a kind, drawing from the caller's generator. Name, logo and watermark are
// cleared; frame, aspect, placement and the logo's settings stay.
BrandPreset variation(LookVariationKind kind, const BrandPreset& base, SeededGenerator& generator);

// Four looks close to the base, from one generator of the seed.
std::vector<BrandPreset> iterations(const BrandPreset& base, std::uint64_t seed);
// The base with its numbers, colours' hue and angle or seed jittered a little, sanitized.
BrandPreset nudged(const BrandPreset& base, SeededGenerator& generator);

// A gradient's angle turned by a change: the remainder of the sum by 360 with the sum's sign, so it
// stays within −360…360 (350 turned by 20 is 10, 5 turned by −20 is −15).
double turnedAngle(double angle, double change);

} // namespace orvane::LookVariations
