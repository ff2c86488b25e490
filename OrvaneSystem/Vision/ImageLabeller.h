#pragma once
#include "OrvaneSystem/Vision/FaceDetector.h"

#include <QImage>

#include <string>
#include <vector>

namespace orvane {

struct ImageLabel {
    std::string identifier;
    double confidence = 0; // 0 to 1
};

// No image classifier ships with the system, so the labeller names only what another finding
// proves: "people" when faces are seen, as sure as the face detector was. It never guesses a
// label from colours or layout.
namespace ImageLabeller {

// Labels of an image; empty when nothing can be justified or detection fails.
std::vector<ImageLabel> labels(const QImage& image);

// "people" for the faces found, its confidence rising with the detector's evidence for the
// best face: n agreeing detections give n / (n + 12), so a face that barely passed the
// detector stays near the acceptance threshold and a clear one is well above it.
std::vector<ImageLabel> labels(const std::vector<FoundFace>& faces);

} // namespace ImageLabeller

} // namespace orvane
