#pragma once
#include <QByteArray>
#include <QNetworkReply>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace orvane {

// What came back from one request to a language-model server: a transport error or none, the
// HTTP status when the server answered, and the body.
struct LanguageModelExchange {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
};

// Sends one request to the address: `json` posted as the body, or a GET without one. `contact`
// hears the host before the request goes out. A redirect may lead only to the same origin (the
// body holds the text of captures: never to another host, nor from https down to http), and an
// answer larger than `largestAnswer` bytes is cut off as an error. Blocks the calling thread,
// which runs its own event loop meanwhile: call it on a worker.
LanguageModelExchange exchangeWithLanguageModel(const std::string& address, const std::optional<std::string>& json,
                                                std::chrono::milliseconds timeout, qint64 largestAnswer,
                                                const std::function<void(const std::string& host)>& contact);

} // namespace orvane
