#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class SentenceModel;

// Turns a capture's text or a question into one sentence vector with a sentence model. Every use
// of the model runs under one lock, so vectors are made one at a time whatever thread asks.
// Vectors are tagged with `modelVersion`, so those of different models are never compared.
class SentenceEmbedder {
public:
    enum class Status {
        preparing,   // the model exists but its assets are not on the device yet
        ready,       // the model can be used
        unavailable, // no model, or its assets could not be had (for the rest of the run)
    };
    using Detector = std::function<std::optional<std::string>(std::string_view)>;

    // Without a model the embedder is unavailable.
    SentenceEmbedder(std::shared_ptr<SentenceModel> model, Detector detector);
    ~SentenceEmbedder();

    // Orvane's own character-trigram model, with CLD2 for the language hint.
    static SentenceEmbedder& shared();

    // The model's identifier, "#" and its revision; none without a model.
    std::optional<std::string> modelVersion() const;
    Status status() const;
    // Calls `completion` once, now or later on any thread, with whether the model can be used.
    void prepare(std::function<void(bool usable)> completion);
    // None for a blank text (which never reaches the model) and whenever the model cannot embed.
    std::optional<std::vector<float>> vector(std::string_view text);

private:
    struct State;
    const std::shared_ptr<SentenceModel> model_;
    const Detector detector_;
    const std::shared_ptr<State> state_;
};

} // namespace orvane
