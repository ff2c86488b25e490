#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include "OrvaneCore/Analysis/ContentTagger.h"
#include "OrvaneCore/Analysis/TableReconstructor.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/RawEnum.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Vision/CodeDetector.h"
#include "OrvaneSystem/Vision/FaceDetector.h"
#include "OrvaneSystem/Vision/GreyImage.h"
#include "OrvaneSystem/Vision/ImageLabeller.h"
#include "OrvaneSystem/Vision/TextRecognizer.h"

#include <QPainter>
#include <QThreadPool>

#include <array>
#include <atomic>
#include <cmath>
#include <future>

#include <malloc.h>

namespace orvane {

namespace {

constexpr std::array<const char*, 2> preferredLanguages{"vi-VN", "en-US"};
constexpr int faceMaxPixelSize = 2048;
constexpr double labelThreshold = 0.3;
constexpr double maskGrowth = 0.03;
constexpr double sameRowDistance = 0.01;
// The engine reads a screen's small print best at this height of line, in pixels; a terminal's
// ten-point text is some fourteen.
constexpr double readableLineHeight = 40;
constexpr double smallestEnlargement = 1.3;
constexpr double tableEnlargement = 2;
// What the allocator maps apart rather than taking from its heap.
constexpr int largeBlock = 256 * 1024;
// Set by readOnFewThreads: the face search's cascade goes with each page.
std::atomic<bool> faceSearchGoesWithItsPage = true;

std::string errorText(VisionAnalyzerErrorKind kind) {
    switch (kind) {
    case VisionAnalyzerErrorKind::fileReadCorruptFile: return "The file could not be read as an image.";
    case VisionAnalyzerErrorKind::textRecognitionFailed: return "The text in the image could not be recognised.";
    }
    return {};
}

// Line a goes before line b: a higher row first; on the same row, the one further left.
bool readsBefore(const TextLine& a, const TextLine& b) {
    double ay = a.box.midY(), by = b.box.midY();
    if (std::fabs(ay - by) > sameRowDistance) return ay > by;
    return a.box.minX() < b.box.minX();
}

// Painted white so the payload of a code is not read again as text.
QImage maskedCopy(const QImage& image, const std::vector<DetectedCode>& codes) {
    QImage masked = image.copy();
    if (masked.isNull()) return image;
    QPainter painter(&masked);
    for (const auto& code : codes) {
        PixelBox area = VisionAnalyzer::maskArea(code.box, image.width(), image.height());
        painter.fillRect(QRectF(area.x, area.y, area.width, area.height), Qt::white);
    }
    painter.end();
    return masked;
}

std::vector<DetectedCode> detectCodes(const QImage& image) {
    auto found = CodeDetector::detect(image);
    std::vector<FoundCode> codes = found ? *found : CodeDetector::detectQRCodes(image);
    std::vector<DetectedCode> detected;
    for (auto& code : codes)
        detected.push_back({std::move(code.payload), std::move(code.symbology),
                            normalizedBox(code.box, image.width(), image.height())});
    return detected;
}

std::vector<TextLine> textLines(std::vector<RecognizedLine> recognized, int width, int height) {
    std::vector<TextLine> lines;
    for (auto& line : recognized) {
        std::vector<Rect> words;
        for (const PixelBox& word : line.words) words.push_back(normalizedBox(word, width, height));
        lines.push_back({std::move(line.text), normalizedBox(line.box, width, height), std::move(words)});
    }
    VisionAnalyzer::sortIntoReadingOrder(lines);
    return lines;
}

// How much larger code or a table of a screen is read again so that its small print reads right:
// none when its lines are large enough already.
std::optional<double> enlargementFor(const std::vector<RecognizedLine>& recognized) {
    std::vector<double> heights;
    for (const auto& line : recognized)
        if (line.box.height > 0) heights.push_back(line.box.height);
    if (heights.empty()) return std::nullopt;
    std::nth_element(heights.begin(), heights.begin() + long(heights.size() / 2), heights.end());
    const double scale = readableLineHeight / heights[heights.size() / 2];
    if (scale < smallestEnlargement) return std::nullopt;
    return std::min(scale, 4.0);
}

std::size_t filledCells(const std::optional<TextTable>& table) {
    std::size_t filled = 0;
    if (table)
        for (const auto& row : table->rows())
            filled += std::size_t(std::count_if(row.begin(), row.end(), [](const std::string& cell) { return !cell.empty(); }));
    return filled;
}

} // namespace

VisionAnalyzerError::VisionAnalyzerError(VisionAnalyzerErrorKind kind, const std::string& detail)
    : std::runtime_error(detail.empty() ? errorText(kind) : errorText(kind) + " (" + detail + ")"), kind_(kind) {}

std::vector<std::string> VisionAnalyzer::recognitionLanguages(const std::optional<std::vector<std::string>>& supported) {
    std::vector<std::string> available = supported.value_or(std::vector<std::string>{"en-US"});
    std::vector<std::string> chosen;
    for (const char* language : preferredLanguages)
        if (std::find(available.begin(), available.end(), language) != available.end()) chosen.emplace_back(language);
    return chosen;
}

void VisionAnalyzer::sortIntoReadingOrder(std::vector<TextLine>& lines) {
    // The rule is not a strict weak order (rows within 0.01 of each other chain), which a
    // library sort may not be given; an insertion sort only ever compares neighbours and stays
    // stable and in bounds whatever the boxes are.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        TextLine line = std::move(lines[i]);
        std::size_t j = i;
        while (j > 0 && readsBefore(line, lines[j - 1])) {
            lines[j] = std::move(lines[j - 1]);
            --j;
        }
        lines[j] = std::move(line);
    }
}

