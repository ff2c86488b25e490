/*
 * Yields at most one label: a large image is shrunk, the face detector runs on it, and the
 * strongest face alone sets the confidence.
 */
#include "OrvaneSystem/Vision/ImageLabeller.h"

#include "OrvaneSystem/Imaging/ImageDecoding.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// A face worth a label is large enough to find on a smaller copy, which is much cheaper.
constexpr int labellingPixelSize = 1024;

} // namespace

std::vector<ImageLabel> ImageLabeller::labels(const std::vector<FoundFace>& faces) {
    int best = 0;
    for (const auto& face : faces) best = std::max(best, face.neighbours);
    // An empty list ends here too, as best stays 0.
    if (best <= 0) return {};
    // 12 neighbours give 0.5 and 36 give 0.75.
    return {ImageLabel{"people", double(best) / double(best + 12)}};
}

std::vector<ImageLabel> ImageLabeller::labels(const QImage& image) {
    if (image.isNull()) return {};
    double scale = fittingScale(image.size(), labellingPixelSize);
    // Rounding could take the short side of a long, thin image to 0, hence the minimum of 1.
    QImage small = scale < 1.0 ? image.scaled(std::max(1, int(std::lround(image.width() * scale))),
                                              std::max(1, int(std::lround(image.height() * scale))),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               : image;
    auto faces = FaceDetector::detect(small);
    if (!faces) return {};
    return labels(*faces);
}

} // namespace orvane
