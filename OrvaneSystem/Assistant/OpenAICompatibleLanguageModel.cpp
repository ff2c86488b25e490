/*
 * Talks to a chat-completions server: it checks and completes the address, holds conversations,
 * and finds out whether the model accepts images. The model object keeps the current endpoint
 * behind a mutex and hands a copy to each session, so a request under way is not affected by a
 * changed setting. Both the sessions and the image probe build a JSON body, send it through post
 * and read the reply with contentOf. Failures inside a session surface as LanguageModelError,
 * while the probe turns them into yes, no or unknown.
 */
#include "OrvaneSystem/Assistant/OpenAICompatibleLanguageModel.h"

#include "OrvaneCore/Support/Json.h"
#include "OrvaneSystem/Assistant/ImageDataURL.h"
#include "OrvaneSystem/Assistant/LanguageModelExchange.h"

#include <QImage>
#include <QHostAddress>
#include <QNetworkReply>
#include <QUrl>

namespace orvane {
namespace {

using json::Json;

// Far above any chat answer; a larger body is not one.
constexpr qint64 maximumAnswerBytes = 4 * 1024 * 1024;

[[noreturn]] void throwModelError(LanguageModelError::Kind kind) {
    throw LanguageModelError(kind);
}

// For sampling other than greedy the object stays empty, which leaves the choice to the server's
// defaults. It must still be an object, since the callers add their own keys to it.
Json optionsJson(const GenerationOptions& options) {
    Json o = Json::object();
    // Greedy decoding: always the likeliest token.
    if (options.sampling == SamplingMode::greedy) {
        o["temperature"] = 0;
        o["top_k"] = 1;
    }
    return o;
}

// Whoever keeps the record of the application's contacts hears of this one first.
using Contact = std::function<void(const std::string& host)>;

LanguageModelExchange post(const std::string& address, const std::string& body, std::chrono::milliseconds timeout,
                           const Contact& contact) {
    return exchangeWithLanguageModel(address, body, timeout, maximumAnswerBytes, contact);
}

// Reads choices[0].message.content and checks each level before stepping into it, so a body of
// another shape ends as malformedAnswer. Further choices are ignored.
std::string contentOf(const QByteArray& reply) {
    std::optional<Json> parsed = json::parse(std::string_view(reply.constData(), static_cast<std::size_t>(reply.size())));
    if (!parsed || !parsed->is_object()) throwModelError(LanguageModelError::Kind::malformedAnswer);
    auto choices = parsed->find("choices");
    if (choices == parsed->end() || !choices->is_array() || choices->empty())
        throwModelError(LanguageModelError::Kind::malformedAnswer);
    const Json& choice = choices->front();
    if (!choice.is_object() || !choice.contains("message") || !choice["message"].is_object())
        throwModelError(LanguageModelError::Kind::malformedAnswer);
    const Json& message = choice["message"];
    // Checked before the content because a refusal may come with null content, which would
    // otherwise be reported as a malformed answer. A "refusal" that is present but null does not
    // count as one.
    if (message.contains("refusal") && message["refusal"].is_string())
        throwModelError(LanguageModelError::Kind::requestFailed);
    if (!message.contains("content") || !message["content"].is_string())
        throwModelError(LanguageModelError::Kind::malformedAnswer);
    return message["content"].get<std::string>();
}

// A prompt's text followed by an image, as the chat API's content parts. The API has no place
// for the image's label.
Json textAndImage(const std::string& prompt, const std::string& imageURL) {
    return Json::array({{{"type", "text"}, {"text", prompt}},
                        {{"type", "image_url"}, {"image_url", {{"url", imageURL}}}}});
}

// The conversation lives in messages_, which starts with the system instructions and grows by a
// user and assistant pair per successful exchange. The respond methods call ask first and keep
// afterwards, so a request that throws leaves the history as it was and can be repeated. Nothing
// here locks, so one session must not be used from two threads at once.
class OpenAICompatibleSession : public LanguageModelSession {
public:
    OpenAICompatibleSession(LanguageModelEndpoint endpoint, std::chrono::milliseconds timeout, Contact contact,
                            const std::string& instructions)
        : endpoint_(std::move(endpoint)), timeout_(timeout), contact_(std::move(contact)) {
        messages_.push_back({{"role", "system"}, {"content", instructions}});
    }

