// Snoozing: a lantern leaves the strip until a chosen moment or until an application comes to
// the front, and lights again on whatever strip is current then. The store keeps the sleepers and
// says which are due; the hub only asks it, on one timer for the earliest date, on every change of
// the front application and when the computer wakes.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/PrivacyState.h"
#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneSystem/Desktop/SystemEvents.h"

#include <QDate>
#include <QDateTime>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace orvane {

namespace {

std::optional<CalendarMath::DateParts> partsOf(Date date, const Calendar& calendar) {
    return CalendarMath::parts(date, calendar);
}

// The time alone, in the user's locale (17:00, or 5:00 PM).
QString shortTime(Date date, const Calendar& calendar) {
    const auto parts = partsOf(date, calendar);
    if (!parts) return {};
    return QLocale().toString(QTime(parts->hour, parts->minute), QLocale::ShortFormat);
}

// Today or tomorrow with the time, else the short date with the time.
QString relativeDateTime(Date date, Date now, const Calendar& calendar) {
    const auto parts = partsOf(date, calendar), today = partsOf(now, calendar);
    if (!parts || !today) return {};
    const QDate day(parts->year, parts->month, parts->day), nowDay(today->year, today->month, today->day);
    const QString time = shortTime(date, calendar);
    if (day == nowDay) return QCoreApplication::translate("orvane::AppController", "Today at %1", "Wake time of a snoozed lantern").arg(time);
    if (day == nowDay.addDays(1)) return QCoreApplication::translate("orvane::AppController", "Tomorrow at %1", "Wake time of a snoozed lantern").arg(time);
    // The language orders the date and the time and writes what stands between them.
    return QLocale().toString(QDateTime(day, QTime(parts->hour, parts->minute)), QLocale::ShortFormat);
}

QString timeEntryTitle(const SnoozeMenu::TimeEntry& entry, const Calendar& calendar) {
    const QString time = shortTime(entry.wakeAt, calendar);
    switch (entry.choice) {
    case SnoozeChoice::inAnHour: return QCoreApplication::translate("orvane::AppController", "In an Hour", "Snooze choice");
    case SnoozeChoice::thisEvening:
        return (entry.tonight ? QCoreApplication::translate("orvane::AppController", "Tonight, %1", "Snooze choice: %1 is the time") : QCoreApplication::translate("orvane::AppController", "This Afternoon, %1", "Snooze choice: %1 is the time")).arg(time);
    case SnoozeChoice::tomorrowMorning: return QCoreApplication::translate("orvane::AppController", "Tomorrow Morning, %1", "Snooze choice: %1 is the time").arg(time);
    case SnoozeChoice::nextWeek: return QCoreApplication::translate("orvane::AppController", "Next Monday, %1", "Snooze choice: %1 is the time").arg(time);
    }
    return time;
}

QIcon appIcon(const std::string& name) {
    if (name.empty()) return {};
    const QIcon icon = QIcon::fromTheme(QString::fromStdString(name));
    return icon.isNull() ? QIcon() : QIcon(icon.pixmap(16, 16));
}

QIcon rowPicture(const QImage& thumbnail) {
    QPixmap row(24, 16);
    row.fill(Qt::transparent);
    QPainter painter(&row);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, 24, 16), thumbnail);
    return QIcon(row);
}

} // namespace

Calendar AppController::calendar() const { return services_.calendar ? services_.calendar() : Calendar::current(); }

QAction* AppController::snoozeMenuItem(const Lantern& lantern, QMenu& menu) {
    auto* submenu = new QMenu(hubText("Light Again…", "Lantern menu"), &menu);
    QPointer<AppController> self(this);
    const Calendar cal = calendar();
    for (const auto& entry : SnoozeMenu::timeEntries(services_.clock->now(), cal)) {
        submenu->addAction(timeEntryTitle(entry, cal), [self, lantern, at = entry.wakeAt] {
            if (self) self->snooze(lantern, WakeCondition::date(at));
        });
    }
    submenu->addSeparator();
    const auto running = services_.runningApplications ? services_.runningApplications()
                                                       : std::vector<SnoozeMenu::RunningApp>{};
    const auto front = services_.frontApplication ? services_.frontApplication() : std::nullopt;
    const auto apps = SnoozeMenu::appChoices(running, front, services_.ownApplicationID.value_or("orvane"));
    if (!apps.empty()) submenu->addAction(hubText("When I Open", "Snooze menu header"))->setEnabled(false);
    for (const auto& app : apps) {
        // Menus show no indentation level: two spaces set the apps under their header.
        submenu->addAction(appIcon(app.icon), QStringLiteral("  ") + QString::fromStdString(app.name),
                           [self, lantern, id = *app.id] {
                               if (self) self->snooze(lantern, WakeCondition::app(id));
                           });
    }
    QAction* item = submenu->menuAction();
    item->setEnabled(!lantern.isPinned());
    return item;
}

void AppController::snooze(const Lantern& lantern, const WakeCondition& until) {
    try {
        services_.store->snooze(lantern.id, until);
    } catch (const LanternStoreError& error) {
        switch (error.kind()) {
        case LanternStoreError::Kind::cannotSnoozePinned:
            return showAlert(hubText("Pinned lanterns stay lit. Unpin it first.", "Snooze error").toStdString());
        case LanternStoreError::Kind::unknownLantern:
            return showAlert(hubText("This lantern is no longer on the strip.", "Snooze error").toStdString());
        default: return showAlert(error.what());
        }
    } catch (const std::exception& error) {
        return showAlert(error.what());
    }
    rescheduleSnoozeTimer();
}

