/*
 * Finds codes in a picture through two independent engines, ZXing for every symbology and OpenCV
 * for QR codes. Both paths first turn the picture into grey on white, hand the engine a view of
 * those pixels without copying, drop results with no text and reduce the corner points to an
 * upright box.
 */
#include "OrvaneSystem/Vision/CodeDetector.h"

#include "OrvaneSystem/Vision/GreyImage.h"

// Must be defined before the include: it makes result.text() a UTF-8 std::string, as the payload
// needs.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>
#undef ZX_USE_UTF8

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <exception>

namespace orvane {

namespace {

// Needs at least one point, since the first seeds the extremes. Corners from x 10 to 19 give a
// width of 10.
template <class Points> PixelBox boundingBox(const Points& points) {
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const auto& p : points) {
        minX = std::min<double>(minX, p.x);
        maxX = std::max<double>(maxX, p.x);
        minY = std::min<double>(minY, p.y);
        maxY = std::max<double>(maxY, p.y);
    }
    // Corner points sit on pixel centres' edges; the last row and column belong to the code.
    return PixelBox{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

} // namespace

std::optional<std::vector<FoundCode>> CodeDetector::detect(const QImage& image) {
    try {
        const QImage grey = GreyImage::onWhite(image);
        // The view borrows the pixels, so the grey image must outlive the read. The stride is
        // passed because QImage pads rows to four bytes: 10 grey pixels take 12.
        ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              int(grey.bytesPerLine()));
        ZXing::DecodeHints hints;
        hints.setTryHarder(true).setTryRotate(true);
        std::vector<FoundCode> codes;
        for (const auto& result : ZXing::ReadBarcodes(view, hints)) {
            if (!result.isValid() || result.contentType() == ZXing::ContentType::Binary) continue;
            std::string payload = result.text();
            if (payload.empty()) continue;
            codes.push_back({payload, ZXing::ToString(result.format()), boundingBox(result.position())});
        }
        return codes;
    } catch (const std::exception&) {
        // None means failure; an empty list means that no text code was found.
        return std::nullopt;
    }
}

std::vector<FoundCode> CodeDetector::detectQRCodes(const QImage& image) {
    try {
        const QImage gray = GreyImage::onWhite(image);
        cv::Mat mat(gray.height(), gray.width(), CV_8UC1, const_cast<uchar*>(gray.constBits()),
                    size_t(gray.bytesPerLine()));
        cv::QRCodeDetector detector;
        std::vector<std::string> payloads;
        std::vector<cv::Point2f> corners;
        std::vector<FoundCode> codes;
        if (!detector.detectAndDecodeMulti(mat, payloads, corners)) return codes;
        // Corners come as one flat list, four to a code: payload 1 owns corners 4 to 7. The loop
        // ends early if the corners run short.
        for (std::size_t i = 0; i < payloads.size() && (i + 1) * 4 <= corners.size(); ++i) {
            if (payloads[i].empty()) continue;
            std::vector<cv::Point2f> quad(corners.begin() + long(i * 4), corners.begin() + long(i * 4 + 4));
            codes.push_back({payloads[i], "QRCode", boundingBox(quad)});
        }
        return codes;
    } catch (const std::exception&) {
        // Here a failure looks the same as finding no code.
        return {};
    }
}

} // namespace orvane
