#include "OrvaneSystem/Vision/TextRecognizer.h"

#include "OrvaneSystem/Vision/EnginePool.h"
#include "OrvaneSystem/Vision/FixedPitchGrid.h"
#include "OrvaneSystem/Vision/GreyImage.h"
#include "OrvaneSystem/Vision/PageBands.h"
#include "OrvaneSystem/Vision/UnreadInk.h"

#include <dlfcn.h>
#include <opencv2/imgproc.hpp>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <chrono>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <utility>

namespace orvane {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> modelNames{{
    {"en-US", "eng"},
    {"vi-VN", "vie"},
}};

std::filesystem::path modelFolder() {
    if (const char* prefix = std::getenv("TESSDATA_PREFIX"); prefix && *prefix) return prefix;
    return "/usr/share/tesseract-ocr/5/tessdata";
}

// "vie+eng" for {"vi-VN", "en-US"}: the engine weighs the first language most.
std::string engineLanguages(const std::vector<std::string>& languages) {
    std::string joined;
    for (const auto& language : languages)
        for (const auto& [tag, model] : modelNames)
            if (language == tag) {
                if (!joined.empty()) joined += '+';
                joined += model;
            }
    return joined;
}

using Engines = EnginePool<tesseract::TessBaseAPI>;

constexpr float unreadAreaConfidence = 60;
// What the areas left unread may cost in all. A table the layout pass skipped reads again in tens
// of milliseconds; a photo's grain passes for glyphs and, read as one block, kept the engine busy
// for minutes on one 12-megapixel picture.
constexpr std::chrono::milliseconds unreadAreasBudget{2500};

// The engine would parallelise each line with OpenMP. Its teams spin while they wait, stall when the
// cores are busy, and sizing them to the idle cores asks the kernel for the load on every line;
// pages in flight on their own engines use the cores better. With no active parallel level, every
// team is the calling thread alone. The setting belongs to the calling thread. The runtime comes
// with the engine's library and is looked up there, so nothing else in the application loads it.
void readOnCallingThreadOnly() {
    using SetMaxActiveLevels = void (*)(int);
    static const auto set = reinterpret_cast<SetMaxActiveLevels>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
    if (set) set(0);
}

std::unique_ptr<tesseract::TessBaseAPI> newEngine(const std::string& languages) {
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    if (api->Init(modelFolder().c_str(), languages.c_str(), tesseract::OEM_DEFAULT) != 0)
        throw TextRecognitionError("the text engine could not load the models " + languages);
    api->SetPageSegMode(tesseract::PSM_AUTO);
    // The page comes with its dark areas already turned over (GreyImage::darkTextOnLight), so
    // reading each doubtful line a second time inverted finds nothing new and costs time.
    api->SetVariable("tessedit_do_invert", "0");
    return api;
}

std::string trimmedRecognizedText(const char* text) {
    std::string s = text ? text : "";
    auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The lines the engine read last, with their boxes on the whole page (`top` is where the image it
// was given starts). A line whose words the engine is on average less sure of than `leastConfidence`
// is left out.
std::vector<RecognizedLine> readLines(tesseract::TessBaseAPI& api, int top, float leastConfidence = 0) {
    std::vector<RecognizedLine> lines;
    std::vector<float> confidences;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    const auto box = [&](tesseract::PageIteratorLevel level) -> std::optional<PixelBox> {
        int left = 0, boxTop = 0, right = 0, bottom = 0;
        if (!it->BoundingBox(level, &left, &boxTop, &right, &bottom)) return std::nullopt;
        return PixelBox{double(left), double(top + boxTop), double(right - left), double(bottom - boxTop)};
    };
    const auto confident = [&] {
        if (lines.empty() || leastConfidence <= 0) return true;
        float sum = 0;
        for (float c : confidences) sum += c;
        return !confidences.empty() && sum / float(confidences.size()) >= leastConfidence;
    };
    // Character by character, a word at the first character of each and a line at the first word
    // of each: the words tell where the line's characters lie, the characters where each stands.
    bool inLine = false, inWord = false;
    if (it) {
        do {
            if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
                if (!confident()) lines.pop_back();
                confidences.clear();
                std::unique_ptr<char[]> raw(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
                std::string text = trimmedRecognizedText(raw.get());
                const auto lineBox = box(tesseract::RIL_TEXTLINE);
                inLine = !text.empty() && lineBox;
                if (inLine) {
                    lines.push_back({std::move(text), *lineBox});
                    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                    if (it->Baseline(tesseract::RIL_TEXTLINE, &x1, &y1, &x2, &y2))
                        lines.back().baseline = top + (y1 + y2) / 2.0;
                }
            }
            if (it->IsAtBeginningOf(tesseract::RIL_WORD)) {
                std::unique_ptr<char[]> word(it->GetUTF8Text(tesseract::RIL_WORD));
                inWord = inLine && !trimmedRecognizedText(word.get()).empty();
                if (!inWord) continue;
                confidences.push_back(it->Confidence(tesseract::RIL_WORD));
                const auto wordBox = box(tesseract::RIL_WORD);
                if (wordBox) lines.back().words.push_back(*wordBox);
                // Characters belong to the word whose box they follow; those of a word without one
                // to none.
                inWord = bool(wordBox);
            }
            if (!inWord) continue;
            std::unique_ptr<char[]> symbol(it->GetUTF8Text(tesseract::RIL_SYMBOL));
            std::string glyph = trimmedRecognizedText(symbol.get());
            if (const auto glyphBox = box(tesseract::RIL_SYMBOL); glyphBox && !glyph.empty())
                lines.back().glyphs.push_back({std::move(glyph), *glyphBox, lines.back().words.size() - 1});
        } while (it->Next(tesseract::RIL_SYMBOL));
    }
    if (!confident()) lines.pop_back();
    return lines;
}

void setPage(tesseract::TessBaseAPI& api, const QImage& page, PageBands::Band band) {
    readOnCallingThreadOnly();
    // The engine adapts its shapes to the pages it read before; an engine leased from the pool has
    // read others, and a screenshot would read one way or another by what came before it.
    api.ClearAdaptiveClassifier();
    api.SetImage(page.constScanLine(band.top), page.width(), band.height, 1, int(page.bytesPerLine()));
    int dpi = int(std::lround(page.dotsPerMeterX() * 0.0254));
    api.SetSourceResolution(dpi >= 70 ? dpi : 96);
}

// The lines of one band of the page, with their boxes on the whole page.
std::vector<RecognizedLine> readBand(tesseract::TessBaseAPI& api, const QImage& page, PageBands::Band band,
                                     tesseract::PageSegMode mode = tesseract::PSM_AUTO) {
    setPage(api, page, band);
    api.SetPageSegMode(mode);
    const int failed = api.Recognize(nullptr);
    api.SetPageSegMode(tesseract::PSM_AUTO);
    if (failed != 0) {
        api.Clear();
        throw TextRecognitionError("the text engine could not read the image");
    }
    std::vector<RecognizedLine> lines = readLines(api, band.top);
    api.Clear();
    return lines;
}

QRect pixelRect(const PixelBox& box) {
    return QRect(int(std::floor(box.x)), int(std::floor(box.y)), int(std::ceil(box.width)), int(std::ceil(box.height)));
}

std::size_t wordCount(const std::vector<RecognizedLine>& lines) {
    std::size_t count = 0;
    for (const auto& line : lines) count += std::max<std::size_t>(line.words.size(), 1);
    return count;
}

// The text the layout pass left unread, read again area by area as single blocks. An area takes in
// the lines already read across it, since a table reads best whole; its new reading replaces them
// when it holds at least as many words. Only lines the engine is fairly sure of are kept: a block
// read where there is no text gives low-confidence noise.
void readUnreadAreas(tesseract::TessBaseAPI& api, const QImage& page, std::vector<RecognizedLine>& lines) {
    std::vector<QRect> read;
    for (const auto& line : lines) {
        if (line.words.empty()) read.push_back(pixelRect(line.box));
        for (const auto& word : line.words) read.push_back(pixelRect(word));
    }
    const std::vector<QRect> areas = UnreadInk::areas(page, read);
    if (areas.empty()) return;
    setPage(api, page, PageBands::Band{0, page.height()});
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    const auto deadline = std::chrono::steady_clock::now() + unreadAreasBudget;
    for (QRect area : areas) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        std::vector<RecognizedLine> across;
        const auto crosses = [&](const RecognizedLine& line) { return pixelRect(line.box).intersects(area); };
        // Grown until no line read stands half in it, which the new reading would read again.
        for (QRect before; before != area;) {
            before = area;
            for (const auto& line : lines)
                if (crosses(line)) area |= pixelRect(line.box);
        }
        for (auto it = lines.begin(); it != lines.end();)
            if (crosses(*it)) across.push_back(std::move(*it)), it = lines.erase(it);
            else ++it;
        api.SetRectangle(area.x(), area.y(), area.width(), area.height());
        std::vector<RecognizedLine> again;
        // An area cut short by the budget keeps what the first pass read of it.
        tesseract::ETEXT_DESC monitor;
        monitor.set_deadline_msecs(int(left.count()));
        if (api.Recognize(&monitor) == 0 && !monitor.deadline_exceeded())
            again = readLines(api, 0, unreadAreaConfidence);
        std::vector<RecognizedLine>& kept = wordCount(again) >= wordCount(across) ? again : across;
        for (auto& line : kept) lines.push_back(std::move(line));
    }
    api.SetPageSegMode(tesseract::PSM_AUTO);
    api.Clear();
}

} // namespace

std::optional<std::vector<std::string>> TextRecognizer::supportedLanguages() {
    std::error_code error;
    if (!std::filesystem::is_directory(modelFolder(), error)) return std::nullopt;
    std::vector<std::string> supported;
    for (const auto& [tag, model] : modelNames)
        if (std::filesystem::is_regular_file(modelFolder() / (std::string(model) + ".traineddata"), error))
            supported.emplace_back(tag);
    return supported;
}

namespace {

std::vector<RecognizedLine> readPage(const QImage& page, const std::string& models, int engineLimit,
                                     tesseract::PageSegMode mode = tesseract::PSM_AUTO) {
    const std::vector<PageBands::Band> bands = PageBands::halves(page);
    // At the limit, a page waits for an engine to come back rather than making one more: each
    // engine holds its models and a page's work, and a process reading pages from several threads
    // would otherwise make an engine for each.
    Engines::Lease engine =
        Engines::shared().lease(models, [&models] { return newEngine(models); }, std::max(engineLimit, 1));
    // The lower half goes to a second engine on another core only when one is free or may be made;
    // while other pages keep the engines busy, the cores are in use already.
    std::optional<Engines::Lease> spare =
        bands.size() > 1 ? Engines::shared().tryLease(models, [&models] { return newEngine(models); }, engineLimit)
                         : std::nullopt;
    if (!spare) {
        // The same halves one after the other: a page reads the same whether or not an engine was
        // free for its lower half (a table cut by the halves' border reads otherwise than whole).
        std::vector<RecognizedLine> lines;
        for (const PageBands::Band& band : bands)
            for (auto& line : readBand(*engine, page, band, mode)) lines.push_back(std::move(line));
        readUnreadAreas(*engine, page, lines);
        return lines;
    }
    auto lower = std::async(std::launch::async, [&page, band = bands.back(), second = std::move(*spare), mode] {
        return readBand(*second, page, band, mode);
    });
    std::vector<RecognizedLine> lines = readBand(*engine, page, bands.front(), mode);
    for (auto& line : lower.get()) lines.push_back(std::move(line));
    readUnreadAreas(*engine, page, lines);
    return lines;
}

std::string modelsFor(const std::vector<std::string>& languages) {
    std::string models = engineLanguages(languages);
    // With no language chosen the engine reads with its base model, as the recognizer's default.
    return models.empty() ? "eng" : models;
}

PixelBox shrunk(const PixelBox& box, double scale) {
    return PixelBox{box.x / scale, box.y / scale, box.width / scale, box.height / scale};
}

} // namespace

std::vector<RecognizedLine> TextRecognizer::recognize(const QImage& image, const std::vector<std::string>& languages,
                                                      int engineLimit) {
    if (image.isNull()) throw TextRecognitionError("no image to read");
    return readPage(GreyImage::darkTextOnLight(GreyImage::onWhite(image)), modelsFor(languages), engineLimit);
}

std::vector<RecognizedLine> TextRecognizer::recognizeFixedPitch(const QImage& image,
                                                                const std::vector<std::string>& languages, double scale,
                                                                int engineLimit) {
    if (image.isNull()) throw TextRecognitionError("no image to read");
    scale = std::clamp(scale, 1.0, 4.0);
    QImage grey = GreyImage::onWhite(image);
    // An editor's cursor stands on a character of the code, in its own colours.
    GreyImage::turnCursorBlocks(grey);
    grey = GreyImage::darkTextOnLight(grey);
    QImage page(int(std::lround(grey.width() * scale)), int(std::lround(grey.height() * scale)), QImage::Format_Grayscale8);
    if (page.isNull()) throw TextRecognitionError("no room to enlarge the image");
    const cv::Mat from(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                       std::size_t(grey.bytesPerLine()));
    cv::Mat to(page.height(), page.width(), CV_8UC1, page.bits(), std::size_t(page.bytesPerLine()));
    cv::resize(from, to, to.size(), 0, 0, cv::INTER_CUBIC);
    page.setDotsPerMeterX(int(std::lround(std::max(grey.dotsPerMeterX(), 3780) * scale)));
    page.setDotsPerMeterY(int(std::lround(std::max(grey.dotsPerMeterY(), 3780) * scale)));

    // A terminal or an editor is one block of lines: the layout pass would part a table's columns,
    // and the spaced-out pieces of a line of code, into blocks of their own and lose some of them.
    std::vector<RecognizedLine> lines = readPage(page, modelsFor(languages), engineLimit, tesseract::PSM_SINGLE_BLOCK);
    if (const auto grid = FixedPitchGrid::find(lines)) FixedPitchGrid::place(page, *grid, lines);
    for (auto& line : lines) {
        line.box = shrunk(line.box, scale);
        for (auto& word : line.words) word = shrunk(word, scale);
        for (auto& glyph : line.glyphs) glyph.box = shrunk(glyph.box, scale);
        line.baseline /= scale;
    }
    return lines;
}

void TextRecognizer::releaseEngines() {
    // The dictionaries the engine library keeps for later engines go once no engine uses them.
    if (Engines::shared().release()) tesseract::TessBaseAPI::ClearPersistentCache();
}

int TextRecognizer::engineCount() { return Engines::shared().count(); }

int TextRecognizer::mostEngines() { return Engines::shared().most(); }

} // namespace orvane
