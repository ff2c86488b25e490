#include "OrvaneSystem/Assistant/OpenAICompatibleLanguageModel.h"

#include "OrvaneCore/Support/Json.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace orvane {
namespace {

using json::Json;

// Far above any chat answer; a larger body is not one.
constexpr qint64 maximumAnswerBytes = 4 * 1024 * 1024;

[[noreturn]] void fail(LanguageModelError::Kind kind) { throw LanguageModelError(kind); }

Json optionsJson(const GenerationOptions& options) {
    Json o = Json::object();
    // Greedy decoding: always the likeliest token.
    if (options.sampling == SamplingMode::greedy) {
        o["temperature"] = 0;
        o["top_k"] = 1;
    }
    return o;
}

class OpenAICompatibleSession : public LanguageModelSession {
public:
    OpenAICompatibleSession(LanguageModelEndpoint endpoint, std::chrono::milliseconds timeout, const std::string& instructions)
        : endpoint_(std::move(endpoint)), timeout_(timeout) {
        messages_.push_back({{"role", "system"}, {"content", instructions}});
    }

    GeneratedContent respond(const std::string& prompt, const GenerationSchema& schema,
                             const GenerationOptions& options) override {
        std::string schemaText = jsonSchemaText(schema);
        std::string fullPrompt = prompt + "\n\nAnswer with one JSON object that matches this JSON schema:\n" + schemaText;
        Json body = optionsJson(options);
        body["response_format"] = {{"type", "json_schema"},
                                   {"json_schema", {{"name", schema.name}, {"strict", true}, {"schema", Json::parse(schemaText)}}}};
        std::string answer = ask(fullPrompt, std::move(body));
        GeneratedContent content = decodeGenerated(schema, answer);
        keep(fullPrompt, answer);
        return content;
    }

    std::string respond(const std::string& prompt, const GenerationOptions& options) override {
        std::string answer = ask(prompt, optionsJson(options));
        keep(prompt, answer);
        return answer;
    }

private:
    void keep(const std::string& prompt, const std::string& answer) {
        messages_.push_back({{"role", "user"}, {"content", prompt}});
        messages_.push_back({{"role", "assistant"}, {"content", answer}});
    }

    std::string ask(const std::string& prompt, Json body) {
        std::string address = chatCompletionsAddress(endpoint_.address);
        if (address.empty()) fail(LanguageModelError::Kind::unavailable);
        Json messages = messages_;
        messages.push_back({{"role", "user"}, {"content", prompt}});
        body["messages"] = std::move(messages);
        body["model"] = endpoint_.model;
        body["stream"] = false;
        return contentOf(post(address, json::write(body)));
    }

    QByteArray post(const std::string& address, const std::string& body) {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(QString::fromStdString(address)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setTransferTimeout(static_cast<int>(timeout_.count()));
        // The body holds the text of captures: a redirect may not carry it to another host, nor
        // from https down to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        QNetworkReply* reply = network.post(request, QByteArray::fromStdString(body));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
            if (received > maximumAnswerBytes) reply->abort();
        });
        if (!reply->isFinished()) loop.exec();
        std::unique_ptr<QNetworkReply> owned(reply);
        if (reply->error() != QNetworkReply::NoError) {
            bool refused = reply->error() == QNetworkReply::ConnectionRefusedError ||
                           reply->error() == QNetworkReply::HostNotFoundError;
            fail(refused ? LanguageModelError::Kind::unavailable : LanguageModelError::Kind::requestFailed);
        }
        return reply->readAll();
    }

    static std::string contentOf(const QByteArray& reply) {
        std::optional<Json> parsed = json::parse(std::string_view(reply.constData(), static_cast<std::size_t>(reply.size())));
        if (!parsed || !parsed->is_object()) fail(LanguageModelError::Kind::malformedAnswer);
        auto choices = parsed->find("choices");
        if (choices == parsed->end() || !choices->is_array() || choices->empty()) fail(LanguageModelError::Kind::malformedAnswer);
        const Json& choice = choices->front();
        if (!choice.is_object() || !choice.contains("message") || !choice["message"].is_object())
            fail(LanguageModelError::Kind::malformedAnswer);
        const Json& message = choice["message"];
        if (message.contains("refusal") && message["refusal"].is_string()) fail(LanguageModelError::Kind::requestFailed);
        if (!message.contains("content") || !message["content"].is_string()) fail(LanguageModelError::Kind::malformedAnswer);
        return message["content"].get<std::string>();
    }

    LanguageModelEndpoint endpoint_;
    std::chrono::milliseconds timeout_;
    Json messages_ = Json::array();
};

} // namespace

namespace {

bool isLoopback(const QString& host) {
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

} // namespace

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
    if (!path.endsWith("/v1")) path += "/v1";
    url.setPath(path + "/chat/completions");
    return url.toString().toStdString();
}

OpenAICompatibleLanguageModel::OpenAICompatibleLanguageModel(LanguageModelEndpoint endpoint, std::chrono::milliseconds timeout)
    : endpoint_(std::move(endpoint)), timeout_(timeout) {}

void OpenAICompatibleLanguageModel::setEndpoint(LanguageModelEndpoint endpoint) {
    std::lock_guard lock(mutex_);
    endpoint_ = std::move(endpoint);
}

LanguageModelEndpoint OpenAICompatibleLanguageModel::endpoint() const {
    std::lock_guard lock(mutex_);
    return endpoint_;
}

bool OpenAICompatibleLanguageModel::isAvailable() const { return !chatCompletionsAddress(endpoint().address).empty(); }

std::unique_ptr<LanguageModelSession> OpenAICompatibleLanguageModel::makeSession(const std::string& instructions) {
    std::lock_guard lock(mutex_);
    return std::make_unique<OpenAICompatibleSession>(endpoint_, timeout_, instructions);
}

} // namespace orvane
