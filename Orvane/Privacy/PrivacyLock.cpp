/*
 * Keeps two objects in step: lock_, which decides whether a trigger locks, and screen_, from which
 * the veil levels are read. Triggers pass through lock(), the owner's check through authenticate()
 * into unlock(), and stored settings through applySettings(); each changes the state first and
 * then tells the hub through the context's callbacks. Written settings come back as change
 * signals, so start() must have run before a changed choice reaches the running state.
 */
#include "Orvane/Privacy/PrivacyLock.h"

#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Privacy/KeepingLimit.h"
#include "OrvaneSystem/Desktop/SystemEvents.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

int timerMilliseconds(double seconds) {
    // Rounded up, so 0.0004 s waits 1 ms instead of 0; a negative wait becomes 0, and anything
    // past about 24.8 days is held at the largest int, which the cast could not otherwise hold.
    return static_cast<int>(std::clamp(std::ceil(seconds * 1000), 0.0, double(std::numeric_limits<int>::max())));
}

// A one-shot timer, made on first use; coarse, so the system may bunch its wake-ups.
QTimer* oneShot(QPointer<QTimer>& timer, QObject* owner, std::function<void()> fired) {
    // `fired` is connected only when the timer is made; later calls drop theirs, so each timer
    // must be given the same action every time.
    if (!timer) {
        timer = new QTimer(owner);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::CoarseTimer);
        QObject::connect(timer, &QTimer::timeout, owner, std::move(fired));
    }
    return timer;
}

} // namespace

// `settings`, `now` and `ownerFirst` are used without a check and must be set; the other members
// may be left empty.
PrivacyLock::PrivacyLock(Context context) : context_(std::move(context)) {}

PrivacyLock::~PrivacyLock() = default;

void PrivacyLock::start() {
    // Before the observers, so a lock that is on seals the screen before any system event is
    // listened to.
    applySettings(true);
    installObservers();
}

VeilLevel PrivacyLock::veilLevel(const Lantern& lantern) const { return veilLevel(lantern.isPrivate()); }

// The clock is read on each call, so private captures close by time alone; the reseal timer merely
// has the screen applied again.
VeilLevel PrivacyLock::veilLevel(bool isPrivate) const { return screen_.veilLevel(isPrivate, context_.now()); }

bool PrivacyLock::privateIsOpen() const { return screen_.privateIsOpen(context_.now()); }

void PrivacyLock::setWatched(bool watched) {
    screen_.watched = watched;
    if (context_.refresh) context_.refresh();
}

void PrivacyLock::lock(LockTrigger trigger) {
    if (!lock_.lock(trigger)) return;
    // Sealed before the hub is told, so whatever it reads from here during `locked` is already the
    // locked state. The reseal timer has nothing left to close.
    screen_.lock();
    if (resealTimer_) resealTimer_->stop();
    if (context_.locked) context_.locked();
}

void PrivacyLock::authenticate(std::function<void()> then) {
    if (isAuthenticating_) return;
    if (!context_.checkOwner) {
        if (context_.logError) context_.logError("Nobody can be asked to confirm the owner here, so nothing sealed opens");
        return;
    }
    // Set before the call, so an answer that arrives at once still finds the flag up and clears
    // it.
    isAuthenticating_ = true;
    QPointer<PrivacyLock> self(this);
    context_.checkOwner(isLocked(), [self, then = std::move(then)](bool confirmed) {
        if (!self) return;
        // Cleared before the answer is looked at: a refusal leaves the way open for another try,
        // and `then` may itself ask again.
        self->isAuthenticating_ = false;
        if (!confirmed) return;
        // Unlocked first, so `then` runs with the private captures already open.
        self->unlock();
        if (then) then();
    });
}

void PrivacyLock::unlock() {
    lock_.unlock();
    screen_.open(context_.now());
    if (context_.unlocked) context_.unlocked();
    // Private captures seal again on screen once their open time is over.
    QPointer<PrivacyLock> self(this);
    // Starting a running timer restarts it, so a second unlock gives the full open time again.
    oneShot(resealTimer_, this, [self] {
        if (self && self->context_.refresh) self->context_.refresh();
    })->start(timerMilliseconds(PrivacyScreen::openWindow));
    rescheduleIdleTimer();
    if (context_.refresh) context_.refresh();
}

void PrivacyLock::rescheduleIdleTimer() {
    // Stopped before the early returns, so a check planned under the old settings cannot fire once
    // no new one is due.
    if (idleTimer_) idleTimer_->stop();
    const auto idle = context_.idleSeconds ? context_.idleSeconds() : std::nullopt;
    // Where the idle time cannot be read, the lock never comes on idle.
    if (!idle) return;
    const auto next = lock_.nextIdleCheck(*idle);
    if (!next) return;
    QPointer<PrivacyLock> self(this);
    oneShot(idleTimer_, this, [self] {
        if (self) self->idleCheck();
    })->start(timerMilliseconds(*next));
}

