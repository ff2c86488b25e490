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

// Frontal faces through OpenCV's Haar cascades from opencv-data, each found by one and confirmed by
// another. Loaded cascades are kept for later detections on any thread (EnginePool) until
// releaseCascades(). Safe from any thread.
namespace FaceDetector {

// None when the cascade cannot be loaded or detection fails.
std::optional<std::vector<FoundFace>> detect(const QImage& image);

// Ends the cascades no detection uses now.
void releaseCascades();

} // namespace FaceDetector

} // namespace orvane
