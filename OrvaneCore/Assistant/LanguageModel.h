#pragma once
#include "OrvaneCore/Assistant/GenerationSchema.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

// How a session picks tokens: greedy, or (when unset) the model's own default.
enum class SamplingMode { greedy };

// Temperature and a token limit are never set by the services, so they have no place here.
struct GenerationOptions {
    std::optional<SamplingMode> sampling;
    friend bool operator==(const GenerationOptions&, const GenerationOptions&) = default;
};

// A picture sent along with a prompt: a file, under a label that names it.
struct ImageAttachment {
    std::filesystem::path file;
    std::string label;
    friend bool operator==(const ImageAttachment&, const ImageAttachment&) = default;
};

// One conversation with the model. It keeps its own transcript: a later question sees the
// earlier exchanges; a failed request adds nothing to it. Every call may throw
// LanguageModelError.
class LanguageModelSession {
public:
    virtual ~LanguageModelSession() = default;
    // A complete value of the schema; the schema is included in the prompt.
    virtual GeneratedContent respond(const std::string& prompt, const GenerationSchema& schema,
                                     const GenerationOptions& options) = 0;
    virtual std::string respond(const std::string& prompt, const GenerationOptions& options) = 0;
    // The prompt's text followed by an image. Only a model that can see images takes one; any
    // other throws LanguageModelError(unavailable).
    virtual std::string respond(const std::string& prompt, const ImageAttachment& image, const GenerationOptions& options);
};

// The language model the assistant services draft with. Calls block until the model answers, so
// callers make them off the main thread.
class LanguageModel {
public:
    virtual ~LanguageModel() = default;
    virtual bool isAvailable() const = 0;
    // Whether the model can see images; it may have to ask the model, so it can block.
    virtual bool canSeeImages() { return false; }
    // A new session with no tools and the given instructions.
    virtual std::unique_ptr<LanguageModelSession> makeSession(const std::string& instructions) = 0;
};

} // namespace orvane
