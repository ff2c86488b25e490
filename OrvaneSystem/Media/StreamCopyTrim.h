#pragma once
#include <atomic>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace orvane {

class StreamCopyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stretch of a recording copied into a new file without re-encoding: the video and audio
// packets are copied as they are, from the keyframe at or before the start up to the end, and an
// edit list makes the copy begin exactly at the start, however far before it that keyframe lies.
// An MPEG-4 file, a QuickTime movie or a Matroska (WebM) file is written; Matroska has no edit
// list, so its copy begins at that keyframe.
namespace StreamCopyTrim {

enum class Container { mpeg4, quickTime, matroska };

// MPEG-4 for the extension ".mp4" in any case, Matroska for ".mkv" and ".webm", a QuickTime movie
// for every other one.
Container containerFor(const std::filesystem::path& file);

// The extension a trimmed copy of `source` takes: its own for an MPEG-4 file or a QuickTime movie;
// for a Matroska or WebM recording ".mp4" when each of its tracks goes into MPEG-4, so the copy
// starts at the chosen moment, and its own otherwise (VP8, Vorbis).
std::string copyExtension(const std::filesystem::path& source);

// The recording's length in seconds; none when it is no media file or does not say.
std::optional<double> duration(const std::filesystem::path& file);

// Writes [start, end) seconds of `source` to `destination`, which must not exist yet: it is
// created exclusively. Throws StreamCopyError when the source cannot be read or the copy
// cannot be written, or once `cancelled` turns true; the destination is then removed, so no
// partial file is left behind.
void write(const std::filesystem::path& source, const std::filesystem::path& destination, double start, double end,
           Container container, const std::atomic<bool>* cancelled = nullptr);

} // namespace StreamCopyTrim
} // namespace orvane
