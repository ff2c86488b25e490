#pragma once
#include "OrvaneSystem/Vision/ImageBox.h"

#include <QImage>

#include <optional>
#include <vector>

namespace orvane {

struct FoundFace {
    PixelBox box;
    int neighbours = 0; // how many overlapping detections agreed on it: the detector's evidence
};

// Frontal faces through OpenCV's Haar cascade from opencv-data. Each thread loads the cascade
// once and reuses it for its later detections; it ends with the thread. Safe from any thread.
namespace FaceDetector {

// None when the cascade cannot be loaded or detection fails.
std::optional<std::vector<FoundFace>> detect(const QImage& image);

} // namespace FaceDetector

} // namespace orvane
