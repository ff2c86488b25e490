#include "OrvaneSystem/Vision/FaceDetector.h"

#include "OrvaneSystem/Vision/EnginePool.h"
#include "OrvaneSystem/Vision/GreyImage.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

namespace {

constexpr int minimumNeighbours = 5; // fewer lets window corners and icons pass as faces
// Sand, gravel and grain make the frontal cascade agree on a patch now and then; a second cascade,
// trained apart, seldom agrees on the same patch, while on a face both fire. The second one looks
// only around what the first found, at about its size.
constexpr int confirmingNeighbours = 3;
// The smallest face looked for, in pixels and as a share of the picture's shorter side: texture
// passes for tiny faces far more often than for large ones.
constexpr int smallestFace = 24;
constexpr int shorterSidesPerFace = 64;
// A cascade keeps the integral images of every scale it searched, some 35 MiB for a screenshot
// labelled at 1024 pixels. Looking for faces is a small part of an analysis, so with several pages
// in flight one cascade keeps up, and the pages wait for one instead of holding that much each.
constexpr int cascadesAtOnce = 1;

std::filesystem::path cascadeFile() {
    if (const char* file = std::getenv("ORVANE_FACE_CASCADE"); file && *file) return file;
    return "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml";
}

std::filesystem::path confirmingCascadeFile() {
    return "/usr/share/opencv4/haarcascades/haarcascade_frontalface_alt2.xml";
}

// A cascade serves one detection at a time and parsing its file is slow, so cascades are kept
// between images and leased by whichever thread detects next.
using Cascades = EnginePool<cv::CascadeClassifier>;

// None when the cascade file cannot be loaded.
std::optional<Cascades::Lease> leaseCascade(const std::filesystem::path& path) {
    const std::string file = path.string();
    Cascades::Lease cascade = Cascades::shared().lease(
        file,
        [&file] {
            auto loaded = std::make_unique<cv::CascadeClassifier>();
            loaded->load(file);
            return loaded;
        },
        cascadesAtOnce);
    if (cascade->empty()) return std::nullopt;
    return cascade;
}

bool confirmed(cv::CascadeClassifier& confirming, const cv::Mat& picture, const cv::Rect& face) {
    const cv::Rect around =
        cv::Rect(face.x - face.width / 4, face.y - face.height / 4, face.width * 3 / 2, face.height * 3 / 2) &
        cv::Rect(0, 0, picture.cols, picture.rows);
    std::vector<cv::Rect> found;
    confirming.detectMultiScale(picture(around), found, 1.1, confirmingNeighbours, 0,
                                cv::Size(face.width * 2 / 3, face.height * 2 / 3),
                                cv::Size(face.width * 3 / 2, face.height * 3 / 2));
    return !found.empty();
}

} // namespace

std::optional<std::vector<FoundFace>> FaceDetector::detect(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    std::optional<Cascades::Lease> cascade = leaseCascade(cascadeFile());
    if (!cascade) return std::nullopt;
    std::optional<std::vector<FoundFace>> faces;
    try {
        const QImage gray = GreyImage::onWhite(image);
        cv::Mat mat(gray.height(), gray.width(), CV_8UC1, const_cast<uchar*>(gray.constBits()),
                    size_t(gray.bytesPerLine()));
        cv::Mat equalized;
        cv::equalizeHist(mat, equalized);
        const int smallest = std::max(smallestFace, std::min(gray.width(), gray.height()) / shorterSidesPerFace);
        std::vector<cv::Rect> rects;
        std::vector<int> neighbours;
        (*cascade)->detectMultiScale(equalized, rects, neighbours, 1.1, minimumNeighbours, 0,
                                     cv::Size(smallest, smallest));
        faces.emplace();
        if (rects.empty()) return faces;
        // One cascade leased at a time, so threads waiting for cascades never hold one another's.
        // The second is leased only once the first found something: most pictures have no face.
        cascade.reset();
        std::optional<Cascades::Lease> confirming = leaseCascade(confirmingCascadeFile());
        if (!confirming) return std::nullopt;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (!confirmed(**confirming, equalized, rects[i])) continue;
            faces->push_back({PixelBox{double(rects[i].x), double(rects[i].y), double(rects[i].width),
                                       double(rects[i].height)},
                              i < neighbours.size() ? neighbours[i] : minimumNeighbours});
        }
    } catch (const std::exception&) {
        faces.reset();
    }
    return faces;
}

void FaceDetector::releaseCascades() { Cascades::shared().release(); }

} // namespace orvane
