// The roadmap's wiring: what the feature may reach of the hub.
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/AppLanguage.h"
#include "Orvane/Roadmap/RoadmapConnection.h"
#include "Orvane/Settings/AppSettings.h"

namespace orvane {

// Each callback reaches into the hub when it is called, not when it is wired, so a roadmap server
// changed in the settings is read at the next use without building the connection again.
void AppController::installRoadmap() {
    RoadmapConnection::Context context;
    context.serverAddress = [this] { return settings_.roadmapServer(); };
    context.identityKey = services_.roadmapIdentityKey;
    context.onKeyringWorker = [this](std::function<void()> job) { pools_->start(WorkPools::Kind::keyring, std::move(job)); };
    context.language = [] { return AppLanguages::bundleLocalization().toStdString(); };
    // The note function is copied into the callback and may be empty, so it is tested before each
    // call.
    context.noteContact = [note = services_.noteNetworkContact](const QUrl& url) {
        if (note) note(NetworkLog::Purpose::roadmap, url);
    };
    context.logError = services_.logError;
    roadmap_ = std::make_unique<RoadmapConnection>(std::move(context));
}

} // namespace orvane
