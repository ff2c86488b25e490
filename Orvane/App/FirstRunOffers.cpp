/*
 * Decides which prompts a person sees after start, and in what order: onboarding first, then the
 * offer to install for this user, then the copy or login offer. Each step starts the next through
 * a callback or, for onboarding, through the window's close event. The install, copy and login
 * offers are recorded in the settings before they appear, so a dismissed prompt is not repeated at
 * once. Alerts and timers outlive the call that made them, so their callbacks hold guarded
 * pointers and check them before acting.
 */
#include "Orvane/App/FirstRunOffers.h"
#include "Orvane/Settings/SettingsFileWriter.h"

#include "Orvane/App/OnboardingView.h"
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Desktop/UserInstall.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace orvane {

namespace {

// A missing value reads as false, so new settings still get the offer.
constexpr const char* movePromptedKey = "movePrompted";

// The lookup takes a variable, which the text extraction tool cannot see; callers therefore mark
// their literals with QT_TRANSLATE_NOOP, under this same context name.
std::string offerText(const char* source) { return QCoreApplication::translate("FirstRunOffers", source).toStdString(); }

} // namespace

FirstRunOffers::FirstRunOffers(QObject& hub, HubSteps steps, AppSettings& settings, WindowRegistry& windows, Options options,
                               QObject* parent)
    : QObject(parent), hub_(&hub), steps_(std::move(steps)), settings_(settings), windows_(windows), options_(std::move(options)) {
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { quitting_ = true; });
}

// The offers stamp this text into the settings and compare it for equality, so any change of
// version, not just a newer one, counts as different.
std::string FirstRunOffers::appShortVersion() {
    return QCoreApplication::instance() ? QCoreApplication::applicationVersion().toStdString() : std::string();
}

bool FirstRunOffers::isInApplicationsFolder() const {
    return LoginItem::isInApplicationsFolder(options_.executable, options_.home);
}

void FirstRunOffers::start() {
    // Until onboarding has been answered, nothing else is offered here; the other offers follow
    // from its close event.
    if (!settings_.inboxPrompted()) return showOnboarding();
    QPointer<FirstRunOffers> self(this);
    offerMoveToApplications([self] {
        if (self) self->laterOffers();
    });
}

// The first time, the login question travels as a checkbox inside the copy offer. Once the copy
// offer has been used up, it gets an alert of its own.
void FirstRunOffers::laterOffers() {
    if (settings_.copyOfferedVersion())
        offerOpenAtLoginIfDue();
    else
        scheduleOffers(shouldOfferOpenAtLogin());
}

bool FirstRunOffers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == windows_.onboarding()) {
        // Reads and clears the flag in one step, so a later close without a button press is not
        // taken for an answer.
        const bool answered = std::exchange(onboardingAnswered_, false);
        // The quit closes every window, this one too: that is no answer, and an offer made then
        // would be gone unseen.
        if (quitting_) return QObject::eventFilter(watched, event);
        QPointer<FirstRunOffers> self(this);
        // Closing by the title bar still brings the install offer, but the copy offer follows only
        // a real answer. It is scheduled without login, which onboarding has already dealt with.
        offerMoveToApplications([self, answered] {
            if (self && answered) self->scheduleOffers(false);
        });
    }
    // The event is passed on, so watching the close does not prevent it.
    return QObject::eventFilter(watched, event);
}

void FirstRunOffers::afterDelay(std::function<void()> offer) {
    QPointer<QObject> hub = hub_;
    // With this object as context, the timer's callback is dropped if the object is destroyed
    // first. The hub has its own lifetime and is checked when the timer fires.
    QTimer::singleShot(options_.offerDelayMs, this, [hub, offer = std::move(offer)] {
        if (hub) offer();
    });
}

void FirstRunOffers::showError(const std::exception& error) const {
    if (hub_ && steps_.showAlert) steps_.showAlert(error.what());
}

