// Snoozing: the menus that put a lantern to sleep, the one timer for the earliest dated wake, and
// the watch of the front application and the computer's wake that lights the sleepers again.
#include "Orvane/Snooze/SnoozeFeature.h"

#include "OrvaneCore/LanternStore.h"
#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneSystem/Desktop/SystemEvents.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QIcon>
#include <QImage>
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

// Empty when the date cannot be split into parts; the text helpers below then return an empty
// string.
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
    // Calendar days are compared, not hours: at 23:30 a wake at 00:30 is an hour away and still
    // reads as tomorrow.
    const QDate day(parts->year, parts->month, parts->day), nowDay(today->year, today->month, today->day);
    const QString time = shortTime(date, calendar);
    if (day == nowDay)
        return QCoreApplication::translate("orvane::AppController", "Today at %1",
                                           "Wake time of a snoozed lantern")
            .arg(time);
    if (day == nowDay.addDays(1))
        return QCoreApplication::translate("orvane::AppController", "Tomorrow at %1",
                                           "Wake time of a snoozed lantern")
            .arg(time);
    // The language orders the date and the time and writes what stands between them.
    return QLocale().toString(QDateTime(day, QTime(parts->hour, parts->minute)), QLocale::ShortFormat);
}

QString timeEntryTitle(const SnoozeMenu::TimeEntry& entry, const Calendar& calendar) {
    const QString time = shortTime(entry.wakeAt, calendar);
    // There is no default branch, so a choice without a case here falls through to the bare time
    // at the end.
    switch (entry.choice) {
    case SnoozeChoice::inAnHour:
        return QCoreApplication::translate("orvane::AppController", "In an Hour", "Snooze choice");
    case SnoozeChoice::thisEvening:
        // The same choice carries either wording; the entry's tonight flag picks it.
        return (entry.tonight ? QCoreApplication::translate("orvane::AppController", "Tonight, %1",
                                                            "Snooze choice: %1 is the time")
                              : QCoreApplication::translate("orvane::AppController", "This Afternoon, %1",
                                                            "Snooze choice: %1 is the time"))
            .arg(time);
    case SnoozeChoice::tomorrowMorning:
        return QCoreApplication::translate("orvane::AppController", "Tomorrow Morning, %1", "Snooze choice: %1 is the time")
            .arg(time);
    case SnoozeChoice::nextWeek:
        return QCoreApplication::translate("orvane::AppController", "Next Monday, %1", "Snooze choice: %1 is the time")
            .arg(time);
    }
    return time;
}

QIcon appIcon(const std::string& name) {
    if (name.empty()) return {};
    // A name the theme does not know gives a null icon, and the menu row simply has no picture.
    const QIcon icon = QIcon::fromTheme(QString::fromStdString(name));
    return icon.isNull() ? QIcon() : QIcon(icon.pixmap(16, 16));
}

QIcon rowPicture(const QImage& thumbnail) {
    QPixmap row(24, 16);
    // A new pixmap starts with undefined contents, which would show through the transparent parts
    // of a thumbnail.
    row.fill(Qt::transparent);
    QPainter painter(&row);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The thumbnail is scaled to fill 24 by 16, so the rows line up whatever its own size.
    painter.drawImage(QRect(0, 0, 24, 16), thumbnail);
    return QIcon(row);
}

} // namespace

SnoozeFeature::SnoozeFeature(Context context) : QObject(), context_(std::move(context)) {}

SnoozeFeature::~SnoozeFeature() = default;

// Returns the submenu's action for the caller to place; the submenu itself belongs to the given
// menu. The handlers hold a copy of the lantern, because the reference may be gone by the time of
// a click, and a QPointer in case the feature is.
QAction* SnoozeFeature::menuItem(const Lantern& lantern, QMenu& menu) {
    auto* submenu = new QMenu(
        QCoreApplication::translate("orvane::AppController", "Light Again…", "Lantern menu"), &menu);
    QPointer<SnoozeFeature> self(this);
    const Calendar cal = context_.calendar();
    for (const auto& entry : SnoozeMenu::timeEntries(context_.now(), cal)) {
        // The wake time is fixed when the menu is built, so a click some minutes later still uses
        // the time shown on the row.
        submenu->addAction(timeEntryTitle(entry, cal), [self, lantern, at = entry.wakeAt] {
            if (self) self->snooze(lantern, WakeCondition::date(at));
        });
    }
    submenu->addSeparator();
    // The callback is optional; without it the list is empty and the application part may stay out
    // of the menu.
    const auto running =
        context_.runningApplications ? context_.runningApplications() : std::vector<SnoozeMenu::RunningApp>{};
    const auto front = context_.frontApplication ? context_.frontApplication() : std::nullopt;
    const auto apps = SnoozeMenu::appChoices(running, front, context_.ownApplicationID);
    if (!apps.empty())
        submenu
            ->addAction(
                QCoreApplication::translate("orvane::AppController", "When I Open", "Snooze menu header"))
            ->setEnabled(false);
    // The id is read without a check, so appChoices must return only applications that have one.
    for (const auto& app : apps) {
        // Menus show no indentation level: two spaces set the apps under their header.
        submenu->addAction(appIcon(app.icon), QStringLiteral("  ") + QString::fromStdString(app.name),
                           [self, lantern, id = *app.id] {
                               if (self) self->snooze(lantern, WakeCondition::app(id));
                           });
    }
    QAction* item = submenu->menuAction();
    // This reflects the moment the menu is built. A lantern pinned afterwards is still refused by
    // the store, which snooze reports.
    item->setEnabled(!lantern.isPinned());
    return item;
}

