#pragma once
#include "Orvane/Hub/AppController.h"
#include "Orvane/Automation/StripHub.h"
#include "OrvaneSystem/Security/PamOwnerAuthenticator.h"

#include <memory>
#include <set>
#include <string>

namespace orvane {

class AppEnvironment;
class AppSettings;
class DesktopShell;

// The running application's strip hub as the launch, the URL commands and the intents see it: the
// AppController over the environment, and the least forms of the lantern actions that have no
// window of their own yet. What cannot be done here says so in the log instead of pretending.
class RunningHub final : public StripHub {
public:
    // The owner check runs the PAM stack the options name (the system's own by default).
    RunningHub(AppSettings& settings, AppEnvironment& environment, PamOwnerAuthenticator::Options ownerCheck = {});
    ~RunningHub() override;

    // The factory the application delegate calls once its environment is ready.
    static std::unique_ptr<StripHub> make(AppSettings& settings, AppEnvironment& environment);

    AppController& controller() { return *controller_; }

    void start(std::function<void()> done) override;
    AppEnvironment& environment() override { return environment_; }
    const std::vector<Lantern>& lanterns() const override { return controller_->lanterns(); }
    std::vector<Lantern> basket() const override { return controller_->basket().toVector(); }
    LanternList basketList() const override { return controller_->basket(); }

    bool isStripShown() const override { return controller_->isStripShown(); }
    void toggleStrip() override;
    void showStrip() override;
    bool offersClipboardMode() const override;
    void setStripMode(StripMode mode) override;
    void beginSearch(std::optional<StripMode> mode) override;
    void setSearchQuery(const std::string& query) override;
    void runSearch() override;

    void copyLantern(const Lantern& lantern) override;
    void quickLook(const Lantern& lantern) override;
    void togglePin(const Lantern& lantern) override;
    void pin(const Lantern& lantern) override { controller_->pin(lantern); }
    void openEditor(const Lantern& lantern, bool beautify) override;
    void showBasket(const std::string& searchText) override;
    void showRiver(const std::optional<LanternID>& scrollTo) override;
    void showSettings(SettingsPane pane) override;
    void startScrollingCapture() override;
    void watchRegion() override;
    void pasteInSequence(const std::vector<Lantern>& lanterns) override;
    void openInvitation(const std::string& link) override { controller_->openSharedStripInvitation(link); }
    void applyFocusFilter(bool quietStrip, bool pauseClipboard) override;

    void revealLantern(const LanternID& id) override;
    std::optional<Lantern> hangCapture(const CaptureEvent& event) override { return controller_->hangCapture(event); }
    void hangFiles(const std::vector<std::filesystem::path>& files) override;

    bool isLocked() const override;
    void authenticate(std::function<void()> then) override;

    bool hasPendingWipe() const override { return controller_->hasPendingWipe(); }
    void commitWipe(std::function<void()> done) override { controller_->commitWipe(std::move(done)); }
    void removeSharedFiles() override;
    void finishIntake() override;
    bool keptEverything() const override;

private:
    // Says once per run that a window this build does not have yet was asked for.
    void unavailable(const std::string& what);

    AppSettings& settings_;
    AppEnvironment& environment_;
    std::unique_ptr<AppController> controller_;
    // The status item and the first-run offers, made at the start; last, so they go before the hub they hold.
    std::unique_ptr<DesktopShell> shell_;
    std::set<std::string> toldUnavailable_;
};

} // namespace orvane
