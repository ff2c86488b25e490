#include "OrvaneSystem/Vision/FaceDetector.h"

#include "OrvaneSystem/Vision/GreyImage.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include <malloc.h>

namespace orvane {

namespace {

constexpr int minimumNeighbours = 5; // fewer lets window corners and icons pass as faces

std::filesystem::path cascadeFile() {
    if (const char* file = std::getenv("ORVANE_FACE_CASCADE"); file && *file) return file;
    return "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml";
}

// A cascade serves one detection at a time and parsing its file is slow, so each thread keeps
// the one it loaded. It ends with its thread: it holds buffers the size of the last image, which
// go back to the system then.
struct ThreadCascade {
    std::unique_ptr<cv::CascadeClassifier> cascade;
    ~ThreadCascade() {
        if (!cascade) return;
        cascade.reset();
        ::malloc_trim(0);
    }
};

cv::CascadeClassifier* threadCascade() {
    thread_local ThreadCascade kept;
    if (!kept.cascade) {
        auto cascade = std::make_unique<cv::CascadeClassifier>();
        if (cascade->load(cascadeFile().string()) && !cascade->empty()) kept.cascade = std::move(cascade);
    }
    return kept.cascade.get();
}

} // namespace

std::optional<std::vector<FoundFace>> FaceDetector::detect(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    cv::CascadeClassifier* cascade = threadCascade();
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
        cascade->detectMultiScale(equalized, rects, neighbours, 1.1, minimumNeighbours, 0, cv::Size(24, 24));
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

} // namespace orvane