// Each failure shows an alert and returns before reschedule, leaving the timer and snoozed_ as
// they were.
void SnoozeFeature::snooze(const Lantern& lantern, const WakeCondition& until) {
    try {
        context_.store->snooze(lantern.id, until);
    } catch (const LanternStoreError& error) {
        switch (error.kind()) {
        case LanternStoreError::Kind::cannotSnoozePinned:
            return context_.showAlert(QCoreApplication::translate("orvane::AppController",
                                                                  "Pinned lanterns stay lit. Unpin it first.",
                                                                  "Snooze error")
                                          .toStdString());
        case LanternStoreError::Kind::unknownLantern:
            return context_.showAlert(QCoreApplication::translate("orvane::AppController",
                                                                  "This lantern is no longer on the strip.",
                                                                  "Snooze error")
                                          .toStdString());
        default:
            return context_.showAlert(error.what());
        }
    } catch (const std::exception& error) {
        return context_.showAlert(error.what());
    }
    // The new sleeper may now be the earliest to wake, and snoozed_ has to include it.
    reschedule();
}

// Rebuilds snoozed_ and the timer from the store, so it has to follow each change to the sleepers.
// At most one timer exists at a time.
void SnoozeFeature::reschedule() {
    if (timer_) {
        timer_->stop();
        // This can run inside the timer's own timeout, by way of wakeDue, so the timer must not be
        // deleted on the spot.
        timer_->deleteLater();
        timer_ = nullptr;
    }
    std::optional<Date> next;
    try {
        // If this read fails, snoozed_ keeps its previous contents and next stays empty, so no
        // timer is set until something calls reschedule again.
        snoozed_ = context_.store->snoozed();
        next = context_.store->nextWake();
    } catch (const std::exception& error) {
        context_.logError(std::string("The snoozed lanterns could not be read: ") + error.what());
    }
    // Without a dated wake no timer is needed; sleepers waiting for an application are lit by the
    // activation watch.
    if (!next) return;
    const Date now = context_.now();
    const double seconds = SnoozeMenu::fireDate(*next, now).secondsSince1970 - now.secondsSince1970;
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    // A few seconds late is fine; a timer much further out than Qt can count fires early, finds
    // nothing due and sets itself again.
    timer_->setTimerType(Qt::VeryCoarseTimer);
    // INT_MAX milliseconds is about 24.8 days. A wake 30 days away is 2,592,000,000 ms and would
    // not fit an int, so the timer fires at the limit and reschedule then sets the remaining 5
    // days or so.
    timer_->setInterval(static_cast<int>(std::min(seconds * 1000, double(INT_MAX))));
    connect(timer_, &QTimer::timeout, this, [this] { wakeDue(std::nullopt); });
    timer_->start();
}

// Wakes what the store reports as due now, given the application that came to the front, if any.
// The timer, the computer's wake and the start pass none.
void SnoozeFeature::wakeDue(const std::optional<std::string>& app) {
    std::vector<LanternID> due;
    try {
        due = context_.store->dueToWake(context_.now(), app);
    } catch (const std::exception& error) {
        context_.logError(std::string("The snoozed lanterns could not be read: ") + error.what());
    }
    for (const LanternID& id : due) {
        // A lantern gone or already lit by another check is no reason to keep the others asleep.
        try {
            // The capacity is asked for at each lantern, not once for the whole batch.
            context_.store->wake(id, context_.capacity());
        } catch (const std::exception&) {
        }
    }
    // Needed even when nothing was due: the timer is single-shot, and one that fired early has to
    // be set again.
    reschedule();
}

