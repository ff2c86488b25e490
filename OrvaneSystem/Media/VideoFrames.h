#pragma once
#include <QImage>
#include <QSize>

#include <filesystem>
#include <optional>

namespace orvane {

// A frame of a recording with the facts that came with it. `duration` (seconds) and
// `naturalSize` (the video track's stored size, before its rotation) are absent when the
// file does not give them.
struct VideoFrame {
    QImage image; // upright, RGBA premultiplied
    std::optional<double> duration;
    std::optional<QSize> naturalSize;
};

// The frame shown at `seconds` into the file's first video stream, turned upright by the
// stream's rotation and fitted into maxPixelSize on its longer side (never enlarged).
// None when the file is not a recording, has no video, or no frame can be decoded.
std::optional<VideoFrame> readVideoFrame(const std::filesystem::path& file, double seconds, int maxPixelSize);

} // namespace orvane
