#include "Orvane/Hub/AppController.h"

#include "Orvane/App/AppLanguage.h"
#include "Orvane/Roadmap/RoadmapModel.h"
#include "Orvane/Settings/AppSettings.h"

#include <QUrl>

namespace orvane {

std::optional<QUrl> AppController::trustedRoadmapServer() {
    const std::string address = settings_.roadmapServer();
    if (address.empty() || !services_.roadmapIdentityKey) return std::nullopt;
    const QUrl server(QString::fromStdString(address), QUrl::StrictMode);
    // The identity key rides in every request body: only https, or plain http that never leaves
    // this computer, may carry it.
    if (!RoadmapClient::isTrustedServer(server)) {
        if (services_.logError) services_.logError("Roadmap server refused: it is neither https nor on this computer");
        return std::nullopt;
    }
    return server;
}

AppController::RoadmapAccess AppController::roadmapAccess() {
    if (!trustedRoadmapServer()) return RoadmapAccess::unavailable;
    if (roadmapKey_) return RoadmapAccess::ready;
    // Quietly: the caller is drawing what this answers.
    if (!roadmapKeyAsked_) startRoadmapKeyAsk();
    return roadmapKeyAsking_ ? RoadmapAccess::askingKey : RoadmapAccess::noKey;
}

void AppController::askRoadmapKey() {
    if (startRoadmapKeyAsk()) emit roadmapChanged();
}

bool AppController::startRoadmapKeyAsk() {
    if (roadmapKeyAsking_ || roadmapKey_ || !services_.roadmapIdentityKey) return false;
    roadmapKeyAsked_ = roadmapKeyAsking_ = true;
    // The keyring may show a prompt and wait for the person as long as it likes.
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::keyring, [ask = services_.roadmapIdentityKey, self] {
        auto key = std::make_shared<std::optional<std::string>>(ask());
        QMetaObject::invokeMethod(
            self.data(), [self, key] { if (self) self->roadmapKeyArrived(std::move(*key)); }, Qt::QueuedConnection);
    });
    return true;
}

void AppController::roadmapKeyArrived(std::optional<std::string> key) {
    roadmapKeyAsking_ = false;
    roadmapKey_ = std::move(key);
    emit roadmapChanged();
}

RoadmapModel* AppController::roadmapModel() {
    const auto server = trustedRoadmapServer();
    if (!server || !roadmapKey_) return nullptr;
    // A model for another address would keep talking to the old one.
    if (roadmap_ && roadmap_->client().server() == *server) return roadmap_;
    if (roadmap_) roadmap_->deleteLater();
    auto note = services_.noteNetworkContact;
    roadmap_ = new RoadmapModel(RoadmapClient(*server, *roadmapKey_, AppLanguages::bundleLocalization().toStdString()),
                                [note](const QUrl& url) {
                                    if (note) note(NetworkLog::Purpose::roadmap, url);
                                },
                                this);
    return roadmap_;
}

} // namespace orvane
