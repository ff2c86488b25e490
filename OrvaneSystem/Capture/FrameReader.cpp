#include "OrvaneSystem/Capture/FrameReader.h"

#include "OrvaneSystem/Vision/TextRecognizer.h"

#include <cstring>

namespace orvane {

FrameReader FrameReader::withTextRecognition() {
    return FrameReader([](const QImage& frame) {
        std::vector<std::string> lines;
        for (auto& line : TextRecognizer::recognize(frame, {})) lines.push_back(std::move(line.text));
        return lines;
    });
}

std::string FrameReader::text(const QImage& frame) const {
    std::vector<std::string> lines;
    try {
        if (recognizer_) lines = recognizer_(frame);
    } catch (const std::exception&) {
        return {};
    }
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += '\n';
        joined += lines[i];
    }
    return joined;
}

std::vector<std::uint8_t> FrameReader::grayscale(const QImage& frame, int side) {
    if (side <= 0) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(side) * side, 0);
    if (frame.isNull()) return bytes;
    const QImage gray = frame.convertToFormat(QImage::Format_Grayscale8)
                            .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (gray.size() != QSize(side, side)) return bytes;
    for (int row = 0; row < side; ++row) std::memcpy(&bytes[static_cast<std::size_t>(row) * side], gray.constScanLine(row), side);
    return bytes;
}

} // namespace orvane
