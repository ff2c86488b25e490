#pragma once
#include "OrvaneSystem/Imaging/AnimatedGIF.h"
#include "OrvaneSystem/Imaging/Lookalikes.h"
#include "OrvaneSystem/Media/AudioDecoding.h"
#include "OrvaneSystem/Media/StreamCopyTrim.h"
#include "OrvaneSystem/Media/VideoFrames.h"
#include "OrvaneSystem/Vision/CodeDetector.h"
#include "OrvaneSystem/Vision/FaceDetector.h"
#include "OrvaneSystem/Vision/TextRecognizer.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What the engines' module (Tesseract, ZXing, OpenCV's detectors and hashes, FFmpeg, gd) gives the
// application: the functions of the Vision, Imaging and Media headers, one for one. The module and
// the application are built together; `version` and `size` catch a module left over from another
// build, which is then not used.
struct EngineFunctions {
    static constexpr std::uint32_t currentVersion = 2;
    std::uint32_t version = currentVersion;
    std::size_t size = sizeof(EngineFunctions);

    std::optional<std::vector<std::string>> (*supportedTextLanguages)();
    std::vector<RecognizedLine> (*recognizeText)(const QImage&, const std::vector<std::string>&, int engineLimit);
    std::vector<RecognizedLine> (*recognizeFixedPitchText)(const QImage&, const std::vector<std::string>&, double scale,
                                                           int engineLimit);
    void (*releaseTextEngines)();
    int (*textEngineCount)();

    std::optional<std::vector<FoundCode>> (*detectCodes)(const QImage&);
    std::vector<FoundCode> (*detectQRCodes)(const QImage&);

    std::optional<std::vector<FoundFace>> (*detectFaces)(const QImage&);
    void (*releaseFaceCascades)();

    std::optional<Lookalikes::FeaturePrint> (*lookalikePrint)(const QImage&);
    std::optional<QByteArray> (*animatedGIF)(const std::vector<QImage>&, double delaySeconds);

    std::optional<VideoFrame> (*readVideoFrame)(const std::filesystem::path&, double seconds, int maxPixelSize);
    std::optional<double> (*recordingDuration)(const std::filesystem::path&);
    void (*trimRecording)(const std::filesystem::path& source, const std::filesystem::path& destination, double start,
                          double end, StreamCopyTrim::Container, const std::atomic<bool>* cancelled);
    std::string (*trimCopyExtension)(const std::filesystem::path& source);
    std::optional<int> (*decodeMonoAudio)(const std::filesystem::path&, std::optional<int> sampleRate,
                                          const AudioChunk&);

    // An AAC writer of the module, known to the application only by its address.
    void* (*openAacWriter)(const std::filesystem::path&);
    void (*writeAac)(void* writer, const std::int16_t* samples, std::size_t count);
    void (*finishAac)(void* writer);
    void (*closeAacWriter)(void* writer);

    int (*mostTextEngines)();
};

// The one symbol the module exports.
inline constexpr const char* engineFunctionsSymbol = "orvane_engine_functions";
using EngineFunctionsEntry = const EngineFunctions* (*)();

} // namespace orvane