// Lights the lantern without looking at its wake condition. A failure is passed over, since the
// row clicked may come from a menu older than the lantern's present state; reschedule then brings
// snoozed_ up to date.
void SnoozeFeature::lightAgainNow(const LanternID& id) {
    try {
        context_.store->wake(id, context_.capacity());
    } catch (const std::exception&) {
    }
    reschedule();
}

// Meant to be called once, as a second call would connect the handlers again. The activation
// callback may outlive this object, hence the QPointer.
void SnoozeFeature::start() {
    QPointer<SnoozeFeature> self(this);
    if (context_.watchActivations) {
        context_.watchActivations([self](std::optional<std::string> app) {
            // Every switch of applications comes here: the store is asked only while something sleeps.
            if (self && !self->snoozed_.empty()) self->wakeDue(app);
        });
    }
    // A dated wake can pass while the computer sleeps, so the store is asked as soon as it is up
    // again.
    if (context_.systemEvents)
        connect(context_.systemEvents.get(), &SystemEvents::didWake, this, [this] { wakeDue(std::nullopt); });
    // Lights what fell due before the start and fills snoozed_ for the first time. Until then the
    // activation handler does nothing and statusItem returns null.
    wakeDue(std::nullopt);
}

QAction* SnoozeFeature::statusItem(QObject* parent) {
    // Returns null when nothing sleeps, so the caller has to check before adding the item.
    if (snoozed_.empty()) return nullptr;
    auto* submenu =
        new QMenu(QCoreApplication::translate("orvane::AppController", "Lanterns to Light Again (%1)",
                                              "Status menu item: %1 is the count")
                      .arg(QLocale().toString(qlonglong(snoozed_.size()))),
                  qobject_cast<QWidget*>(parent));
    QAction* item = submenu->menuAction();
    // A parent that is not a widget cannot own a QMenu, and the cast above then yields null. The
    // action is given to that parent instead, and its destruction takes the menu along.
    if (!submenu->parent()) {
        item->setParent(parent);
        connect(item, &QObject::destroyed, submenu, &QObject::deleteLater);
    }
    const Calendar cal = context_.calendar();
    // Read once, so all rows measure today and tomorrow from the same moment.
    const Date now = context_.now();
    QPointer<SnoozeFeature> self(this);
    for (const Lantern& lantern : snoozed_) {
        const VeilLevel level = context_.veilLevel(lantern);
        const QString named = name(lantern);
        QString wake;
        if (lantern.wake && lantern.wake->wakeDate())
            wake = relativeDateTime(*lantern.wake->wakeDate(), now, cal);
        else if (lantern.wake && lantern.wake->wakeApp())
            wake = wakeText(lantern);
        // The row needs only the id, and a click lights the lantern at once.
        QAction* row = submenu->addAction(named + QStringLiteral(" · ") + wake, [self, id = lantern.id] {
            if (self) self->lightAgainNow(id);
        });
        // The picture needs the clear level, while name withholds the title only at the sealed
        // level; a level that is neither shows the title without a picture.
        if (const QImage* picture = context_.picture(lantern.id); level == VeilLevel::clear && picture)
            row->setIcon(rowPicture(*picture));
    }
    return item;
}

QString SnoozeFeature::name(const Lantern& lantern) const {
    // A sealed capture's title or file name would tell what it shows.
    if (context_.veilLevel(lantern) == VeilLevel::sealed)
        return QCoreApplication::translate("orvane::AppController", "Private capture",
                                           "A sealed snoozed lantern's row");
    if (const std::string title = context_.title(lantern.id); !title.empty())
        return QString::fromStdString(title);
    // Without a title the file name stands in, less its extension: "shot.png" becomes "shot".
    return QString::fromStdString(lantern.fileURL.stem().string());
}

// An application condition is looked at before a date. Dates are written in full here, without the
// today and tomorrow wording of relativeDateTime. With no condition or an unusable date the text
// is empty.
QString SnoozeFeature::wakeText(const Lantern& lantern) const {
    if (!lantern.wake) return {};
    if (const auto& app = lantern.wake->wakeApp()) {
        return QCoreApplication::translate("orvane::AppController", "When %1 opens",
                                           "Wake of a snoozed lantern: %1 is the app")
            .arg(QString::fromStdString(context_.appDisplayName ? context_.appDisplayName(*app) : *app));
    }
    const auto date = lantern.wake->wakeDate();
    const auto parts = date ? partsOf(*date, context_.calendar()) : std::nullopt;
    if (!parts) return {};
    return QLocale().toString(
        QDateTime(QDate(parts->year, parts->month, parts->day), QTime(parts->hour, parts->minute)),
        QLocale::ShortFormat);
}

} // namespace orvane