    GeneratedContent respond(const std::string& prompt, const GenerationSchema& schema,
                             const GenerationOptions& options) override {
        std::string schemaText = jsonSchemaText(schema);
        std::string fullPrompt = prompt + "\n\nAnswer with one JSON object that matches this JSON schema:\n" + schemaText;
        Json body = optionsJson(options);
        // The schema sent as the response format is parsed from the same text that went into the
        // prompt, so the two cannot differ.
        body["response_format"] = {{"type", "json_schema"},
                                   {"json_schema", {{"name", schema.name}, {"strict", true}, {"schema", Json::parse(schemaText)}}}};
        std::string answer = ask(fullPrompt, std::move(body));
        // Decoded before keep: if decoding throws, the unusable answer does not enter the history
        // and cannot influence later turns.
        GeneratedContent content = decodeGenerated(schema, answer);
        // The prompt is kept with its schema text, so later requests repeat what the server was
        // really sent.
        keep(fullPrompt, answer);
        return content;
    }

    std::string respond(const std::string& prompt, const GenerationOptions& options) override {
        std::string answer = ask(prompt, optionsJson(options));
        keep(prompt, answer);
        return answer;
    }

    std::string respond(const std::string& prompt, const ImageAttachment& image, const GenerationOptions& options) override {
        std::optional<std::string> url = imageDataURL(image.file);
        // An image that gives no data URL ends the call before anything is sent.
        if (!url) throwModelError(LanguageModelError::Kind::unreadableImage);
        Json content = textAndImage(prompt, *url);
        std::string answer = ask(content, optionsJson(options));
        // The image's data URL stays in the history, so each later request of this session carries
        // it again and grows by its size.
        keep(std::move(content), answer);
        return answer;
    }

private:
    void keep(Json content, const std::string& answer) {
        messages_.push_back({{"role", "user"}, {"content", std::move(content)}});
        messages_.push_back({{"role", "assistant"}, {"content", answer}});
    }

    // Sends the whole history plus one new user message and returns the answer's text. The message
    // is added to a copy of messages_, and recording it is left to the caller through keep.
    std::string ask(const Json& content, Json body) {
        std::string address = chatCompletionsAddress(endpoint_.address);
        if (address.empty()) throwModelError(LanguageModelError::Kind::unavailable);
        Json messages = messages_;
        messages.push_back({{"role", "user"}, {"content", content}});
        body["messages"] = std::move(messages);
        body["model"] = endpoint_.model;
        // The answer has to arrive as one JSON document, since contentOf parses the body as a
        // whole and could not read a stream of events.
        body["stream"] = false;
        LanguageModelExchange exchange = post(address, json::write(body), timeout_, contact_);
        if (exchange.error != QNetworkReply::NoError) {
            // A refused connection or an unknown host means there is no server to talk to,
            // reported as unavailable; other errors, a timeout among them, count as a failed
            // request.
            bool refused = exchange.error == QNetworkReply::ConnectionRefusedError ||
                           exchange.error == QNetworkReply::HostNotFoundError;
            throwModelError(refused ? LanguageModelError::Kind::unavailable
                                    : LanguageModelError::Kind::requestFailed);
        }
        return contentOf(exchange.body);
    }

