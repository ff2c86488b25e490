#include "OrvaneSystem/Vision/FaceDetector.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace orvane {

namespace {

constexpr int minimumNeighbours = 5; // fewer lets window corners and icons pass as faces

std::filesystem::path cascadeFile() {
    if (const char* file = std::getenv("ORVANE_FACE_CASCADE"); file && *file) return file;
    return "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml";
}

using Cascade = std::unique_ptr<cv::CascadeClassifier>;

// A cascade may serve one detection at a time; parsing its file is slow, so cascades are
// loaded once for each detection running at the same time and then handed round.
class CascadePool {
public:
    Cascade take() {
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                Cascade cascade = std::move(idle_.back());
                idle_.pop_back();
                return cascade;
            }
        }
        auto cascade = std::make_unique<cv::CascadeClassifier>();
        if (!cascade->load(cascadeFile().string()) || cascade->empty()) return nullptr;
        return cascade;
    }
    void give(Cascade cascade) {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(cascade));
    }

private:
    std::mutex mutex_;
    std::vector<Cascade> idle_;
};

CascadePool& pool() {
    static CascadePool shared;
    return shared;
}

} // namespace

std::optional<std::vector<FoundFace>> FaceDetector::detect(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    Cascade cascade = pool().take();
    if (!cascade) return std::nullopt;
    std::optional<std::vector<FoundFace>> faces;
    try {
        QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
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
    pool().give(std::move(cascade));
    return faces;
}

} // namespace orvane
