// The brand kit as the hub holds it: its feature object in the brand slot, given the hub's settings,
// folders, worker, clipboard and windows.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Hub/WorkPools.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Settings/AppSettings.h"

#include <QPointer>
#include <QSettings>

namespace orvane {

void AppController::installBrandKit() {
    QPointer<AppController> self(this);
    BrandKitFeature::Context context;
    context.settings = &settings_;
    context.support = services_.directories.support;
    context.caches = services_.directories.caches;
    context.settingsFolder =
        std::filesystem::path(settings_.defaults().fileName().toStdString()).parent_path();
    context.background = [self](std::function<void()> job) {
        if (self) self->pools_->start(WorkPools::Kind::brandKit, std::move(job));
    };
    context.writePasteboard = services_.writePasteboard;
    context.showCopied = [self](const LanternID& id) {
        if (self) self->showCopiedHUD(id);
    };
    context.showAlert = [self](const std::string& message) {
        if (self) self->showAlert(message);
    };
    context.logError = [self](const std::string& message) {
        if (self) self->logError(message);
    };
    context.showBrandKitSettings = [self] {
        if (self) self->showSettings(SettingsPane::tools);
    };
    context.choosePicture = services_.choosePicture;
    context.moveToTrash = services_.moveToTrash;
    context.samplePicture = [self]() -> std::optional<std::filesystem::path> {
        if (!self) return std::nullopt;
        std::optional<std::filesystem::path> newest;
        std::optional<Date> newestAt;
        for (const Lantern& lantern : self->lanterns()) {
            // A preview nobody asked for shows only a capture that may be shown plainly.
            if (lantern.kind != LanternKind::image || self->privacyLock_->veilLevel(lantern) != VeilLevel::clear) continue;
            // Among captures of one time the first in the strip's order wins.
            if (!newestAt || lantern.createdAt > *newestAt) {
                newestAt = lantern.createdAt;
                newest = lantern.fileURL;
            }
        }
        return newest;
    };
    premium_->install(PremiumState::Slot::brand, std::make_unique<BrandKitFeature>(std::move(context)));
}

BrandKitFeature& AppController::brandKit() const {
    return *static_cast<BrandKitFeature*>(premium_->feature(PremiumState::Slot::brand));
}

} // namespace orvane
