/*
 * Turns an English voice note into text with PocketSphinx. The audio decoder delivers the file as
 * chunks at the model's rate, and each chunk goes straight into the recogniser, so the whole
 * recording is never held here. A missed deadline or a recogniser error stops the decoding, and
 * the result is then none instead of partial text.
 */
#include "OrvaneSystem/Media/NoteTranscriber.h"

#include "OrvaneCore/Analysis/TranslationTarget.h"
#include "OrvaneCore/Assistant/Transcript.h"
#include "OrvaneSystem/Media/AudioDecoding.h"

#include <pocketsphinx.h>

#include <memory>

namespace orvane::NoteTranscriber {

namespace {

// The model hears 16 kHz mono.
constexpr int modelRate = 16000;
const std::filesystem::path models = std::filesystem::path(ORVANE_SPEECH_MODELS) / "en-us";

struct DecoderFreer {
    void operator()(ps_decoder_t* d) const { ps_free(d); }
};
using Decoder = std::unique_ptr<ps_decoder_t, DecoderFreer>;

// Loads the acoustic model, language model and dictionary; null when PocketSphinx cannot. The rate
// passed as text must stay equal to `modelRate`, or the samples would be heard at the wrong speed.
Decoder makeDecoder() {
    const std::string acoustic = (models / "en-us").string(), language = (models / "en-us.lm.bin").string(),
                      dictionary = (models / "cmudict-en-us.dict").string();
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", acoustic.c_str(), "-lm", language.c_str(), "-dict",
                                   dictionary.c_str(), "-samprate", "16000", "-logfn", "/dev/null", nullptr);
    if (!config) return nullptr;
    Decoder decoder(ps_init(config));
    cmd_ln_free_r(config); // the decoder keeps its own reference
    return decoder;
}

} // namespace

bool isAvailable(std::string_view locale) {
    std::error_code ignored;
    // With the error code, a folder that cannot be examined counts as unavailable instead of
    // throwing.
    return TranslationTarget::languageCode(locale) == "en" && std::filesystem::is_directory(models, ignored);
}

std::optional<std::string> transcribe(const std::filesystem::path& file, std::string_view locale,
                                      std::chrono::steady_clock::duration limit) {
    if (!isAvailable(locale)) return std::nullopt;
    // Taken before the models load, so loading counts towards the limit. The clock is looked at
    // only once per chunk, so the call can run somewhat past it.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Decoder decoder = makeDecoder();
    if (!decoder || ps_start_utt(decoder.get()) < 0) return std::nullopt;
    bool late = false, failed = false;
    const auto heard = decodeMonoAudio(file, modelRate, [&](const std::int16_t* samples, std::size_t count) {
        late = std::chrono::steady_clock::now() > deadline;
        // The two FALSE arguments ask for recognition as the sound arrives and say that a chunk is
        // not the whole utterance.
        failed = !late && ps_process_raw(decoder.get(), samples, count, FALSE, FALSE) < 0;
        return !late && !failed;
    });
    // Stopping from the callback still yields a rate, hence the separate flags. The utterance must
    // be ended before the final hypothesis is read.
    if (!heard || late || failed || ps_end_utt(decoder.get()) < 0) return std::nullopt;
    const char* hypothesis = ps_get_hyp(decoder.get(), nullptr);
    // No hypothesis means nothing was recognised. The text belongs to the decoder, which is still
    // alive here.
    return hypothesis ? Transcript::normalized(hypothesis) : std::nullopt;
}

} // namespace orvane::NoteTranscriber
