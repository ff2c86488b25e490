#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// A contextual sentence-embedding model as the sentence embedder uses it: it names itself, may
// need assets on the device before it can run, and turns a text into one vector per token.
class SentenceModel {
public:
    using TokenVectors = std::vector<std::vector<double>>;

    virtual ~SentenceModel() = default;

    virtual std::string identifier() const = 0;
    virtual int revision() const = 0;
    // The tokens the model reads at most at once.
    virtual int maximumSequenceLength() const = 0;
    // The languages the model takes as a hint.
    virtual std::vector<std::string> languages() const = 0;

    virtual bool hasAssets() const = 0;
    // Calls `done` once, on any thread, with whether the assets are now on the device.
    virtual void requestAssets(std::function<void(bool available)> done) = 0;
    virtual bool load() = 0;
    // The vectors of the text's tokens, in order; none when the model cannot embed it.
    virtual std::optional<TokenVectors> embed(const std::string& text, const std::optional<std::string>& language) = 0;
};

} // namespace orvane
