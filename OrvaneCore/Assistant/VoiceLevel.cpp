/*
 * Turns 16-bit samples into decibels, and decibels into a meter position.
 */
#include "OrvaneCore/Assistant/VoiceLevel.h"

#include <algorithm>
#include <cmath>

namespace orvane::VoiceLevel {

double averagePower(const std::int16_t* samples, std::size_t count) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = samples[i] / 32768.0;
        sum += x * x;
    }
    // The logarithm of 0 is minus infinity, so silence leaves early.
    if (count == 0 || sum <= 0) return silenceDecibels;
    return std::max(silenceDecibels, 10 * std::log10(sum / double(count)));
}

double meter(double decibels) {
    // For example, -25 dB gives (-25 + 50) / 50 = 0.5.
    return std::clamp((decibels - floorDecibels) / -floorDecibels, 0.0, 1.0);
}

} // namespace orvane::VoiceLevel
