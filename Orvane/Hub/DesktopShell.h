#pragma once
#include "Orvane/App/FirstRunOffers.h"

#include <QObject>

#include <memory>

namespace orvane {

class AppController;
class AppEnvironment;
class AppSettings;
class FirstRunOffers;
class HubStatusMenu;
class StatusItemController;

// What the running hub shows of itself on the desktop besides the strip: the status item and
// its menu, the update glue, and the first-run offers, set up as the last steps of the hub's start.
// The steps the first-run offers take in the hub, each only while the hub lives.
FirstRunOffers::HubSteps firstRunOfferSteps(AppController& hub);

class DesktopShell final : public QObject {
    Q_OBJECT

public:
    DesktopShell(AppController& hub, AppSettings& settings, AppEnvironment& environment, QObject* parent = nullptr);
    ~DesktopShell() override;

    void start();

    StatusItemController* statusItem() const { return statusItem_.get(); }
    FirstRunOffers& offers() const { return *offers_; }

private:
    AppController& hub_;
    AppSettings& settings_;
    std::unique_ptr<FirstRunOffers> offers_;
    std::shared_ptr<HubStatusMenu> menuHub_;
    std::unique_ptr<StatusItemController> statusItem_;
};

} // namespace orvane
