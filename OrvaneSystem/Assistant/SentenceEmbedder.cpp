/*
 * Makes one vector from a text by embedding its tokens with a sentence model and averaging the
 * results. The model's assets must be present first: prepare requests them, status tells how far
 * that has come, and vector gives nothing until they are there. The model is loaded on the first
 * vector call that needs it. The lock, the loaded flag and the failure flag sit in a shared State,
 * so that an asset request can outlive the embedder.
 */
#include "OrvaneSystem/Assistant/SentenceEmbedder.h"

#include "OrvaneCore/Assistant/CharacterNGramModel.h"
#include "OrvaneCore/Assistant/SentenceVector.h"
#include "OrvaneSystem/Assistant/LanguageDetector.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <mutex>

namespace orvane {

namespace {
// The model reads at most its sequence length in tokens; a token is seldom above four characters.
constexpr std::size_t smallestCut = 256;
constexpr std::size_t charactersPerToken = 4;
} // namespace

struct SentenceEmbedder::State {
    std::mutex lock;
    bool loaded = false;
    // The asset request came back without the assets: unavailable for the rest of the run.
    bool failed = false;
};

SentenceEmbedder::SentenceEmbedder(std::shared_ptr<SentenceModel> model, Detector detector)
    : model_(std::move(model)), detector_(std::move(detector)), state_(std::make_shared<State>()) {}

SentenceEmbedder::~SentenceEmbedder() = default;

SentenceEmbedder& SentenceEmbedder::shared() {
    static SentenceEmbedder embedder(std::make_shared<CharacterNGramModel>(), LanguageDetector::dominantLanguage);
    return embedder;
}

std::optional<std::string> SentenceEmbedder::modelVersion() const {
    if (!model_) return std::nullopt;
    return model_->identifier() + "#" + std::to_string(model_->revision());
}

SentenceEmbedder::Status SentenceEmbedder::status() const {
    std::lock_guard guard(state_->lock);
    if (!model_ || state_->failed) return Status::unavailable;
    return model_->hasAssets() ? Status::ready : Status::preparing;
}

void SentenceEmbedder::prepare(std::function<void(bool usable)> completion) {
    {
        std::lock_guard guard(state_->lock);
        if (state_->failed) return completion(false);
    }
    if (!model_) return completion(false);
    if (model_->hasAssets()) return completion(true);
    // A weak pointer lets a late answer arrive after the embedder is gone: the flag is then
    // skipped, but the completion is still called.
    std::weak_ptr<State> weak = state_;
    model_->requestAssets([weak, completion = std::move(completion)](bool available) {
        if (!available) {
            if (auto state = weak.lock()) {
                std::lock_guard guard(state->lock);
                state->failed = true;
            }
        }
        completion(available);
    });
}

std::optional<std::vector<float>> SentenceEmbedder::vector(std::string_view text) {
    const std::string trimmed = trimmingWhiteSpaceAndNewlines(text);
    if (trimmed.empty()) return std::nullopt;
    // Held to the end of the method, so checking, loading and embedding cannot interleave with
    // another thread's call.
    std::lock_guard guard(state_->lock);
    if (!model_ || state_->failed || !model_->hasAssets()) return std::nullopt;
    if (!state_->loaded) {
        // A failed load sets no flag, so the next call tries again, unlike failed assets, which
        // are final.
        if (!model_->load()) return std::nullopt;
        state_->loaded = true;
    }
    // A sequence length of 128 gives 4 * 128 = 512 characters; 0 or a negative length gives the
    // floor of 256. The clamp to 0 comes before the conversion, which would turn a negative number
    // into a huge one.
    const std::size_t limit =
        std::max(smallestCut, charactersPerToken * std::size_t(std::max(0, model_->maximumSequenceLength())));
    const std::string cut = prefixCharacters(trimmed, limit);
    std::optional<std::string> hint;
    const auto languages = model_->languages();
    if (!languages.empty() && detector_) {
        hint = detector_(cut);
        // A detected language the model does not list is dropped, so the model gets no hint rather
        // than one it does not support.
        if (hint && std::find(languages.begin(), languages.end(), *hint) == languages.end()) hint.reset();
    }
    const auto tokens = model_->embed(cut, hint);
    if (!tokens) return std::nullopt;
    std::vector<SentenceVector::Vector> vectors;
    vectors.reserve(tokens->size());
    for (const auto& token : *tokens) vectors.emplace_back(token.begin(), token.end());
    return SentenceVector::mean(vectors);
}

} // namespace orvane
