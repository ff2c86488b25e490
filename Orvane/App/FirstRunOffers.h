#pragma once
#include "OrvaneSystem/Desktop/LoginItem.h"

#include <QObject>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orvane {

class AppSettings;
class WindowRegistry;

// The offers that settle how Orvane lives on the machine, each made at most as often as it
// should be: installing itself where applications live (once ever), the onboarding window (until
// its choice is made), the copy offer (once ever) and opening at login (once per version while
// it is off and the user never turned it off). Also the open-at-login switch of the settings and
// the status menu. All but the onboarding window and the switch's alert are non-modal alerts, so
// the application keeps working while an offer waits; and they come one at a time: the onboarding
// first, the move offer once it has closed, the copy or login offer once the move offer is
// answered. The hub is reached only through the few steps the offers take in it, and only while it
// lives. Main thread only.
class FirstRunOffers final : public QObject {
    Q_OBJECT

public:
    struct Options {
        LoginItem loginItem;
        // The running executable and the user's home, which tell whether Orvane is installed.
        std::filesystem::path executable;
        std::filesystem::path home;
        // How long after the onboarding choice (or the start) a delayed offer comes.
        int offerDelayMs = 1200;
        // Starts that executable once this process has ended, then quits through the normal path.
        std::function<void(const std::filesystem::path&)> relaunchFrom;
    };

    // What the offers change in the running hub.
    struct HubSteps {
        std::function<void(const std::string&)> showAlert;
        std::function<void(bool)> setInboxEnabled;
        std::function<void()> toggleHangCopiedImages;
        std::function<void(std::optional<bool> history, std::optional<bool> links)> applyClipboardChoices;
    };

    // `hub` tells whether the hub still lives; the steps are taken only while it does.
    FirstRunOffers(QObject& hub, HubSteps steps, AppSettings& settings, WindowRegistry& windows, Options options,
                   QObject* parent = nullptr);

    // The last steps of the hub's start: the onboarding window while its choice is not made (the
    // move offer follows it); else the move offer, then the open-at-login offer once the copy offer
    // was made, else the copy offer.
    void start();

    // "CFBundleShortVersionString": the application's version, empty when it has none.
    static std::string appShortVersion();

    bool isInApplicationsFolder() const;
    bool isOpenAtLogin() const { return options_.loginItem.isEnabled(); }

    // The move offer, once ever; `then` runs once it is answered "Not Now", or at once when no
    // offer is due.
    void offerMoveToApplications(std::function<void()> then = {});
    void moveToApplications();
    void showOnboarding();
    bool shouldOfferOpenAtLogin() const;
    void scheduleOffers(bool loginDue);
    void offerOpenAtLoginIfDue();
    void showCopyOffer(bool withLogin);
    // The copy offer's boxes; `openAtLogin` only when that box was shown.
    void applyCopyOffer(bool images, bool text, bool links, std::optional<bool> openAtLogin);
    void showLoginOffer();
    void enableLoginItem();
    // Flips opening at login; outside an installed place, while it is off, says to install first.
    void setOpenAtLogin();

    // The onboarding choices: "Later" and "Turn On", each with the open-at-login choice.
    void onboardingLater(bool openAtLogin);
    void onboardingEnable(bool openAtLogin);

protected:
    // The onboarding window closing, by its buttons or its close box: the move offer's moment.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void laterOffers();
    void afterDelay(std::function<void()> offer);
    void showError(const std::exception& error) const;

    QPointer<QObject> hub_;
    HubSteps steps_;
    AppSettings& settings_;
    WindowRegistry& windows_;
    Options options_;
    // Set by Later and Turn On just before they close the onboarding, so its closing also
    // schedules the copy offer; the close box schedules nothing.
    bool onboardingAnswered_ = false;
    // The event loop has ended: what closes now closes for the quit.
    bool quitting_ = false;
};

} // namespace orvane
