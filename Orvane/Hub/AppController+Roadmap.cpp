#include "Orvane/Hub/AppController.h"

#include "Orvane/App/AppLanguage.h"
#include "Orvane/Roadmap/RoadmapModel.h"
#include "Orvane/Settings/AppSettings.h"

#include <QUrl>

namespace orvane {

RoadmapModel* AppController::roadmapModel() {
    const std::string address = settings_.roadmapServer();
    if (address.empty() || !services_.roadmapIdentityKey) return nullptr;
    const QUrl server(QString::fromStdString(address), QUrl::StrictMode);
    // The identity key rides in every request body: only https, or plain http that never leaves
    // this computer, may carry it.
    if (!RoadmapClient::isTrustedServer(server)) {
        if (services_.logError) services_.logError("Roadmap server refused: it is neither https nor on this computer");
        return nullptr;
    }
    const std::string key = services_.roadmapIdentityKey();
    // A model for another address would keep talking to the old one, so the address counts too.
    if (roadmap_ && roadmap_->client().key() == key && roadmap_->client().server() == server) return roadmap_;
    if (roadmap_) roadmap_->deleteLater();
    auto note = services_.noteNetworkContact;
    roadmap_ = new RoadmapModel(RoadmapClient(server, key, AppLanguages::bundleLocalization().toStdString()),
                                [note](const QUrl& url) {
                                    if (note) note(NetworkLog::Purpose::roadmap, url);
                                },
                                this);
    return roadmap_;
}

} // namespace orvane
