// The application's side of the Vision, Imaging and Media functions whose work the engines' module
// does: each opens the module on first use and calls its own version there. Without the module they
// answer as their engine would when it cannot start.
#include "OrvaneSystem/Engines/EngineFunctions.h"
#include "OrvaneSystem/Engines/EngineModule.h"
#include "OrvaneSystem/Media/AacFileWriter.h"

#include <algorithm>
#include <cctype>

namespace orvane {

namespace {

// Null when the module cannot be opened, so callers test the result before they use the table.
const EngineFunctions* engines() { return EngineModule::functions(); }

// Meant for after engines() has returned null, when EngineModule::problem() can supply the reason
// that ends the message.
std::string unavailable(const char* what) { return std::string(what) + " is unavailable: " + EngineModule::problem(); }

} // namespace

namespace TextRecognizer {

std::optional<std::vector<std::string>> supportedLanguages() {
    const auto* module = engines();
    // A caller cannot tell a missing module from an empty answer given by the module itself.
    return module ? module->supportedTextLanguages() : std::nullopt;
}

std::vector<RecognizedLine> recognize(const QImage& image, const std::vector<std::string>& languages, int engineLimit) {
    const auto* module = engines();
    // Thrown because an empty list would read as an image without text.
    if (!module) throw TextRecognitionError(unavailable("Text recognition"));
    return module->recognizeText(image, languages, engineLimit);
}

std::vector<RecognizedLine> recognizeFixedPitch(const QImage& image, const std::vector<std::string>& languages,
                                                double scale, int engineLimit) {
    const auto* module = engines();
    if (!module) throw TextRecognitionError(unavailable("Text recognition"));
    return module->recognizeFixedPitchText(image, languages, scale, engineLimit);
}

void releaseEngines() {
    // Uses the table only if the module is already open. Going through engines() could load the
    // whole module just to release engines that were not created.
    if (const auto* module = EngineModule::openedFunctions()) module->releaseTextEngines();
}

int engineCount() {
    const auto* module = EngineModule::openedFunctions();
    // A module that has not been opened has created no engines, so 0 is the true count and asking
    // for it does not load anything.
    return module ? module->textEngineCount() : 0;
}

int mostEngines() {
    const auto* module = EngineModule::openedFunctions();
    return module ? module->mostTextEngines() : 0;
}

} // namespace TextRecognizer

namespace CodeDetector {

std::optional<std::vector<FoundCode>> detect(const QImage& image) {
    const auto* module = engines();
    return module ? module->detectCodes(image) : std::nullopt;
}

std::vector<FoundCode> detectQRCodes(const QImage& image) {
    const auto* module = engines();
    // With a plain list as the result, a missing module looks like an image without QR codes.
    // detect() above keeps the two apart through its optional.
    return module ? module->detectQRCodes(image) : std::vector<FoundCode>{};
}

} // namespace CodeDetector

namespace FaceDetector {

std::optional<std::vector<FoundFace>> detect(const QImage& image) {
    const auto* module = engines();
    return module ? module->detectFaces(image) : std::nullopt;
}

void releaseCascades() {
    // As with the text engines, cleaning up must not be what opens the module.
    if (const auto* module = EngineModule::openedFunctions()) module->releaseFaceCascades();
}

} // namespace FaceDetector

std::optional<Lookalikes::FeaturePrint> Lookalikes::print(const QImage& image) {
    const auto* module = engines();
    return module ? module->lookalikePrint(image) : std::nullopt;
}

std::optional<QByteArray> AnimatedGIF::encode(const std::vector<QImage>& frames, double delaySeconds) {
    const auto* module = engines();
    return module ? module->animatedGIF(frames, delaySeconds) : std::nullopt;
}

std::optional<VideoFrame> readVideoFrame(const std::filesystem::path& file, double seconds, int maxPixelSize) {
    const auto* module = engines();
    return module ? module->readVideoFrame(file, seconds, maxPixelSize) : std::nullopt;
}

namespace StreamCopyTrim {

// Decided from the name alone, so it needs no module and does not read the file. "Clip.MKV" gives
// matroska, while ".mov", an unknown extension and none at all give quickTime.
Container containerFor(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 0x7F.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".mp4") return Container::mpeg4;
    if (extension == ".mkv" || extension == ".webm") return Container::matroska;
    return Container::quickTime;
}

std::string copyExtension(const std::filesystem::path& source) {
    const auto* module = engines();
    // Without the module the source's own extension is returned, with its dot and its letter case
    // unchanged.
    return module ? module->trimCopyExtension(source) : source.extension().string();
}

std::optional<double> duration(const std::filesystem::path& file) {
    const auto* module = engines();
    return module ? module->recordingDuration(file) : std::nullopt;
}

void write(const std::filesystem::path& source, const std::filesystem::path& destination, double start, double end,
           Container container, const std::atomic<bool>* cancelled) {
    const auto* module = engines();
    // The function returns nothing, so an exception is the one way to tell the caller that no file
    // was written.
    if (!module) throw StreamCopyError(unavailable("Trimming recordings"));
    module->trimRecording(source, destination, start, end, container, cancelled);
}

} // namespace StreamCopyTrim

std::optional<int> decodeMonoAudio(const std::filesystem::path& file, std::optional<int> sampleRate, const AudioChunk& chunk) {
    const auto* module = engines();
    return module ? module->decodeMonoAudio(file, sampleRate, chunk) : std::nullopt;
}

// The module's writer, behind this side's.
struct AacFileWriter::Encoding {
    // Keeps the writer together with the function table that created it, since the module that
    // allocated the writer must also delete it. Copying is ruled out because two copies would
    // close the same writer twice.
    Encoding(const EngineFunctions* module, void* writer) : module(module), writer(writer) {}
    Encoding(const Encoding&) = delete;
    Encoding& operator=(const Encoding&) = delete;
    ~Encoding() { module->closeAacWriter(writer); }
    const EngineFunctions* module;
    void* writer;
};

AacFileWriter::AacFileWriter(const std::filesystem::path& file) {
    const auto* module = engines();
    if (!module) throw AacFileWriterError(unavailable("Writing AAC audio"));
    // If opening the file throws, the exception leaves the constructor before an Encoding exists,
    // so there is no writer to close.
    encoding_ = std::make_unique<Encoding>(module, module->openAacWriter(file));
}

// Defined here because Encoding is a complete type only in this place. Destroying encoding_ closes
// the module's writer, whether or not finish() was called.
AacFileWriter::~AacFileWriter() = default;

// encoding_ needs no test, as the constructor either sets it or throws.
void AacFileWriter::write(const std::int16_t* samples, std::size_t count) { encoding_->module->writeAac(encoding_->writer, samples, count); }

// Finishing does not release the writer; that waits for the destructor.
void AacFileWriter::finish() { encoding_->module->finishAac(encoding_->writer); }

} // namespace orvane
