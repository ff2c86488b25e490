/*
 * Posts JSON to the roadmap service and turns each reply into one value or one failure. The three
 * operations build their fields and hand `send` a callback; `send` bounds the reply's size and
 * sorts how it ended. Votes and suggestions are answered straight from there, while a roadmap goes
 * through a worker and back. The callbacks hold what they need by value, so the client itself may
 * be gone when they run.
 */
#include "Orvane/Roadmap/RoadmapClient.h"

#include "Orvane/Tools/BackgroundWork.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace orvane {
namespace {

// One manager for the process, on the main thread, where every request is made and answered.
QNetworkAccessManager& network() {
    // Made on first use and owned by the application object, which must therefore exist before the
    // first request and outlive the last.
    static QNetworkAccessManager* manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

} // namespace

RoadmapClient::Request::Request(QNetworkReply* reply) : reply_(reply) {}

void RoadmapClient::Request::cancel() {
    // The pointer clears itself once the reply is deleted; the running check covers the gap
    // between the reply's end and that deletion.
    if (reply_ && reply_->isRunning()) reply_->abort();
}

RoadmapClient::RoadmapClient(QUrl server, std::string key, std::string language, std::chrono::milliseconds timeout)
    : server_(std::move(server)), key_(std::move(key)), language_(std::move(language)), timeout_(timeout) {}

bool RoadmapClient::isTrustedServer(const QUrl& server) {
    if (!server.isValid() || server.host().isEmpty()) return false;
    const QString scheme = server.scheme().toLower();
    if (scheme == "https") return true;
    if (scheme != "http") return false;
    const QString host = server.host();
    if (host.compare("localhost", Qt::CaseInsensitive) == 0) return true;
    // No name is looked up: a host that is not a literal IP address gives a null address and is
    // refused, while IPv4 and IPv6 loopback literals pass.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

std::optional<RoadmapClient::Failure> RoadmapClient::failureForStatus(int status) {
    switch (status) {
    case 200:
        return std::nullopt;
    case 403:
        return Failure::refused;
    case 404:
        return Failure::missing;
    case 409:
        return Failure::closed;
    case 429:
        return Failure::limit;
    default:
        // A 302, which is not followed, lands here, and so does a 204: only a 200 counts as
        // success.
        return Failure::server;
    }
}

QUrl RoadmapClient::url(const std::string& path) const {
    QUrl out = server_;
    QString base = out.path();
    // With a base path of "/api" or "/api/", "roadmap/vote" becomes "/api/roadmap/vote"; an empty
    // base path gives "/roadmap/vote".
    if (!base.endsWith('/')) base += '/';
    out.setPath(base + QString::fromStdString(path));
    return out;
}

RoadmapClient::Request RoadmapClient::send(const std::string& path, const RoadmapWire::Fields& fields,
                                           std::function<void(Result<QByteArray>)> done) const {
    QNetworkRequest request(url(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(static_cast<int>(timeout_.count()));
    // The body carries the identity key: a redirect is answered as the failure it is, never followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network().post(request, QByteArray::fromStdString(RoadmapWire::body(fields, key_, language_)));
    // Ended as soon as it says or shows that it is larger than anything read here.
    auto tooLarge = std::make_shared<bool>(false);
    const auto bound = [reply, tooLarge](qint64 received, qint64 total) {
        // Exactly 16,000,000 bytes still pass. An unknown total comes as -1 and passes too,
        // leaving the received count to set the bound. The flag is tested first so that signals
        // raised by the abort do not abort again.
        if (*tooLarge || (received <= maximumReplyBytes && total <= maximumReplyBytes)) return;
        *tooLarge = true;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, bound);
    // A declared length is judged when the headers arrive, before the body is taken in; a missing
    // one reads as 0 and passes.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, bound] {
        bound(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    // Queued, so that a request cancelled while its view goes away answers after, not inside, the cancel.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, tooLarge, done = std::move(done)] {
        // Scheduled before the returns below, so each outcome frees the reply, which stays
        // readable until this handler is done.
        reply->deleteLater();
        // Comes before the other checks, because the abort leaves an error on the reply that would
        // otherwise be answered as `offline`.
        if (*tooLarge) return done(Failure::tooLarge);
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status: nothing answered (refused, timed out, cancelled, a TLS failure).
        if (!status.isValid()) return done(Failure::offline);
        // The status is judged before the reply's error, since Qt reports a 403 or 404 as an error
        // as well and both would turn into `offline`.
        if (auto failure = failureForStatus(status.toInt())) return done(*failure);
        // A 200 whose body was cut short never arrived whole.
        if (reply->error() != QNetworkReply::NoError) return done(Failure::offline);
        done(reply->readAll());
    }, Qt::QueuedConnection);
    // The handle only watches the reply: dropping it cancels nothing, and `done` is still called.
    return Request(reply);
}

RoadmapClient::Request RoadmapClient::fetchRoadmap(std::function<void(Result<RoadmapPayload>)> done) const {
    return send("roadmap", {}, [done = std::move(done)](Result<QByteArray> result) mutable {
        if (auto* failure = std::get_if<Failure>(&result)) return done(*failure);
        // The reply is the service's to size: it is read on a worker and answered on the main thread.
        auto body = std::make_shared<QByteArray>(std::move(std::get<QByteArray>(result)));
        auto answer = std::make_shared<std::function<void(Result<RoadmapPayload>)>>(std::move(done));
        // By now the reply has ended, so cancelling the request no longer has an effect: `done`
        // gets the decoded roadmap even if its caller has lost interest.
        runInBackground([body, answer] {
            auto payload = std::make_shared<std::optional<RoadmapPayload>>(
                RoadmapPayload::decode(std::string_view(body->constData(), static_cast<std::size_t>(body->size()))));
            if (*payload) (*payload)->boundTexts();
            // The application object lives on the main thread, so posting to it brings the answer
            // back there from the worker.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [payload, answer] {
                if (*payload) (*answer)(std::move(**payload));
                else (*answer)(Failure::server);
            });
        });
    });
}

RoadmapClient::Request RoadmapClient::vote(std::int64_t feature, bool vote,
                                           std::function<void(std::optional<Failure>)> done) const {
    return send("roadmap/vote", {{"feature", feature}, {"vote", vote}}, [done = std::move(done)](Result<QByteArray> result) {
        if (auto* failure = std::get_if<Failure>(&result)) done(*failure);
        else done(std::nullopt);
    });
}

RoadmapClient::Request RoadmapClient::suggest(const std::string& text, const std::optional<std::string>& appVersion,
                                              const std::optional<std::string>& os,
                                              std::function<void(Result<std::int64_t>)> done) const {
    RoadmapWire::Fields fields{{"text", text}};
    if (appVersion) fields.emplace_back("appVersion", *appVersion);
    if (os) fields.emplace_back("os", *os);
    return send("roadmap/suggest", fields, [done = std::move(done)](Result<QByteArray> result) {
        if (auto* failure = std::get_if<Failure>(&result)) return done(*failure);
        const QByteArray& body = std::get<QByteArray>(result);
        // The view borrows the bytes held by `result`, which last until this callback returns.
        done(RoadmapWire::suggestionsLeft(std::string_view(body.constData(), static_cast<std::size_t>(body.size()))));
    });
}

} // namespace orvane
