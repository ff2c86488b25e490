#include "OrvaneSystem/Vision/TextRecognizer.h"

#include "OrvaneSystem/Vision/EnginePool.h"
#include "OrvaneSystem/Vision/GreyImage.h"
#include "OrvaneSystem/Vision/PageBands.h"

#include <dlfcn.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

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

// The lines of one band of the page, with their boxes on the whole page.
std::vector<RecognizedLine> readBand(tesseract::TessBaseAPI& api, const QImage& page, PageBands::Band band) {
    readOnCallingThreadOnly();
    api.SetImage(page.constScanLine(band.top), page.width(), band.height, 1, int(page.bytesPerLine()));
    int dpi = int(std::lround(page.dotsPerMeterX() * 0.0254));
    api.SetSourceResolution(dpi >= 70 ? dpi : 96);
    if (api.Recognize(nullptr) != 0) {
        api.Clear();
        throw TextRecognitionError("the text engine could not read the image");
    }
    std::vector<RecognizedLine> lines;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    const auto box = [&](tesseract::PageIteratorLevel level) -> std::optional<PixelBox> {
        int left = 0, top = 0, right = 0, bottom = 0;
        if (!it->BoundingBox(level, &left, &top, &right, &bottom)) return std::nullopt;
        return PixelBox{double(left), double(band.top + top), double(right - left), double(bottom - top)};
    };
    // Word by word, a line at the first word of each: the words tell where its characters lie.
    bool inLine = false;
    if (it) {
        do {
            if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
                std::unique_ptr<char[]> raw(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
                std::string text = trimmedRecognizedText(raw.get());
                const auto lineBox = box(tesseract::RIL_TEXTLINE);
                inLine = !text.empty() && lineBox;
                if (inLine) lines.push_back({std::move(text), *lineBox});
            }
            std::unique_ptr<char[]> word(it->GetUTF8Text(tesseract::RIL_WORD));
            if (!inLine || trimmedRecognizedText(word.get()).empty()) continue;
            if (const auto wordBox = box(tesseract::RIL_WORD)) lines.back().words.push_back(*wordBox);
        } while (it->Next(tesseract::RIL_WORD));
    }
    api.Clear();
    return lines;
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

std::vector<RecognizedLine> TextRecognizer::recognize(const QImage& image, const std::vector<std::string>& languages,
                                                      int engineLimit) {
    if (image.isNull()) throw TextRecognitionError("no image to read");
    std::string models = engineLanguages(languages);
    // With no language chosen the engine reads with its base model, as the recognizer's default.
    if (models.empty()) models = "eng";

    const QImage page = GreyImage::darkTextOnLight(GreyImage::onWhite(image));
    const std::vector<PageBands::Band> bands = PageBands::halves(page);
    Engines::Lease engine = Engines::shared().lease(models, [&models] { return newEngine(models); });
    // The lower half goes to a second engine on another core only when one is free or may be made;
    // while other pages keep the engines busy, the cores are in use already.
    std::optional<Engines::Lease> spare =
        bands.size() > 1 ? Engines::shared().tryLease(models, [&models] { return newEngine(models); }, engineLimit)
                         : std::nullopt;
    if (!spare) return readBand(*engine, page, PageBands::Band{0, page.height()});
    auto lower = std::async(std::launch::async, [&page, band = bands.back(), second = std::move(*spare)] {
        return readBand(*second, page, band);
    });
    std::vector<RecognizedLine> lines = readBand(*engine, page, bands.front());
    for (auto& line : lower.get()) lines.push_back(std::move(line));
    return lines;
}

void TextRecognizer::releaseEngines() {
    // The dictionaries the engine library keeps for later engines go once no engine uses them.
    if (Engines::shared().release()) tesseract::TessBaseAPI::ClearPersistentCache();
}

int TextRecognizer::engineCount() { return Engines::shared().count(); }

} // namespace orvane
