#pragma once
#include "Orvane/Security/GuardedAction.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Privacy/AppLock.h"
#include "OrvaneCore/Privacy/LockTrigger.h"
#include "OrvaneCore/Privacy/PrivacyChoices.h"
#include "OrvaneCore/Privacy/PrivacyScreen.h"
#include "OrvaneCore/Privacy/VeilLevel.h"
#include "OrvaneSystem/Security/OwnerAuthenticator.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTimer;

namespace orvane {

class AppSettings;
class SystemEvents;

// The privacy lock and the screen every view obeys: the lock's rule and its idle timer, the owner's
// check that unlocks and opens private captures for a while (and the timer that seals them again),
// the system's lock, screen-saver and sleep events, and the privacy settings, changed through one
// door that waits for the owner while a change lowers protection. What the lock takes off the
// screen and brings back crosses features: the hub does it when told. Main thread only.
class PrivacyLock final : public QObject {
    Q_OBJECT

public:
    struct Context {
        AppSettings* settings = nullptr;
        std::function<Date()> now;
        // How long the person has been idle; none where it cannot be read (the lock never comes on idle).
        std::function<std::optional<double>()> idleSeconds;
        // Asks the owner (the words say whether it unlocks); `done` hears whether they confirmed.
        // None where nobody can be asked.
        std::function<void(bool locked, std::function<void(bool)> done)> checkOwner;
        std::shared_ptr<SystemEvents> systemEvents;
        // Whether an owner check can be made at all; a lock nobody could open counts as off.
        std::function<OwnerAuthenticator::Availability()> ownerAvailability;
        // The lock came on: every window that shows a capture goes, and the screen is applied.
        std::function<void()> locked;
        // The owner unlocked: what the lock took off the screen comes back.
        std::function<void()> unlocked;
        // The lock's settings lifted a lock (turned off, or nobody could open it): the windows the
        // lock took off the screen come back.
        std::function<void()> lifted;
        // The privacy screen changed: it is applied everywhere.
        std::function<void()> refresh;
        // The privacy settings were carried in (after the lock's part): the rest follows them.
        std::function<void()> settingsApplied;
        // The owner gate: `run` at once, or once the owner confirmed while locked.
        std::function<void(GuardedAction, std::function<void()> run)> ownerFirst;
        std::function<void(const std::string&)> logError;
    };

    explicit PrivacyLock(Context context);
    ~PrivacyLock() override;

    // Once at start: the settings (sealing a lock that is on) and the system's events.
    void start();

    const PrivacyScreen& screen() const { return screen_; }
    const AppLock& appLock() const { return lock_; }
    bool isLocked() const { return screen_.locked; }
    // The lock is on and someone can open it.
    bool isLockEnabled() const { return lock_.isEnabled; }
    // The level of one capture now, and the one level of every copied-text card.
    VeilLevel veilLevel(const Lantern& lantern) const;
    VeilLevel veilLevel(bool isPrivate) const;
    VeilLevel clipVeilLevel() const { return screen_.clipVeilLevel(); }
    bool privateIsOpen() const;
    // Whether someone may see the screen, as the veil's screen watch found.
    void setWatched(bool watched);

    // Locks when the lock's rule allows the trigger: seals the screen, then the hub takes every
    // window that shows a capture off the screen and applies it. Nothing when the rule says no.
    void lock(LockTrigger trigger);
    // Asks the owner once ("unlock Orvane" while locked, else "show private captures"); on success
    // unlocks and opens private captures, then runs `then`. While a check is on screen another
    // request is dropped, its action with it; a refusal changes nothing.
    void authenticate(std::function<void()> then = {});
    // The idle timer after an input, a lock or a settings change; fires into idleCheck.
    void rescheduleIdleTimer();
    void idleCheck();
    // Carries the privacy settings into the running state.
    void applySettings(bool atLaunch);

    // The privacy settings as they stand, and the one way the settings change them: while locked, a
    // change that lowers protection waits for the owner and is applied only after success.
    PrivacyChoices choices() const;
    void change(const PrivacyChoices& next);
    // The veil switch, flipped by its shortcut and menu item, through that one door.
    void toggleVeil();
    // Stores a keeping limit (`store`) going from `now` to `next`: one that keeps less takes what
    // lies past it away at once, so while locked it waits for the owner; one that keeps more, at once.
    void changeKeepingLimit(std::int64_t now, std::int64_t next, std::function<void()> store);

    // One-shot, made on first use: the next idle check, and the reseal after an unlock.
    QTimer* idleTimer() const { return idleTimer_.data(); }
    QTimer* resealTimer() const { return resealTimer_.data(); }

private:
    void unlock();
    void installObservers();
    void write(const PrivacyChoices& choices);

    Context context_;
    // What every view obeys; everything off at start.
    PrivacyScreen screen_;
    // Off, never on idle, not locked until the settings are carried in.
    AppLock lock_;
    QPointer<QTimer> idleTimer_;
    QPointer<QTimer> resealTimer_;
    // An owner check is on screen: one at a time.
    bool isAuthenticating_ = false;
    bool observersInstalled_ = false;
};

} // namespace orvane
