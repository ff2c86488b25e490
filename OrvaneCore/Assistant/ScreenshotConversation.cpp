#include "OrvaneCore/Assistant/ScreenshotConversation.h"

#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"
#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane {

// One question's hold on the conversation: turns are handed out in the order questions arrive,
// and the next waits until the one before has its reply.
class ScreenshotConversation::Turn {
public:
    explicit Turn(ScreenshotConversation& c) : c_(c) {
        std::unique_lock lock(c_.mutex_);
        const std::uint64_t ticket = c_.nextTicket_++;
        c_.turnEnded_.wait(lock, [&] { return c_.serving_ == ticket; });
    }
    ~Turn() {
        {
            std::lock_guard lock(c_.mutex_);
            ++c_.serving_;
        }
        c_.turnEnded_.notify_all();
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    ScreenshotConversation& c_;
};

const char* const ScreenshotConversation::instructions =
    "You help the user with one of their own screenshots. You receive the text recognised in it and sometimes the "
    "image itself, then the user's questions. Answer from the screenshot; when the user asks you to explain, "
    "summarise, translate or rewrite, you may use general knowledge to do so, but never invent what the screenshot "
    "says. Keep codes, numbers, amounts, names and dates exactly as written. Be brief: a few sentences or a short "
    "list. Answer in the language of the question unless asked to translate.";

ScreenshotConversation::ScreenshotConversation(std::shared_ptr<LanguageModel> model, const std::string& text,
                                               std::optional<std::filesystem::path> image,
                                               std::optional<std::string> appName)
    : model_(std::move(model)), text_(prefixCharacters(text, maximumTextLength)), image_(std::move(image)),
      appName_(std::move(appName)) {}

ScreenshotConversation::~ScreenshotConversation() = default;

bool ScreenshotConversation::canSeeImages(LanguageModel& model) { return model.isAvailable() && model.canSeeImages(); }

std::string ScreenshotConversation::firstPrompt(const std::string& question) const {
    std::string p = "Text recognised in the screenshot:\n" + (text_.empty() ? std::string("(none)") : text_);
    if (appName_) p += "\nApp: " + *appName_;
    return p + "\n\nQuestion: " + question;
}

std::optional<std::string> ScreenshotConversation::ask(const std::string& question) {
    Turn turn(*this);
    return askInTurn(question);
}

std::optional<std::string> ScreenshotConversation::askInTurn(const std::string& question) {
    const std::string trimmed = trimmingWhiteSpaceAndNewlines(question);
    if (trimmed.empty() || !model_ || !model_->isAvailable()) return std::nullopt;
    const bool first = !session_;
    const std::string prompt = first ? firstPrompt(trimmed) : trimmed;
    // Neither the screenshot's text nor its image leaves when the text holds a secret, a token or
    // a card number; no session is made, so nothing is left half asked.
    if (PrivacyRules::hasPrivateText(prompt)) return std::nullopt;
    try {
        if (first) session_ = model_->makeSession(instructions);
        const GenerationOptions options; // the model's own sampling
        std::optional<std::string> reply;
        if (first && image_ && canSeeImages(*model_)) reply = replyWithImage(prompt, options);
        if (!reply) reply = session_->respond(prompt, options);
        reply = trimmingWhiteSpaceAndNewlines(*reply);
        if (reply->empty()) return std::nullopt;
        return reply;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> ScreenshotConversation::replyWithImage(const std::string& prompt,
                                                                   const GenerationOptions& options) {
    try {
        return session_->respond(prompt, ImageAttachment{*image_, "screenshot"}, options);
    } catch (const LanguageModelError& error) {
        // A file that is gone or no image is no reason to fail: the question goes as text. The
        // failed request left nothing in the session.
        if (error.kind() == LanguageModelError::Kind::unreadableImage) return std::nullopt;
        throw;
    }
}

} // namespace orvane
