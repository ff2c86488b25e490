/*
 * Produces a repeatable stream of numbers from one 64-bit state. next() is the single source:
 * nextBelow() scales it to a bound, inClosedRange() builds on that, and uuid() takes two raw
 * draws. Changing a constant, a shift or the number of draws changes what every stored seed gives.
 */
#include "OrvaneCore/Brand/SeededGenerator.h"

#include <array>
#include <cmath>

namespace orvane {

std::uint64_t SeededGenerator::next() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t SeededGenerator::nextBelow(std::uint64_t bound) {
    unsigned __int128 product = static_cast<unsigned __int128>(next()) * bound;
    std::uint64_t low = static_cast<std::uint64_t>(product);
    // A low half of at least bound can't be biased, so the division is mostly skipped.
    if (low < bound) {
        // (2^64 − bound) mod bound: the low products that would favour some values.
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(next()) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

double SeededGenerator::inClosedRange(double lower, double upper) {
    constexpr std::uint64_t steps = 1ULL << 53;
    // One step more than 2^53, so that upper itself can be drawn.
    const std::uint64_t r = nextBelow(steps + 1);
    if (r == steps) return upper;
    return (upper - lower) * (static_cast<double>(r) * std::ldexp(1.0, -53)) + lower;
}

Uuid SeededGenerator::uuid() {
    const std::uint64_t halves[] = {next(), next()};
    std::array<std::uint8_t, 16> bytes{};
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<std::uint8_t>(halves[i / 8] >> (8 * (i % 8)));
    // Version 4 here, the RFC variant bits below.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Uuid(bytes);
}

} // namespace orvane
