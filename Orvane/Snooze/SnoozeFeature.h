#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Actions/SnoozeMenu.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Privacy/VeilLevel.h"
#include "OrvaneCore/Support/Calendar.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QImage;
class QTimer;

namespace orvane {

class LanternStore;
class SystemEvents;

// Snoozing: a lantern leaves the strip until a chosen moment or until an application comes to
// the front, and lights again on whatever strip is current then. The store keeps the sleepers and
// says which are due; the feature only asks it, on one timer for the earliest date, on every change
// of the front application and when the computer wakes. It keeps the sleepers as last read for the
// menus and the settings' list. Main thread only.
class SnoozeFeature final : public QObject, public Feature {
    Q_OBJECT

  public:
    struct Context {
        std::shared_ptr<LanternStore> store;
        std::function<Date()> now;
        // The user's calendar, in which the menu's times are reckoned.
        std::function<Calendar()> calendar;
        // How many lanterns the current strip holds, where a woken one lights.
        std::function<std::int64_t()> capacity;
        // The applications with windows on the desktop, front-most first, the one in front, and
        // this application's own id; none offers none.
        std::function<std::vector<SnoozeMenu::RunningApp>()> runningApplications;
        std::function<std::optional<std::string>()> frontApplication;
        std::string ownApplicationID;
        // Hands every application that comes to the front to the handler for the life of the
        // application; none hears of none.
        std::function<void(std::function<void(std::optional<std::string>)>)> watchActivations;
        // Tells when the computer wakes; none when nothing tells.
        std::shared_ptr<SystemEvents> systemEvents;
        std::function<VeilLevel(const Lantern&)> veilLevel;
        // The lantern's strip picture while it has one, and its summary's title (empty without).
        std::function<const QImage*(const LanternID&)> picture;
        std::function<std::string(const LanternID&)> title;
        std::function<std::string(const std::string&)> appDisplayName;
        std::function<void(const std::string&)> showAlert;
        std::function<void(const std::string&)> logError;
    };

    explicit SnoozeFeature(Context context);
    ~SnoozeFeature() override;

    // Watches applications coming to the front and the computer waking, and checks once.
    void start() override;
    // "Lanterns to Light Again (n)", owned by `parent`; none when nothing sleeps.
    QAction* statusItem(QObject* parent) override;

    // "Light Again…" with its submenu, made in `menu`: the preset times that still have a moment,
    // a separator, then "When I Open" and the running applications. Disabled for a pinned lantern.
    QAction* menuItem(const Lantern& lantern, QMenu& menu);
    // Snoozes and reschedules, or says why not (a pinned lantern stays lit).
    void snooze(const Lantern& lantern, const WakeCondition& until);
    // Reads the sleepers again and sets the one timer for the earliest dated wake.
    void reschedule();
    // Lights every lantern due now (or waiting for `app`), then reschedules.
    void wakeDue(const std::optional<std::string>& app);
    void lightAgainNow(const LanternID& id);

    const std::vector<Lantern>& lanterns() const { return snoozed_; }
    // How a sleeper is named in lists: its summary's title, else its file's name; a sealed one
    // only as a private capture.
    QString name(const Lantern& lantern) const;
    // When it lights again, for the settings' list: "When … opens", or the date and time in the
    // user's locale; empty without a wake.
    QString wakeText(const Lantern& lantern) const;
    // The wake-up timer while a dated wake waits.
    QTimer* timer() const { return timer_; }

  private:
    Context context_;
    std::vector<Lantern> snoozed_;
    QTimer* timer_ = nullptr;
};

} // namespace orvane