    LanguageModelEndpoint endpoint_;
    std::chrono::milliseconds timeout_;
    Contact contact_;
    Json messages_ = Json::array();
};

// Statuses that say "not now" rather than "not this": a server still loading its model, or busy.
bool isBusy(int status) { return status == 408 || status == 429 || status == 502 || status == 503 || status == 504; }

// Whether the server takes an image for its model: a tiny picture and a one-token question. None
// when the server was not reached, so the question stays open.
std::optional<bool> takesImages(const LanguageModelEndpoint& endpoint, std::chrono::milliseconds timeout,
                                const Contact& contact) {
    const std::string address = chatCompletionsAddress(endpoint.address);
    if (address.empty()) return false;
    QImage blank(8, 8, QImage::Format_RGB32);
    blank.fill(Qt::white);
    Json body = {{"model", endpoint.model},
                 {"messages", Json::array({{{"role", "user"}, {"content", textAndImage("Reply with OK.", pngDataURL(blank))}}})},
                 {"max_tokens", 1},
                 {"stream", false}};
    LanguageModelExchange exchange = post(address, json::write(body), timeout, contact);
    // Must come before the test for 400 and above: a 503 from a server still loading would
    // otherwise be remembered as "takes no images".
    if (isBusy(exchange.status)) return std::nullopt;
    // An HTTP refusal such as 400 is an answer and settles the question, so it is tested before
    // the transport error, which leaves it open.
    if (exchange.status >= 400) return false;
    if (exchange.error != QNetworkReply::NoError) return std::nullopt;
    // The wording of the reply does not matter: with a single token allowed, any string content
    // shows that the image was accepted.
    try {
        contentOf(exchange.body);
        return true;
    } catch (const LanguageModelError&) {
        return false;
    }
}

} // namespace

namespace {

// QHostAddress parses only numeric addresses and looks up no names, so a host name other than
// "localhost" counts as remote even if it resolves to this machine.
bool isLoopback(const QString& host) {
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

} // namespace

// Returns an empty string for an address that may not be used, which the callers take as "make no
// request". This is the single place where that rule is kept.
std::string chatCompletionsAddress(const std::string& address) {
    QUrl url(QString::fromStdString(address).trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    // Requests carry the recognised text of captures. The settings say the titles are made "on this
    // Mac", and so they are with a server on this machine, reached over plain http on a loopback
    // address; a server elsewhere is reached only over https, so the text never crosses a network
    // in the clear.
    const QString scheme = url.scheme().toLower();
    if (scheme != "https" && !(scheme == "http" && isLoopback(url.host()))) return {};
    QString path = url.path();
    while (path.endsWith('/')) path.chop(1);
    // Bases with and without the version lead to the same address: the paths "", "/", "/v1" and
    // "/v1/" all become "/v1/chat/completions".
    if (!path.endsWith("/v1")) path += "/v1";
    url.setPath(path + "/chat/completions");
    return url.toString().toStdString();
}

// Starts from chatCompletionsAddress so that a host is named only for an address that requests
// would really go to.
std::optional<std::string> remoteModelHost(const std::string& address) {
    const std::string requests = chatCompletionsAddress(address);
    if (requests.empty()) return std::nullopt;
    const QUrl url(QString::fromStdString(requests));
    if (isLoopback(url.host())) return std::nullopt;
    return url.host(QUrl::FullyEncoded).toStdString();
}

OpenAICompatibleLanguageModel::OpenAICompatibleLanguageModel(LanguageModelEndpoint endpoint, std::chrono::milliseconds timeout,
                                                             std::function<void(const std::string&)> notice,
                                                             std::function<void(const std::string&)> contact)
    : endpoint_(std::move(endpoint)), timeout_(timeout), notice_(std::move(notice)), contact_(std::move(contact)) {}

void OpenAICompatibleLanguageModel::setEndpoint(LanguageModelEndpoint endpoint) {
    std::lock_guard lock(mutex_);
    endpoint_ = std::move(endpoint);
}

// Returns a copy taken under the lock, so address and model belong to the same setting even while
// another thread changes it.
LanguageModelEndpoint OpenAICompatibleLanguageModel::endpoint() const {
    std::lock_guard lock(mutex_);
    return endpoint_;
}

bool OpenAICompatibleLanguageModel::isAvailable() const { return !chatCompletionsAddress(endpoint().address).empty(); }

bool OpenAICompatibleLanguageModel::canSeeImages() {
    if (!isAvailable()) return false;
    // Works on a copy, so mutex_ is free during the request and setEndpoint need not wait for the
    // server.
    const LanguageModelEndpoint asked = endpoint();
    std::optional<bool> takes;
    {
        // One question to the server at a time, so concurrent callers share its answer.
        std::lock_guard probing(probeMutex_);
        // Only the latest endpoint that gave an answer is remembered. A change of address or model
        // fails the comparison and leads to a new question, and so does changing back later.
        if (imagesTaken_ && imagesTaken_->first == asked) return imagesTaken_->second;
        takes = takesImages(asked, timeout_, contact_);
        // Without a clear answer the caller hears false for now, but nothing is stored, so the
        // next call asks again.
        if (!takes) return false;
        imagesTaken_ = {asked, *takes};
    }
    // Runs after probeMutex_ is released, so the notice does not hold up other callers. Remembered
    // answers return earlier and do not repeat it.
    if (!*takes && notice_)
        notice_("The language model \"" + asked.model +
                "\" takes no images: questions about a screenshot are answered from its recognised text alone");
    return *takes;
}

std::unique_ptr<LanguageModelSession> OpenAICompatibleLanguageModel::makeSession(const std::string& instructions) {
    std::lock_guard lock(mutex_);
    return std::make_unique<OpenAICompatibleSession>(endpoint_, timeout_, contact_, instructions);
}

} // namespace orvane
