/*
 * Finds out whether a language-model server can be used by requesting its model list and sorting
 * the result into one outcome. The list's address is derived from the chat address, so the same
 * rules decide which servers may be contacted. The reply is judged in a fixed order: HTTP status,
 * transport error, body, then the configured model. The first test that fails decides the outcome.
 */
#include "OrvaneSystem/Assistant/LanguageModelServerCheck.h"

#include "OrvaneCore/Support/Json.h"
#include "OrvaneSystem/Assistant/LanguageModelExchange.h"

#include <algorithm>

namespace orvane {
namespace {

using Outcome = LanguageModelServerCheck::Outcome;

// A model list is short; a larger body is no model list.
constexpr qint64 maximumListBytes = 1024 * 1024;

// The list's address beside the chat address: "…/v1/chat/completions" becomes "…/v1/models".
std::string modelsAddress(const std::string& address) {
    std::string chat = chatCompletionsAddress(address);
    const std::string tail = "/chat/completions";
    // An address that chatCompletionsAddress turned down arrives empty and leaves here empty. The
    // length test comes first so that the subtraction cannot wrap below zero.
    if (chat.size() < tail.size() || chat.compare(chat.size() - tail.size(), tail.size(), tail) != 0) return {};
    return chat.replace(chat.size() - tail.size(), tail.size(), "/models");
}

// The "id" of every entry of "data", as the OpenAI model list holds them; none for anything else.
std::optional<std::vector<std::string>> modelNames(const QByteArray& body) {
    const auto parsed = json::parse(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const auto data = parsed->find("data");
    if (data == parsed->end() || !data->is_array()) return std::nullopt;
    // An empty "data" array gives an empty vector rather than nullopt, which keeps a server
    // without models apart from a reply that is no model list.
    std::vector<std::string> names;
    for (const auto& entry : *data)
        if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) names.push_back(entry["id"].get<std::string>());
    return names;
}

} // namespace

LanguageModelServerCheck checkLanguageModelServer(const LanguageModelEndpoint& endpoint,
                                                  std::chrono::milliseconds timeout,
                                                  const std::function<void(const std::string& host)>& contact) {
    LanguageModelServerCheck check;
    const std::string address = modelsAddress(endpoint.address);
    if (address.empty()) return check;
    const LanguageModelExchange reply = exchangeWithLanguageModel(address, std::nullopt, timeout, maximumListBytes, contact);
    check.status = reply.status;
    // Tested before the transport error because QNetworkReply can report HTTP failures as errors
    // too, and a 404 would then pass for noAnswer.
    if (check.status >= 400) {
        check.outcome = Outcome::error;
        return check;
    }
    const auto error = reply.error;
    if (error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError) {
        check.outcome = Outcome::noServer;
        return check;
    }
    if (error != QNetworkReply::NoError) {
        check.outcome = Outcome::noAnswer;
        return check;
    }
    const auto names = modelNames(reply.body);
    if (!names) {
        check.outcome = Outcome::notCompatible;
        return check;
    }
    check.models = *names;
    // With no model named, even an empty list counts as ready. Otherwise the match is exact: "a"
    // is missing from a list that holds only "a:latest".
    const bool served = endpoint.model.empty() || std::find(names->begin(), names->end(), endpoint.model) != names->end();
    check.outcome = served ? Outcome::ready : Outcome::modelMissing;
    return check;
}

} // namespace orvane
