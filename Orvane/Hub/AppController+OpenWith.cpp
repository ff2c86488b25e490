// The wiring of files opened with Orvane: what the feature may reach of the hub.
#include "Orvane/Hub/AppController.h"

#include "Orvane/OpenWith/OpenWithFeature.h"

namespace orvane {

void AppController::installOpenWith() {
    OpenWithFeature::Context context;
    context.clips = services_.clips;
    context.hangPinned = [this](const std::vector<std::filesystem::path>& files) { hangPinned(files, false); };
    context.showTextLine = [this] {
        setStripMode(StripMode::clipboard);
        if (reveal_.isVisible()) return;
        reveal_.handle(RevealInput::toggle(), uptime());
        updateStripPresence(true);
    };
    context.showAlert = [this](const std::string& message) { showAlert(message); };
    context.logNotice = services_.logNotice;
    openWith_ = std::make_unique<OpenWithFeature>(std::move(context));
}

} // namespace orvane
