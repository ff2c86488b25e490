#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace orvane {

// Receives decoded samples in order; returning false stops the decoding.
using AudioChunk = std::function<bool(const std::int16_t* samples, std::size_t count)>;

// Decodes the file's first audio stream to mono 16-bit samples at `sampleRate` (the stream's own
// rate when none), chunk by chunk. The rate the samples have, or none when the file has no
// audio stream FFmpeg can decode.
std::optional<int> decodeMonoAudio(const std::filesystem::path& file, std::optional<int> sampleRate,
                                   const AudioChunk& chunk);

} // namespace orvane
