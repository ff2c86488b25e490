/*
 * Keeps the log of network contacts in memory and mirrors it to a JSON file. The file is read
 * once, on first use; after that the cached copy is the one that counts, and each recorded contact
 * is stamped by the clock, added to it and written out with the rest.
 */
#include "Orvane/Privacy/NetworkActivity.h"

#include "OrvaneCore/Capture/OrvaneDirectories.h"
#include "OrvaneSystem/Log/AppLog.h"
#include "OrvaneSystem/Support/AtomicFile.h"
#include "OrvaneSystem/Support/FileContents.h"

#include <QUrl>

#include <exception>

namespace orvane {

NetworkActivity::NetworkActivity(std::filesystem::path file, std::shared_ptr<const Clock> clock,
                                 std::function<void(const std::string&)> logError)
    : file_(std::move(file)), clock_(std::move(clock)), logError_(std::move(logError)) {}

std::filesystem::path NetworkActivity::fileIn(const std::filesystem::path& supportFolder) {
    return supportFolder / "network-log.json";
}

NetworkActivity& NetworkActivity::shared() {
    static NetworkActivity activity(fileIn(OrvaneDirectories().support), std::make_shared<SystemClock>(),
                                    [](const std::string& message) { orvane::logError(message); });
    return activity;
}

const NetworkLog& NetworkActivity::log() {
    if (!cache_) {
        // A missing, unreadable or undecodable file is an empty log, which the next contact replaces.
        std::optional<std::string> text;
        try {
            text = readFileIfPresent(file_);
        } catch (const std::exception&) {
        }
        cache_ = text ? NetworkLog::decode(*text).value_or(NetworkLog{}) : NetworkLog{};
    }
    return *cache_;
}

void NetworkActivity::record(NetworkLog::Purpose purpose, const std::optional<QUrl>& url) {
    if (!url) return;
    const QString host = url->host(QUrl::FullyEncoded);
    // A local file URL, for example, has no host.
    if (host.isEmpty()) return;
    record(purpose, host.toStdString());
}

void NetworkActivity::record(NetworkLog::Purpose purpose, const std::string& host) {
    // Called for its loading: cache_ is empty until then, and the next line dereferences it.
    log();
    cache_->record(purpose, host, clock_->now());
    save();
}

void NetworkActivity::save() {
    try {
        writeFileAtomically(file_, cache_->encode());
    } catch (const std::exception& error) {
        // A failed write is just logged. The contact stays in the cache, so the next save writes
        // it too.
        if (logError_) logError_(std::string("Network log not saved: ") + error.what());
    }
}

} // namespace orvane
