#pragma once
#include "OrvaneCore/Support/Uuid.h"

#include <cstdint>
#include <limits>

namespace orvane {

// The repeatable random source of every seeded look, blob background, grain and variation: the
// 64-bit mixing generator of Steele, Lea and Flood. The same seed always gives the same sequence,
// so "Shuffle" only needs a new seed. Owned by one caller at a time.
class SeededGenerator {
public:
    using result_type = std::uint64_t;

    explicit SeededGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t next();
    // A value below the bound (which must not be 0), every value equally likely: Lemire's
    // multiply-and-reject. Draws at least once, even for the bound 1.
    std::uint64_t nextBelow(std::uint64_t bound);
    // A value of the closed range lower…upper, the upper bound included.
    double inClosedRange(double lower, double upper);
    // A version-4 UUID from two draws.
    Uuid uuid();

    // So the standard distributions can draw from it too.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return next(); }

    std::uint64_t state;
};

} // namespace orvane
