#pragma once
// Qt first: its headers set up what the meta-object compiler needs to read the standard library.
#include <QByteArray>
#include <QPointer>
#include <QUrl>

#include "OrvaneCore/Roadmap/RoadmapPayload.h"
#include "OrvaneCore/Roadmap/RoadmapWire.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

class QNetworkReply;

namespace orvane {

// The one client of the roadmap service: its base address, the identity key it speaks for and
// the interface language. Every operation is one POST of a JSON object under the base address,
// answered on the main thread as a value or one of its failures. It retries nothing, keeps
// nothing and follows no redirect, so the key in the body goes to the configured host alone; and
// it reads no reply past `maximumReplyBytes`, which it answers as `tooLarge`.
class RoadmapClient {
public:
    enum class Failure { offline, refused, limit, closed, missing, server, tooLarge };
    // Thousands of features with their descriptions take a few megabytes; more is no roadmap.
    static constexpr qint64 maximumReplyBytes = 16 * 1000 * 1000;
    template <class T> using Result = std::variant<T, Failure>;

    // A request in flight; cancelling it ends it as `offline`. Harmless once it has ended.
    class Request {
    public:
        Request() = default;
        explicit Request(QNetworkReply* reply);
        void cancel();

    private:
        QPointer<QNetworkReply> reply_;
    };

    RoadmapClient(QUrl server, std::string key, std::string language,
                  std::chrono::milliseconds timeout = std::chrono::seconds(15));

    const QUrl& server() const { return server_; }
    const std::string& key() const { return key_; }
    const std::string& language() const { return language_; }

    // Whether an address may be given the key: https, or plain http to this computer alone.
    static bool isTrustedServer(const QUrl& server);
    // 200 is success; 403 refused, 404 missing, 409 closed, 429 limit; every other status server.
    static std::optional<Failure> failureForStatus(int status);

    // The roadmap, decoded off the main thread; a reply that does not decode is `server`.
    Request fetchRoadmap(std::function<void(Result<RoadmapPayload>)> done) const;
    // Casts (true) or takes back (false) the vote on a feature; the reply's body is not read.
    Request vote(std::int64_t feature, bool vote, std::function<void(std::optional<Failure>)> done) const;
    // Sends a suggestion; the versions are left out of the request when not given. Answers the
    // number of suggestions still allowed, 0 when the reply does not say.
    Request suggest(const std::string& text, const std::optional<std::string>& appVersion,
                    const std::optional<std::string>& os, std::function<void(Result<std::int64_t>)> done) const;
    // The shared step: posts the fields with the key and language to the path under the base
    // address and answers the body of a 200 reply.
    Request send(const std::string& path, const RoadmapWire::Fields& fields,
                 std::function<void(Result<QByteArray>)> done) const;

    // The address of a path under the base address: one separator between them, none added after.
    QUrl url(const std::string& path) const;

private:
    QUrl server_;
    std::string key_;
    std::string language_;
    std::chrono::milliseconds timeout_;
};

} // namespace orvane