// `then` runs at once when there is nothing to offer, otherwise only on "Not Now". Choosing to
// install drops it; the offers it would have led to can come at a later start, where the recorded
// prompt lets `then` run straight away.
void FirstRunOffers::offerMoveToApplications(std::function<void()> then) {
    QSettings& defaults = settings_.defaults();
    if (isInApplicationsFolder() || defaults.value(movePromptedKey).toBool()) {
        if (then) then();
        return;
    }
    // Recorded before anything is shown: the offer is made once, whatever becomes of it.
    defaults.setValue(movePromptedKey, true);
    SettingsFileWriter::sync(defaults);
    QPointer<FirstRunOffers> self(this);
    NonModalAlert::show(offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Install Orvane for this user?")),
                        UserInstall::runsFromBuildFolder(options_.executable)
                            ? offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is."))
                            : offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Orvane moves itself into ~/.local/bin, where opening at login works reliably.")),
                        NonModalAlert::Style::informational, nullptr,
                        {{offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Install for This User")),
                          [self] {
                              if (self && self->hub_) self->moveToApplications();
                          }},
                         {offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Not Now")), std::move(then)}});
}

void FirstRunOffers::moveToApplications() {
    const auto destination = UserInstall::destination(options_.executable, options_.home);
    try {
        UserInstall::install(options_.executable, destination);
    } catch (const std::exception& error) {
        // A failed install ends here: no relaunch, and the running program carries on from where
        // it is.
        showError(error);
        return;
    }
    if (options_.relaunchFrom) options_.relaunchFrom(destination);
}

void FirstRunOffers::showOnboarding() {
    QPointer<FirstRunOffers> self(this);
    // The registry gets a factory, not a finished window, so the guarded pointer is checked when
    // the window is actually built.
    windows_.showOnboarding([self] () -> std::unique_ptr<QWidget> {
        if (!self) return nullptr;
        // Must be read before the stamp below, which would turn the answer to false.
        const bool offersLogin = self->shouldOfferOpenAtLogin();
        // The onboarding counts as this version's login offer.
        if (offersLogin) self->settings_.setLoginOfferedVersion(appShortVersion());
        auto view = std::make_unique<OnboardingView>(
            offersLogin,
            [self](bool login) {
                if (self) self->onboardingLater(login);
            },
            [self](bool login) {
                if (self) self->onboardingEnable(login);
            });
        view->setWindowTitle(QStringLiteral("Orvane"));
        // Only a close button: the window neither shrinks into the task bar nor grows.
        view->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
        view->setFixedSize(view->windowSize());
        return view;
    });
    // The filter goes on the registry's own window, the one eventFilter compares against. Without
    // it, closing onboarding would lead to no further offers.
    if (QWidget* window = windows_.onboarding()) window->installEventFilter(this);
}

void FirstRunOffers::onboardingLater(bool openAtLogin) {
    if (!hub_) return;
    // Recorded only on an answer: a window closed by its title bar leaves this unset, and
    // onboarding shows again at the next start.
    settings_.setInboxPrompted(true);
    if (openAtLogin) enableLoginItem();
    // Must be set before close(), which delivers the close event, and so runs eventFilter, before
    // it returns.
    onboardingAnswered_ = true;
    if (QWidget* window = windows_.onboarding()) window->close();
}

// Same course as onboardingLater, except that the Inbox is switched on first.
void FirstRunOffers::onboardingEnable(bool openAtLogin) {
    if (!hub_) return;
    if (steps_.setInboxEnabled) steps_.setInboxEnabled(true);
    settings_.setInboxPrompted(true);
    if (openAtLogin) enableLoginItem();
    onboardingAnswered_ = true;
    if (QWidget* window = windows_.onboarding()) window->close();
}

// Due only when opening at login is off, the program sits where it works reliably, the person has
// not refused it, and this version has not asked yet. A stamp from another version lets the
// question come again.
bool FirstRunOffers::shouldOfferOpenAtLogin() const {
    if (isOpenAtLogin() || !isInApplicationsFolder()) return false;
    if (settings_.loginItemDeclined()) return false;
    const auto& offered = settings_.loginOfferedVersion();
    return !offered || *offered != appShortVersion();
}

void FirstRunOffers::scheduleOffers(bool loginDue) {
    // The copy offer is made once in the application's life.
    if (settings_.copyOfferedVersion()) return;
    // Stamped before the delay, so a second call during the wait stops at the check above.
    settings_.setCopyOfferedVersion(appShortVersion());
    if (loginDue) settings_.setLoginOfferedVersion(appShortVersion());
    QPointer<FirstRunOffers> self(this);
    afterDelay([self, loginDue] {
        if (self) self->showCopyOffer(loginDue);
    });
}

void FirstRunOffers::offerOpenAtLoginIfDue() {
    if (!shouldOfferOpenAtLogin()) return;
    // Stamped before the wait, so shouldOfferOpenAtLogin() already answers false while the timer
    // runs.
    settings_.setLoginOfferedVersion(appShortVersion());
    QPointer<FirstRunOffers> self(this);
    afterDelay([self] {
        if (self) self->showLoginOffer();
    });
}

void FirstRunOffers::showCopyOffer(bool withLogin) {
    auto* boxes = new QWidget;
    auto* stack = new QVBoxLayout(boxes);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    // Guarded pointers, because the button's action may run when the boxes are already gone; a
    // missing box then reads as unticked.
    std::vector<QPointer<QCheckBox>> checks;
    const auto add = [&](const char* title) {
        auto* box = new QCheckBox(QCoreApplication::translate("FirstRunOffers", title), boxes);
        box->setChecked(true);
        box->setFixedSize(300, 22);
        stack->addWidget(box);
        checks.emplace_back(box);
    };
    add(QT_TRANSLATE_NOOP("FirstRunOffers", "Images you copy"));
    add(QT_TRANSLATE_NOOP("FirstRunOffers", "Text you copy, with its style"));
    add(QT_TRANSLATE_NOOP("FirstRunOffers", "Links you copy"));
    // Asked again because opening at login may have been turned on during the delay.
    const bool offersLogin = withLogin && !isOpenAtLogin();
    if (offersLogin) add(QT_TRANSLATE_NOOP("FirstRunOffers", "Open at login"));

    QPointer<FirstRunOffers> self(this);
    const auto checked = [](const QPointer<QCheckBox>& box) { return box && box->isChecked(); };
    NonModalAlert::show(
        offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Hang what you copy too?")),
        offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy "
             "again. Password fields, password managers and apps you exclude are always skipped.")),
        NonModalAlert::Style::informational, boxes,
        {{offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Turn On")),
          [self, checks, checked, offersLogin] {
              if (!self || !self->hub_) return;
              // The indexes follow the order of the add() calls. The fourth box exists only when
              // login was offered, so index 3 is read only then; nullopt means the question was
              // not put.
              self->applyCopyOffer(checked(checks[0]), checked(checks[1]), checked(checks[2]),
                                   offersLogin ? std::optional<bool>(checked(checks[3])) : std::nullopt);
          }},
         {offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Not Now")), {}}});
}

void FirstRunOffers::applyCopyOffer(bool images, bool copiedText, bool links, std::optional<bool> openAtLogin) {
    if (!hub_) return;
    // The step only flips the setting, so it is called only on a difference: ticked while already
    // on does nothing, unticked while on turns it off.
    if (settings_.hangCopiedImages() != images && steps_.toggleHangCopiedImages) steps_.toggleHangCopiedImages();
    if (steps_.applyClipboardChoices) steps_.applyClipboardChoices(copiedText, links);
    // An unticked or absent login box changes nothing; it is not recorded as a refusal.
    if (openAtLogin.value_or(false)) enableLoginItem();
}

void FirstRunOffers::showLoginOffer() {
    // The hub may have gone, or login may have been turned on, while the timer waited.
    if (!hub_ || isOpenAtLogin()) return;
    QPointer<FirstRunOffers> self(this);
    // "Not Now" records nothing: the offer comes again with the next version.
    NonModalAlert::show(offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Open Orvane at login?")),
                        offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Orvane doesn't open when you log in, so after a restart your strip is gone until you "
                             "open it again.")),
                        NonModalAlert::Style::informational, nullptr,
                        {{offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Open at Login")),
                          [self] {
                              if (self && self->hub_) self->enableLoginItem();
                          }},
                         {offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Not Now")), {}}});
}

void FirstRunOffers::enableLoginItem() {
    const LoginItem& item = options_.loginItem;
    if (item.isEnabled()) return;
    try {
        item.setEnabled(true);
        // Reached only if enabling did not throw, so an earlier refusal is cleared only by
        // success.
        settings_.setLoginItemDeclined(false);
    } catch (const std::exception& error) {
        // When approval is what is missing, the settings opened below take the place of the error
        // message.
        if (!item.needsApproval()) showError(error);
    }
    if (item.needsApproval()) item.openSettings();
}

void FirstRunOffers::setOpenAtLogin() {
    const LoginItem& item = options_.loginItem;
    // Read once, before the change: the new state and the recorded refusal both derive from it.
    const bool wasOn = item.isEnabled();
    // Turning it off works from any folder; only turning it on needs the installed location.
    if (wasOn || isInApplicationsFolder()) {
        try {
            item.setEnabled(!wasOn);
            // Turning it off by hand is the refusal the offers respect; turning it on clears it.
            settings_.setLoginItemDeclined(wasOn);
        } catch (const std::exception& error) {
            showError(error);
        }
        return;
    }
    auto* alert = new QMessageBox(QMessageBox::NoIcon, QString(), QString::fromStdString(offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Install Orvane for this user first"))),
                                  QMessageBox::Ok);
    alert->setInformativeText(QString::fromStdString(offerText(QT_TRANSLATE_NOOP("FirstRunOffers", "Opening at login works reliably only from ~/.local/bin."))));
    // open() returns at once, so the box lives on the heap and deletes itself when closed.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowTitle(QStringLiteral("Orvane"));
    alert->setWindowModality(Qt::ApplicationModal);
    alert->open();
    alert->activateWindow();
}

} // namespace orvane
