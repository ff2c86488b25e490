#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace orvane {

class LanguageModel;
class LanguageModelSession;
struct GenerationOptions;

// A conversation with the language model about one of the user's screenshots: its recognised
// text (and the image, where the model can see images) goes with the first question only; later
// questions go to the same session, which remembers the exchange. Questions run one at a time, in
// the order they arrive. Every failure (an empty question, no model, text that would make the
// capture private, a model error, an empty reply) gives nothing and is not logged. `ask` blocks
// while the model works.
class ScreenshotConversation {
public:
    static constexpr int maximumTextLength = 2500; // user-perceived characters, kept untrimmed
    static const char* const instructions;

    ScreenshotConversation(std::shared_ptr<LanguageModel> model, const std::string& text,
                           std::optional<std::filesystem::path> image, std::optional<std::string> appName);
    ~ScreenshotConversation();
    ScreenshotConversation(const ScreenshotConversation&) = delete;
    ScreenshotConversation& operator=(const ScreenshotConversation&) = delete;

    // Whether the model is there and can see images.
    static bool canSeeImages(LanguageModel& model);

    // The prompt of the first question, already trimmed.
    std::string firstPrompt(const std::string& question) const;

    std::optional<std::string> ask(const std::string& question);

private:
    class Turn;
    std::optional<std::string> askInTurn(const std::string& question);
    // None when the image cannot be read.
    std::optional<std::string> replyWithImage(const std::string& prompt, const GenerationOptions& options);

    const std::shared_ptr<LanguageModel> model_;
    const std::string text_;
    const std::optional<std::filesystem::path> image_;
    const std::optional<std::string> appName_;

    std::mutex mutex_;
    std::condition_variable turnEnded_;
    std::uint64_t nextTicket_ = 0;
    std::uint64_t serving_ = 0;
    // Made at the first question, kept also when that question fails; touched only in a turn.
    std::unique_ptr<LanguageModelSession> session_;
};

} // namespace orvane
