#pragma once
#include <cstddef>
#include <cstdint>

// The input level a voice note's meter shows.
namespace orvane::VoiceLevel {

// The loudest level the meter tells apart from silence, in decibels below full scale.
inline constexpr double floorDecibels = -50;
// What a stretch of digital silence reads as.
inline constexpr double silenceDecibels = -160;

// The average power of 16-bit samples in decibels (0 is full scale); silence for no samples.
double averagePower(const std::int16_t* samples, std::size_t count);

// 0 at -50 dB and below, 1 at 0 dB, linear in decibels between.
double meter(double decibels);

} // namespace orvane::VoiceLevel
