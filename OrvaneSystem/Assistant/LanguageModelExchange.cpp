/*
 * Sends one HTTP request, a POST when there is a JSON body and a GET otherwise, and blocks the
 * caller in a local event loop until the reply finishes, fails or is aborted.
 */
#include "OrvaneSystem/Assistant/LanguageModelExchange.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace orvane {

LanguageModelExchange exchangeWithLanguageModel(const std::string& address, const std::optional<std::string>& json,
                                                std::chrono::milliseconds timeout, qint64 largestAnswer,
                                                const std::function<void(const std::string& host)>& contact) {
    const QUrl url(QString::fromStdString(address));
    // The host is reported before anything is sent.
    if (contact) contact(url.host(QUrl::FullyEncoded).toStdString());
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    if (json) request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // Declared after network, so the reply is destroyed before its manager.
    std::unique_ptr<QNetworkReply> reply(json ? network.post(request, QByteArray::fromStdString(*json)) : network.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QNetworkReply* watched = reply.get();
    QObject::connect(watched, &QNetworkReply::downloadProgress, watched, [watched, largestAnswer](qint64 received, qint64) {
        // Aborting also emits finished, which ends the loop below.
        if (received > largestAnswer) watched->abort();
    });
    // Once finished has been emitted, nothing would quit the loop, hence the check.
    if (!reply->isFinished()) loop.exec();
    // The status is 0 when no HTTP response arrived.
    return {reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

} // namespace orvane
