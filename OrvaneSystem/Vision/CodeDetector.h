#pragma once
#include "OrvaneSystem/Vision/ImageBox.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace orvane {

struct FoundCode {
    std::string payload;
    std::string symbology; // the engine's own name: "QRCode", "EAN-13", ...
    PixelBox box;
};

// Barcodes and QR codes that carry text; codes holding raw bytes only are left out.
namespace CodeDetector {

// Every symbology ZXing reads. None when the detector fails.
std::optional<std::vector<FoundCode>> detect(const QImage& image);

// QR codes alone through OpenCV's detector: the second opinion when ZXing fails.
std::vector<FoundCode> detectQRCodes(const QImage& image);

} // namespace CodeDetector

} // namespace orvane