std::set<std::string> VisionAnalyzer::acceptedLabels(const std::vector<ImageLabel>& labels) {
    std::set<std::string> accepted;
    for (const auto& label : labels)
        if (label.confidence > labelThreshold) accepted.insert(label.identifier);
    return accepted;
}

PixelBox VisionAnalyzer::maskArea(const Rect& codeBox, int imageWidth, int imageHeight) {
    PixelBox box = pixelBox(codeBox, imageWidth, imageHeight);
    double dx = box.width * maskGrowth, dy = box.height * maskGrowth;
    return PixelBox{box.x - dx, box.y - dy, box.width + 2 * dx, box.height + 2 * dy};
}

LanternAnalysis VisionAnalyzer::analyze(const std::filesystem::path& file, LanternID lanternID) const {
    std::string problem;
    auto loaded = decodeScaledImage(file, maxPixelSize, &problem);
    if (!loaded) throw VisionAnalyzerError(VisionAnalyzerErrorKind::fileReadCorruptFile, problem);
    // Codes, faces and text read brightness alone: one grey copy serves them all.
    const QImage image = GreyImage::onWhite(*loaded);
    loaded.reset();

    std::vector<std::string> languages = recognitionLanguages(TextRecognizer::supportedLanguages());
    // Labelling needs nothing of the text pass, so it runs beside it, on a second core.
    auto labelling = std::async(std::launch::async, [image] {
        std::vector<ImageLabel> labels = ImageLabeller::labels(image);
        // The cascade keeps the integral images of every scale it searched, some 40 MiB, which
        // would stay through the text's reading, where the page peaks; parsing it again for the
        // next page takes some 30 ms of this thread.
        if (faceSearchGoesWithItsPage) FaceDetector::releaseCascades();
        return labels;
    });
    std::vector<DetectedCode> codes = detectCodes(image);

    std::vector<RecognizedLine> recognized;
    try {
        recognized = TextRecognizer::recognize(codes.empty() ? image : maskedCopy(image, codes), languages,
                                                textEngines);
    } catch (const TextRecognitionError&) {
        // The labelling still running is waited for as its future goes.
        throw VisionAnalyzerError(VisionAnalyzerErrorKind::textRecognitionFailed);
    }
    std::vector<TextLine> lines = textLines(recognized, image.width(), image.height());

    // Code and tables are copied character for character: their page is read again, larger, with
    // the columns of a fixed-pitch font kept.
    const bool code = ContentTagger::looksLikeCode(lines);
    const std::optional<TextTable> table = code ? std::nullopt : TableReconstructor::reconstruct(lines);
    if (code || table)
        if (const auto scale = enlargementFor(recognized)) try {
                // A table's layout the engine finds less well the larger it is read: its rows
                // may come apart into short pieces, and a reading that loses cells is not kept.
                const double enlargement = code ? *scale : std::min(*scale, tableEnlargement);
                std::vector<TextLine> again =
                    textLines(TextRecognizer::recognizeFixedPitch(codes.empty() ? image : maskedCopy(image, codes),
                                                                  languages, enlargement, textEngines),
                              image.width(), image.height());
                if (code || filledCells(TableReconstructor::reconstruct(again)) >= filledCells(table))
                    lines = std::move(again);
            } catch (const TextRecognitionError&) {
                // The first reading stands.
            }

    std::set<std::string> labels = acceptedLabels(labelling.get());
    std::set<ContentTag> tags = ContentTagger::tags(lines, labels);
    return LanternAnalysis{lanternID, std::move(lines), std::move(codes), std::move(tags), SystemClock().now()};
}

std::vector<Rect> VisionAnalyzer::faceRects(const std::filesystem::path& file) const {
    auto image = decodeScaledImage(file, faceMaxPixelSize);
    if (!image) return {};
    auto faces = FaceDetector::detect(*image);
    if (!faces) return {};
    std::vector<Rect> rects;
    for (const auto& face : *faces) rects.push_back(normalizedBox(face.box, image->width(), image->height()));
    return rects;
}

void VisionAnalyzer::readOnFewThreads() {
    faceSearchGoesWithItsPage = true;
    ::mallopt(M_ARENA_MAX, 2);
    // A decoded picture, its grey copies and the engines' page images are megabytes each: mapped
    // apart, each goes back to the system when freed. Otherwise the allocator raises this bound
    // after the first one it frees, and later ones land in the heap among small blocks that stay,
    // so that the heap keeps a page's worth of holes after it.
    ::mallopt(M_MMAP_THRESHOLD, largeBlock);
    // Scaling and converting a large picture would share it among the pooled threads.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void VisionAnalyzer::releaseEngines() {
    TextRecognizer::releaseEngines();
    FaceDetector::releaseCascades();
    // The models are tens of MiB in many small blocks: what was freed goes back to the system
    // instead of staying with the allocator.
    ::malloc_trim(0);
}

} // namespace orvane
