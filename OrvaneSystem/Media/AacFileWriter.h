#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace orvane {

class AacFileWriterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes mono 16-bit samples at 44,100 Hz into an MPEG-4 audio file (.m4a) as AAC, through
// FFmpeg's encoder and muxer. The file is complete once `finish` has run.
class AacFileWriter {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 1;
    static constexpr std::int64_t bitRate = 128000;

    // Creates or replaces the file; throws when it cannot be created or the encoder opened.
    explicit AacFileWriter(const std::filesystem::path& file);
    ~AacFileWriter();
    AacFileWriter(const AacFileWriter&) = delete;
    AacFileWriter& operator=(const AacFileWriter&) = delete;

    // Throws when the encoder or the file refuses them.
    void write(const std::int16_t* samples, std::size_t count);
    // Encodes what is left and closes the file; later calls do nothing.
    void finish();

private:
    struct Encoding;
    std::unique_ptr<Encoding> encoding_;
};

} // namespace orvane
