#include "OrvaneSystem/Vision/TextRecognizer.h"

#include "OrvaneSystem/Vision/GreyImage.h"

#include <dlfcn.h>
#include <malloc.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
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

struct Engine {
    std::unique_ptr<tesseract::TessBaseAPI> api;
    std::string languages;

    Engine() = default;
    Engine(std::unique_ptr<tesseract::TessBaseAPI> made, std::string madeFor)
        : api(std::move(made)), languages(std::move(madeFor)) {}
    Engine(Engine&&) = default;
    Engine& operator=(Engine&&) = default;
    // An engine ends with its thread. Its models are tens of MiB in many small blocks: the
    // dictionaries that the engine library keeps for later engines are dropped when no engine
    // uses them, and what was freed goes back to the system instead of staying with the allocator.
    ~Engine() {
        if (!api) return;
        api.reset();
        tesseract::TessBaseAPI::ClearPersistentCache();
        ::malloc_trim(0);
    }
};

tesseract::TessBaseAPI& engineFor(const std::string& languages) {
    thread_local Engine engine;
    // The engine parallelises with OpenMP, whose spinning threads stall when the cores are busy
    // (tens of seconds instead of one for a page under load); dynamic teams size themselves to
    // the idle cores instead. The runtime comes with the engine's library and is looked up
    // there, so nothing else in the application loads it.
    thread_local bool dynamicTeams = [] {
        using SetDynamic = void (*)(int);
        if (auto setDynamic = reinterpret_cast<SetDynamic>(dlsym(RTLD_DEFAULT, "omp_set_dynamic"))) setDynamic(1);
        return true;
    }();
    (void)dynamicTeams;
    if (engine.api && engine.languages == languages) return *engine.api;
    engine.api.reset();
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    if (api->Init(modelFolder().c_str(), languages.c_str(), tesseract::OEM_DEFAULT) != 0)
        throw TextRecognitionError("the text engine could not load the models " + languages);
    api->SetPageSegMode(tesseract::PSM_AUTO);
    engine = Engine{std::move(api), languages};
    return *engine.api;
}

std::string trimmed(const char* text) {
    std::string s = text ? text : "";
    auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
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

std::vector<RecognizedLine> TextRecognizer::recognize(const QImage& image, const std::vector<std::string>& languages) {
    if (image.isNull()) throw TextRecognitionError("no image to read");
    std::string models = engineLanguages(languages);
    // With no language chosen the engine reads with its base model, as the recognizer's default.
    tesseract::TessBaseAPI& api = engineFor(models.empty() ? "eng" : models);

    const QImage page = GreyImage::darkTextOnLight(GreyImage::onWhite(image));
    api.SetImage(page.constBits(), page.width(), page.height(), 1, int(page.bytesPerLine()));
    int dpi = int(std::lround(page.dotsPerMeterX() * 0.0254));
    api.SetSourceResolution(dpi >= 70 ? dpi : 96);
    if (api.Recognize(nullptr) != 0) {
        api.Clear();
        throw TextRecognitionError("the text engine could not read the image");
    }

    std::vector<RecognizedLine> lines;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (it) {
        do {
            std::unique_ptr<char[]> raw(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
            std::string text = trimmed(raw.get());
            int left = 0, top = 0, right = 0, bottom = 0;
            if (text.empty() || !it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom)) continue;
            lines.push_back({text, PixelBox{double(left), double(top), double(right - left), double(bottom - top)}});
        } while (it->Next(tesseract::RIL_TEXTLINE));
    }
    api.Clear();
    return lines;
}

} // namespace orvane