void PrivacyLock::idleCheck() {
    // The idle time is read afresh and lock() has the last word, so input since the timer was set
    // can keep the lock off; the next check is planned either way.
    if (const auto idle = context_.idleSeconds ? context_.idleSeconds() : std::nullopt) lock(LockTrigger::idle(*idle));
    rescheduleIdleTimer();
}

void PrivacyLock::applySettings(bool atLaunch) {
    const AppSettings& settings = *context_.settings;
    screen_.veilOn = settings.veilOn();
    screen_.veilsWhenWatched = settings.veilWhenWatched();
    // With no way to ask about availability the owner counts as unavailable, which turns the lock
    // off.
    const auto availability =
        context_.ownerAvailability ? context_.ownerAvailability() : OwnerAuthenticator::Availability::unavailable;
    // A lock nobody could open counts as off; the setting itself stays as the user left it.
    lock_.setEnabled(settings.appLockEnabled() && availability != OwnerAuthenticator::Availability::unavailable);
    lock_.idleTimeout = AppLock::idleTimeoutFor(settings.appLockIdleMinutes());
    // Locks without calling `locked`, unlike lock(); the hub hears of it through `settingsApplied`
    // below.
    if (atLaunch && lock_.lock(LockTrigger::of(LockTrigger::Kind::launch))) screen_.lock();
    // The two disagree here when the new settings ended a lock that the screen still shows.
    if (!lock_.isLocked && screen_.locked) {
        screen_.locked = false;
        // The work the lock took off the screen is the person's again.
        if (context_.lifted) context_.lifted();
    }
    rescheduleIdleTimer();
    if (context_.settingsApplied) context_.settingsApplied();
}

void PrivacyLock::installObservers() {
    // A second set of connections would handle every event twice.
    if (observersInstalled_) return;
    observersInstalled_ = true;
    if (const auto& events = context_.systemEvents) {
        using Kind = LockTrigger::Kind;
        connect(events.get(), &SystemEvents::screenLocked, this, [this] { lock(LockTrigger::of(Kind::screenLocked)); });
        connect(events.get(), &SystemEvents::screensaverStarted, this, [this] { lock(LockTrigger::of(Kind::screensaver)); });
        connect(events.get(), &SystemEvents::willSleep, this, [this] { lock(LockTrigger::of(Kind::sleep)); });
    }
    // A privacy setting changed anywhere reaches the running state.
    for (auto changed : {&AppSettings::veilOnChanged, &AppSettings::veilWhenWatchedChanged,
                         &AppSettings::appLockEnabledChanged, &AppSettings::appLockIdleMinutesChanged})
        connect(context_.settings, changed, this, [this] { applySettings(false); });
}

PrivacyChoices PrivacyLock::choices() const {
    const AppSettings& s = *context_.settings;
    // Filled by position, so the order must match the fields of PrivacyChoices; two swapped
    // switches would still compile.
    return {s.appLockEnabled(),  s.appLockIdleMinutes(),     s.veilOn(),        s.veilWhenWatched(),
            s.privateFromApps(), s.privateFromContent(),     s.privateApps(),   s.privateLifetimeMinutes(),
            s.scrubMetadata(),   s.excludeFromBackups()};
}

void PrivacyLock::change(const PrivacyChoices& next) {
    const PrivacyChoices now = choices();
    // A change that neither weakens protection nor destroys sooner is written at once; the rest go
    // through the owner gate.
    if (!PrivacyChoices::weakens(now, next) && !PrivacyChoices::destroysSooner(now, next)) return write(next);
    QPointer<PrivacyLock> self(this);
    context_.ownerFirst(GuardedAction::protectLess, [self, next] {
        if (self) self->write(next);
    });
}

void PrivacyLock::toggleVeil() {
    // Through the settings' one door: while locked, lifting the veil waits for the owner. The
    // settings' change signal then applies it everywhere.
    PrivacyChoices next = choices();
    next.veilOn = !next.veilOn;
    change(next);
}

// `store` must hold a function, since it is called without a check.
void PrivacyLock::changeKeepingLimit(std::int64_t now, std::int64_t next, std::function<void()> store) {
    if (KeepingLimit::keepsLess(now, next)) context_.ownerFirst(GuardedAction::keepLess, std::move(store));
    else store();
}

void PrivacyLock::write(const PrivacyChoices& choices) {
    // Nothing is applied here: the lock and veil settings reach the running state through the
    // signals connected in installObservers().
    AppSettings& settings = *context_.settings;
    settings.setAppLockEnabled(choices.appLockEnabled);
    settings.setAppLockIdleMinutes(choices.appLockIdleMinutes);
    settings.setVeilOn(choices.veilOn);
    settings.setVeilWhenWatched(choices.veilWhenWatched);
    settings.setPrivateFromApps(choices.privateFromApps);
    settings.setPrivateFromContent(choices.privateFromContent);
    settings.setPrivateApps(choices.privateApps);
    settings.setPrivateLifetimeMinutes(choices.privateLifetimeMinutes);
    settings.setScrubMetadata(choices.scrubMetadata);
    settings.setExcludeFromBackups(choices.excludeFromBackups);
}

} // namespace orvane
