// The engines' module's entry point: its own Vision, Imaging and Media functions for the application.
#include "OrvaneSystem/Engines/EngineFunctions.h"
#include "OrvaneSystem/Media/AacFileWriter.h"

namespace orvane {

namespace {

// The writer crosses the module boundary as void*, because the application's side gives
// AacFileWriter a different body. The caller owns it and must hand it back to closeAacWriter().
void* openAacWriter(const std::filesystem::path& file) { return new AacFileWriter(file); }
// The pointer must come from openAacWriter() and not be closed yet, as the cast checks nothing.
void writeAac(void* writer, const std::int16_t* samples, std::size_t count) {
    static_cast<AacFileWriter*>(writer)->write(samples, count);
}
void finishAac(void* writer) { static_cast<AacFileWriter*>(writer)->finish(); }
// The cast back to the real type is what makes delete run the destructor. A null pointer does
// nothing.
void closeAacWriter(void* writer) { delete static_cast<AacFileWriter*>(writer); }

} // namespace

} // namespace orvane

// C linkage keeps the symbol's name unmangled and default visibility exports it, so that it can be
// looked up by name.
extern "C" __attribute__((visibility("default"))) const orvane::EngineFunctions* orvane_engine_functions() {
    using namespace orvane;
    // Built on the first call and static, so the returned pointer stays valid while the module is
    // loaded. The entries must follow the order in which EngineFunctions declares its fields.
    static const EngineFunctions functions{
        .supportedTextLanguages = &TextRecognizer::supportedLanguages,
        .recognizeText = &TextRecognizer::recognize,
        .recognizeFixedPitchText = &TextRecognizer::recognizeFixedPitch,
        .releaseTextEngines = &TextRecognizer::releaseEngines,
        .textEngineCount = &TextRecognizer::engineCount,
        .detectCodes = &CodeDetector::detect,
        .detectQRCodes = &CodeDetector::detectQRCodes,
        .detectFaces = &FaceDetector::detect,
        .releaseFaceCascades = &FaceDetector::releaseCascades,
        .lookalikePrint = &Lookalikes::print,
        .animatedGIF = &AnimatedGIF::encode,
        .readVideoFrame = &readVideoFrame,
        .recordingDuration = &StreamCopyTrim::duration,
        .trimRecording = &StreamCopyTrim::write,
        .trimCopyExtension = &StreamCopyTrim::copyExtension,
        .decodeMonoAudio = &decodeMonoAudio,
        .openAacWriter = &openAacWriter,
        .writeAac = &writeAac,
        .finishAac = &finishAac,
        .closeAacWriter = &closeAacWriter,
        .mostTextEngines = &TextRecognizer::mostEngines,
    };
    return &functions;
}
