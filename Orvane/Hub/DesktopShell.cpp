/*
 * Sets up the hub's desktop presence and wires it to the settings. The constructor builds the
 * first-run offers, then the status menu that refers to them, and gives the hub a login switch
 * backed by those offers. Later `start()` creates the status item around that menu, connects
 * setting changes to it and to the updater, and starts the offers last. Callbacks reach the hub
 * and the offers through `QPointer`, so they do nothing once their target is destroyed.
 */
#include "Orvane/Hub/DesktopShell.h"

#include "Orvane/App/FirstRunOffers.h"
#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/App/Relaunch.h"
#include "Orvane/App/StatusItemController.h"
#include "Orvane/App/Updater.h"
#include "Orvane/Hub/AppController.h"
#include "Orvane/Hub/HubStatusMenu.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Desktop/OrvanePrograms.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>

namespace orvane {

namespace {

FirstRunOffers::Options offerOptions() {
    const auto executable = OrvanePrograms::launcher(QCoreApplication::applicationFilePath().toStdString());
    FirstRunOffers::Options options{LoginItem::forCurrentUser(executable), executable, QDir::homePath().toStdString(),
                                    1200, {}};
    // The installed copy starts once this one has quit, as a restart does.
    options.relaunchFrom = [](const std::filesystem::path& installed) {
        // Detached, so the new process outlives this one. It gets this process's id as decimal
        // text right after the flag, for instance "4312" for process 4312, and must be launched
        // before the quit below.
        QProcess::startDetached(QString::fromStdString(installed.string()),
                                {Relaunch::afterQuitFlag, QString::number(QCoreApplication::applicationPid())});
        terminateApp();
    };
    return options;
}

} // namespace

FirstRunOffers::HubSteps firstRunOfferSteps(AppController& controller) {
    QPointer<AppController> hub(&controller);
    return {[hub](const std::string& message) { if (hub) hub->showAlert(message); },
            [hub](bool on) { if (hub) hub->setInboxEnabled(on); },
            [hub] { if (hub) hub->clipboardFeature().toggleHangCopiedImages(); },
            [hub](std::optional<bool> history, std::optional<bool> links) {
                if (hub) hub->clipboardFeature().applyChoices(history, links);
            }};
}

// The menu takes a reference to `*offers_`, so `offers_` must stay declared before `menuHub_`:
// members are built in declaration order and destroyed in reverse.
DesktopShell::DesktopShell(AppController& hub, AppSettings& settings, AppEnvironment& environment, QObject* parent)
    : QObject(parent), hub_(hub), settings_(settings),
      offers_(std::make_unique<FirstRunOffers>(hub, firstRunOfferSteps(hub), settings, hub.windows(), offerOptions())),
      menuHub_(std::make_shared<HubStatusMenu>(hub, settings, environment, *offers_)) {
    // The hub may outlive this shell; the switch then reads as off and setting it has no effect.
    QPointer<FirstRunOffers> offers(offers_.get());
    hub.setLoginSwitch({[offers] { return offers && offers->isOpenAtLogin(); },
                        [offers] {
                            if (offers) offers->setOpenAtLogin();
                        }});
}

// Defined here, where the types held by `unique_ptr` are complete; the header only
// forward-declares some of them.
DesktopShell::~DesktopShell() = default;

// Call once: a second call would connect the update setting again.
void DesktopShell::start() {
    statusItem_ = std::make_unique<StatusItemController>(menuHub_);
    if (!StatusItemController::isAvailable())
        logInfo("The desktop shows no status items: Orvane stays within reach through its hot keys, its settings "
                  "window and orvane: links");
    StatusItemController* item = statusItem_.get();
    QPointer<AppController> hub(&hub_);
    item->onAppearanceChange = [hub] {
        if (hub) hub->applyAppearance();
    };
    // With the item as receiver, Qt drops these connections when it is destroyed.
    connect(&hub_, &AppController::updateApplied, item, &StatusItemController::refreshButton);
    // The button's glyph, look and tooltip follow what these settings switch, wherever they change.
    for (auto changed : {&AppSettings::hangCopiedImagesChanged, &AppSettings::swipeFromMenuBarChanged,
                         &AppSettings::takeDownAfterDropChanged, &AppSettings::zoomOnHoverChanged})
        connect(&settings_, changed, item, &StatusItemController::refreshButton);

    // The signal reports only later changes, so the stored value is applied first.
    Updater::shared().setAutomaticChecks(settings_.checkForUpdates());
    connect(&settings_, &AppSettings::checkForUpdatesChanged, this,
            [this] { Updater::shared().setAutomaticChecks(settings_.checkForUpdates()); });

    offers_->start();
}

} // namespace orvane
