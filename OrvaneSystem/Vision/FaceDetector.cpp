#include "OrvaneSystem/Vision/FaceDetector.h"

#include "OrvaneSystem/Vision/EnginePool.h"
#include "OrvaneSystem/Vision/GreyImage.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

namespace {

constexpr int minimumNeighbours = 5; // fewer lets window corners and icons pass as faces
// A cascade keeps the integral images of every scale it searched, some 35 MiB for a screenshot
// labelled at 1024 pixels. Looking for faces is a small part of an analysis, so with several pages
// in flight one cascade keeps up, and the pages wait for one instead of holding that much each.
constexpr int cascadesAtOnce = 1;

std::filesystem::path cascadeFile() {
    if (const char* file = std::getenv("ORVANE_FACE_CASCADE"); file && *file) return file;
    return "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml";
}

// A cascade serves one detection at a time and parsing its file is slow, so cascades are kept
// between images and leased by whichever thread detects next.
using Cascades = EnginePool<cv::CascadeClassifier>;

// None when the cascade file cannot be loaded.
std::optional<Cascades::Lease> leaseCascade() {
    const std::string file = cascadeFile().string();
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

} // namespace

std::optional<std::vector<FoundFace>> FaceDetector::detect(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    std::optional<Cascades::Lease> cascade = leaseCascade();
    if (!cascade) return std::nullopt;
    std::optional<std::vector<FoundFace>> faces;
    try {
        const QImage gray = GreyImage::onWhite(image);
        cv::Mat mat(gray.height(), gray.width(), CV_8UC1, const_cast<uchar*>(gray.constBits()),
                    size_t(gray.bytesPerLine()));
        cv::Mat equalized;
        cv::equalizeHist(mat, equalized);
        std::vector<cv::Rect> rects;
        std::vector<int> neighbours;
        (*cascade)->detectMultiScale(equalized, rects, neighbours, 1.1, minimumNeighbours, 0, cv::Size(24, 24));
        faces.emplace();
        for (std::size_t i = 0; i < rects.size(); ++i)
            faces->push_back({PixelBox{double(rects[i].x), double(rects[i].y), double(rects[i].width),
                                       double(rects[i].height)},
                              i < neighbours.size() ? neighbours[i] : minimumNeighbours});
    } catch (const std::exception&) {
        faces.reset();
    }
    return faces;
}

void FaceDetector::releaseCascades() { Cascades::shared().release(); }

} // namespace orvane
