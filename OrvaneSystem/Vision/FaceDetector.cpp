#include "OrvaneSystem/Vision/FaceDetector.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>

namespace orvane {

namespace {

constexpr int minimumNeighbours = 5; // fewer lets window corners and icons pass as faces

std::filesystem::path cascadeFile() {
    if (const char* file = std::getenv("ORVANE_FACE_CASCADE"); file && *file) return file;
    return "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml";
}

cv::CascadeClassifier* cascade() {
    thread_local std::unique_ptr<cv::CascadeClassifier> loaded;
    thread_local bool tried = false;
    if (!tried) {
        tried = true;
        auto classifier = std::make_unique<cv::CascadeClassifier>();
        if (classifier->load(cascadeFile().string()) && !classifier->empty()) loaded = std::move(classifier);
    }
    return loaded.get();
}

} // namespace

std::optional<std::vector<FoundFace>> FaceDetector::detect(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    cv::CascadeClassifier* classifier = cascade();
    if (!classifier) return std::nullopt;
    try {
        QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
        cv::Mat mat(gray.height(), gray.width(), CV_8UC1, const_cast<uchar*>(gray.constBits()),
                    size_t(gray.bytesPerLine()));
        cv::Mat equalized;
        cv::equalizeHist(mat, equalized);
        std::vector<cv::Rect> rects;
        std::vector<int> neighbours;
        classifier->detectMultiScale(equalized, rects, neighbours, 1.1, minimumNeighbours, 0, cv::Size(24, 24));
        std::vector<FoundFace> faces;
        for (std::size_t i = 0; i < rects.size(); ++i)
            faces.push_back({PixelBox{double(rects[i].x), double(rects[i].y), double(rects[i].width),
                                      double(rects[i].height)},
                             i < neighbours.size() ? neighbours[i] : minimumNeighbours});
        return faces;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace orvane
