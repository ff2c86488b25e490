#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace orvane {

class VoiceRecorderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a voice note's sound comes from: mono 16-bit samples at 44,100 Hz, handed over on the
// main thread while it runs.
class AudioCapture {
public:
    using Samples = std::function<void(const std::int16_t* samples, std::size_t count)>;

    virtual ~AudioCapture() = default;
    // Throws VoiceRecorderError when there is nothing to record from.
    virtual void start(Samples samples) = 0;
    // No samples are handed over after it returns.
    virtual void stop() = 0;
};

} // namespace orvane