void AppController::rescheduleSnoozeTimer() {
    if (snoozeTimer_) {
        snoozeTimer_->stop();
        snoozeTimer_->deleteLater();
        snoozeTimer_ = nullptr;
    }
    std::optional<Date> next;
    try {
        snoozed_ = services_.store->snoozed();
        next = services_.store->nextWake();
    } catch (const std::exception& error) {
        logError(std::string("The snoozed lanterns could not be read: ") + error.what());
    }
    if (!next) return;
    const Date now = services_.clock->now();
    const double seconds = SnoozeMenu::fireDate(*next, now).secondsSince1970 - now.secondsSince1970;
    snoozeTimer_ = new QTimer(this);
    snoozeTimer_->setSingleShot(true);
    // A few seconds late is fine; a timer much further out than Qt can count fires early, finds
    // nothing due and sets itself again.
    snoozeTimer_->setTimerType(Qt::VeryCoarseTimer);
    snoozeTimer_->setInterval(static_cast<int>(std::min(seconds * 1000, double(INT_MAX))));
    connect(snoozeTimer_, &QTimer::timeout, this, [this] { wakeDueLanterns(std::nullopt); });
    snoozeTimer_->start();
}

void AppController::wakeDueLanterns(const std::optional<std::string>& app) {
    std::vector<LanternID> due;
    try {
        due = services_.store->dueToWake(services_.clock->now(), app);
    } catch (const std::exception& error) {
        logError(std::string("The snoozed lanterns could not be read: ") + error.what());
    }
    for (const LanternID& id : due) {
        // A lantern gone or already lit by another check is no reason to keep the others asleep.
        try {
            services_.store->wake(id, stripCapacity());
        } catch (const std::exception&) {
        }
    }
    rescheduleSnoozeTimer();
}

void AppController::lightAgainNow(const LanternID& id) {
    try {
        services_.store->wake(id, stripCapacity());
    } catch (const std::exception&) {
    }
    rescheduleSnoozeTimer();
}

void AppController::startSnoozeWatch() {
    QPointer<AppController> self(this);
    if (services_.watchActivations) {
        services_.watchActivations([self](std::optional<std::string> app) {
            // Every switch of applications comes here: the store is asked only while something sleeps.
            if (self && !self->snoozed_.empty()) self->wakeDueLanterns(app);
        });
    }
    if (services_.systemEvents)
        connect(services_.systemEvents.get(), &SystemEvents::didWake, this, [this] { wakeDueLanterns(std::nullopt); });
    wakeDueLanterns(std::nullopt);
}

QAction* AppController::snoozedMenuItem(QObject* parent) {
    if (snoozed_.empty()) return nullptr;
    auto* submenu = new QMenu(hubText("Lanterns to Light Again (%1)", "Status menu item: %1 is the count")
                                  .arg(QLocale().toString(qlonglong(snoozed_.size()))),
                              qobject_cast<QWidget*>(parent));
    QAction* item = submenu->menuAction();
    if (!submenu->parent()) {
        item->setParent(parent);
        connect(item, &QObject::destroyed, submenu, &QObject::deleteLater);
    }
    const Calendar cal = calendar();
    const Date now = services_.clock->now();
    QPointer<AppController> self(this);
    for (const Lantern& lantern : snoozed_) {
        const VeilLevel level = veilLevel(lantern);
        const QString name = snoozedName(lantern);
        QString wake;
        if (lantern.wake && lantern.wake->wakeDate()) wake = relativeDateTime(*lantern.wake->wakeDate(), now, cal);
        else if (lantern.wake && lantern.wake->wakeApp()) wake = snoozedWakeText(lantern);
        QAction* row = submenu->addAction(name + QStringLiteral(" · ") + wake,
                                          [self, id = lantern.id] { if (self) self->lightAgainNow(id); });
        if (const auto thumbnail = thumbnails_.find(lantern.id); level == VeilLevel::clear && thumbnail != thumbnails_.end())
            row->setIcon(rowPicture(thumbnail->second.image));
    }
    return item;
}

QString AppController::snoozedName(const Lantern& lantern) const {
    // A sealed capture's title or file name would tell what it shows.
    if (veilLevel(lantern) == VeilLevel::sealed) return hubText("Private capture", "A sealed snoozed lantern's row");
    if (const auto summary = summaries_.find(lantern.id); summary != summaries_.end() && !summary->second.title.empty())
        return QString::fromStdString(summary->second.title);
    return QString::fromStdString(lantern.fileURL.stem().string());
}

QString AppController::snoozedWakeText(const Lantern& lantern) const {
    if (!lantern.wake) return {};
    if (const auto& app = lantern.wake->wakeApp()) {
        return hubText("When %1 opens", "Wake of a snoozed lantern: %1 is the app")
            .arg(QString::fromStdString(services_.appDisplayName ? services_.appDisplayName(*app) : *app));
    }
    const auto date = lantern.wake->wakeDate();
    const auto parts = date ? partsOf(*date, calendar()) : std::nullopt;
    if (!parts) return {};
    return QLocale().toString(QDateTime(QDate(parts->year, parts->month, parts->day), QTime(parts->hour, parts->minute)),
                              QLocale::ShortFormat);
}

} // namespace orvane
