#pragma once
#include "OrvaneCore/Capture/FrameSignature.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvane {

// Two small readers of watched-region frames: the text in a frame, and a tiny gray
// thumbnail for telling whether the region changed.
class FrameReader {
public:
    // The recognised lines of an image in reading order.
    using LineRecognizer = std::function<std::vector<std::string>(const QImage&)>;

    explicit FrameReader(LineRecognizer recognizer) : recognizer_(std::move(recognizer)) {}
    // Reads with the application's text recognition, in its base language: each frame leases an
    // engine from the kept pool, so frames in a row reuse a warm one.
    static FrameReader withTextRecognition();

    // The lines joined by line feeds; a recognition that fails reads as no text.
    std::string text(const QImage& frame) const;
    // side × side gray bytes, row 0 the top of the image; zeros where nothing could be drawn.
    static std::vector<std::uint8_t> grayscale(const QImage& frame, int side);
    // The frame's fingerprint for change detection: its side × side gray square.
    static FrameSignature signature(const QImage& frame, int side) { return FrameSignature{grayscale(frame, side)}; }

private:
    LineRecognizer recognizer_;
};

} // namespace orvane
