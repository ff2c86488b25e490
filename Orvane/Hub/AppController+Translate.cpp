// Image translation's wiring: what the feature may reach of the hub.
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/AppLanguage.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Hub/WorkPools.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Translate/TranslateFeature.h"

#include <QPointer>

namespace orvane {

// Hands the feature its reach into the hub as callbacks, then puts it in the premium state's
// translate slot. The callbacks hold a plain this, so the controller must outlive every call the
// feature makes through them.
void AppController::installTranslate() {
    QPointer<AppController> self(this);
    TranslateFeature::Context context;
    context.analysis = services_.analysis;
    context.lantern = [this](const LanternID& id) { return lantern(id); };
    context.floatLantern = [this](const Lantern& lantern, std::function<void(FloatingLanternPanel&)> done) {
        floatLantern(lantern, std::move(done));
    };
    // Asked anew on each call, so a language stored through setTarget is what the next read gets.
    context.target = [this] { return settings_.translationTarget(); };
    context.setTarget = [this](const std::string& code) { settings_.setTranslationTarget(code); };
    context.interfaceLanguage = [] { return AppLanguages::bundleLocalization().toStdString(); };
    // The same pool that reads the compare window's pictures, so the two share its workers.
    context.onPictureWorker = [this](std::function<void()> job) { pools_->start(WorkPools::Kind::largePictures, std::move(job)); };
    context.copyText = [this](const std::string& text) { copyString(text, std::nullopt); };
    context.hangImage = [this](const QImage& image, const std::string& title) { saveMadeImage(image, title); };
    context.beep = services_.beep;
    context.showAlert = [this](const std::string& message) { showAlert(message); };
    context.logError = [this](const std::string& message) { logError(message); };
    premium_->install(PremiumState::Slot::translate, std::make_unique<TranslateFeature>(std::move(context)));
}

// Null when the slot is empty or holds some other type, so callers have to check before use.
TranslateFeature* AppController::translateFeature() const {
    return dynamic_cast<TranslateFeature*>(premium_->feature(PremiumState::Slot::translate));
}

} // namespace orvane
