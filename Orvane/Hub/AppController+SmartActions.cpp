/*
 * Turns the insights found in an image lantern into actions: one pill on the lantern, and a
 * section of menu items. Both start from insights() or its cached form, and their closures run
 * later, on a click, so they copy what they need and hold the controller weakly. Copying ends in
 * copyString(), waking in snooze(), an address in a maps URL. A date goes through addToCalendar(),
 * which builds the event, to openEventFile(), which writes it on a worker and has it opened back
 * on the main thread.
 */
#include "Orvane/Hub/AppController.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include "Orvane/Hub/HubText.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Analysis/CalendarEvent.h"
#include "OrvaneCore/Analysis/ICalendarWriter.h"
#include "OrvaneCore/Analysis/SmartActionDetector.h"
#include "OrvaneCore/Analysis/SmartActionText.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

#include <exception>

namespace orvane {

namespace {

// The subtitle of a menu item follows its title in parentheses: the desktop's menus have no
// second line.
QString withSubtitle(const QString& title, const std::string& subtitle) {
    if (subtitle.empty()) return title;
    // Both texts go in with one arg() call, so a "%2" that happens to stand in the title is not
    // taken for a placeholder.
    return QCoreApplication::translate("orvane::AppController", "%1 (%2)", "Smart action: its title, then its subtitle")
        .arg(title, QString::fromStdString(SmartActionText::subtitle(subtitle)));
}

// The separator is added only once there is text before it: {"A", "B"} with " · " gives "A · B",
// and an empty first part leaves no separator in front.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

// Menu texts hold ampersands as text, not as mnemonics.
QString plain(QString text) { return text.replace('&', "&&"); }

// The menu owns the item and is also the connection's context, so the action cannot run once the
// menu is gone. Don't keep the returned pointer longer than the menu.
template <class Action> QAction* addItem(QMenu& menu, const QString& text, Action action) {
    QAction* item = menu.addAction(plain(text));
    QObject::connect(item, &QAction::triggered, &menu, std::move(action));
    return item;
}

} // namespace

// With computing false only cached insights are consulted, so a lantern without them gets no pill
// rather than a computation. Lanterns that are not images never have one.
std::optional<AppController::LabeledAction> AppController::smartActionPill(const Lantern& lantern, bool computing) const {
    if (lantern.kind != LanternKind::image) return std::nullopt;
    const auto found = computing ? insights(lantern) : cachedInsights(lantern);
    const auto primary = found ? found->primaryAction() : std::nullopt;
    if (!primary) return std::nullopt;
    // The pill may be clicked after the controller is gone; the action then does nothing.
    QPointer<const AppController> self(this);
    const auto copying = [self, id = lantern.id](std::string text, bool concealed) {
        return [self, id, text = std::move(text), concealed] {
            if (self) self->copyString(text, id, concealed);
        };
    };
    // A one-time code is shown in the label and copied as concealed; an account number below is
    // neither.
    if (const auto* code = std::get_if<SmartAction::OneTimeCode>(&primary->value))
        return LabeledAction{hubText("Copy code %1", "Lantern pill: %1 is the one-time code").arg(QString::fromStdString(code->digits)).toStdString(),
                             copying(code->digits, true)};
    // Only a payment or an account number may be left here: std::get throws
    // std::bad_variant_access for any other kind. A new kind of primary action needs its own
    // branch above.
    const std::string number = std::holds_alternative<VietQRPayment>(primary->value)
                                   ? std::get<VietQRPayment>(primary->value).accountNumber
                                   : std::get<SmartAction::AccountNumber>(primary->value).number;
    return LabeledAction{hubText("Copy account number", "Lantern pill").toStdString(), copying(number, false)};
}

// Walks the found actions once, adding items for codes and accounts at once and setting dates and
// addresses aside, so these come last whatever order they were found in. The menu is touched only
// at the end.
void AppController::smartActionMenuItems(QMenu& menu, const Lantern& lantern) {
    if (lantern.kind != LanternKind::image) return;
    const auto found = insights(lantern);
    if (!found) return;
    // Taken once, so that every date in this menu is measured against the same moment.
    const Date at = now();
    const Calendar cal = calendar();
    QPointer<AppController> self(this);
    // Collected first: the section's header comes only with items under it.
    std::vector<std::pair<QString, std::function<void()>>> items;
    const auto copying = [self, id = lantern.id](std::string text, bool concealed = false) {
        return [self, id, text = std::move(text), concealed] {
            if (self) self->copyString(text, id, concealed);
        };
    };
    std::vector<DetectedDate> dates;
    std::vector<std::string> addresses;
    for (const SmartAction& action : found->actions) {
        if (const auto* code = std::get_if<SmartAction::OneTimeCode>(&action.value)) {
            items.emplace_back(hubText("Copy Code %1", "Smart action: %1 is the one-time code").arg(QString::fromStdString(code->digits)),
                               copying(code->digits, true));
        } else if (const auto* payment = std::get_if<VietQRPayment>(&action.value)) {
            // The subtitle reads bank, account number, receiver, amount, with the bin in place of
            // a bank name that is not known. Receiver and amount are left out when there is
            // nothing to show, but only the account number is copied.
            std::vector<std::string> parts{payment->bankName().value_or(payment->bin), payment->accountNumber};
            if (payment->receiverName && !payment->receiverName->empty()) parts.push_back(*payment->receiverName);
            if (payment->amount)
                if (const auto money = SmartActionText::amountText(*payment->amount, cal)) parts.push_back(*money);
            items.emplace_back(withSubtitle(hubText("Copy Account Number", "Smart action"), joined(parts, " · ")),
                               copying(payment->accountNumber));
            // A payment with a purpose gives a second item, since the number and the note are
            // pasted separately.
            if (payment->purpose && !payment->purpose->empty())
                items.emplace_back(withSubtitle(hubText("Copy Transfer Note", "Smart action"), *payment->purpose),
                                   copying(*payment->purpose));
        } else if (const auto* account = std::get_if<SmartAction::AccountNumber>(&action.value)) {
            std::vector<std::string> parts;
            if (account->bank) parts.push_back(*account->bank);
            parts.push_back(account->number);
            items.emplace_back(withSubtitle(hubText("Copy Account Number", "Smart action"), joined(parts, " · ")),
                               copying(account->number));
        } else if (const auto* date = std::get_if<DetectedDate>(&action.value)) {
            dates.push_back(*date);
        } else if (const auto* address = std::get_if<SmartAction::Address>(&action.value)) {
            addresses.push_back(address->text);
        }
    }
    dates = SmartActionDetector::upcoming(dates, at, cal);
    // Cut after upcoming(), so a date it leaves out does not use up one of the three places.
    if (dates.size() > 3) dates.resize(3);
    // Only a lantern that is lit and not pinned is offered a later wake; the calendar item does
    // not depend on this.
    const bool canLightAgain = lantern.state == LanternState::lit && !lantern.isPinned();
    for (const DetectedDate& date : dates) {
        // The lantern and all found actions are copied into the closure, because the insights read
        // here are local and gone by the time of the click.
        items.emplace_back(withSubtitle(hubText("Add to Calendar…", "Smart action"),
                                        SmartActionText::dateText(date.date, date.hasTime, cal)),
                           [self, date, lantern, actions = found->actions] {
                               if (self) self->addToCalendar(date, lantern, actions);
                           });
        const Date wake = SmartActionText::wakeTime(date, cal);
        // The wake time must lie strictly ahead: one equal to the present moment gets no item.
        // Three dates thus give between three and six items.
        if (canLightAgain && wake > at)
            items.emplace_back(hubText("Light Again at %1", "Smart action: %1 is the date and time")
                                   .arg(QString::fromStdString(SmartActionText::dateText(wake, true, cal))),
                               [self, lantern, wake] {
                                   if (self) self->snooze(lantern, WakeCondition::date(wake));
                               });
    }
    // The first three in the order they were found; unlike the dates, they are not filtered.
    if (addresses.size() > 3) addresses.resize(3);
    for (const std::string& address : addresses)
        items.emplace_back(withSubtitle(hubText("Open in Maps", "Smart action"), address), [self, address] {
            if (self) self->openInMaps(address);
        });
    if (items.empty()) return;
    menu.addSection(hubText("Actions", "Lantern menu: the smart actions' section"));
    for (auto& [text, action] : items) addItem(menu, text, std::move(action));
}

// The address travels as the query of a URL without host or path: "Main Street 5" becomes
// maps:?q=Main%20Street%205. Without an openURL service nothing happens.
void AppController::openInMaps(const std::string& address) const {
    QUrl url;
    url.setScheme("maps");
    QUrlQuery query;
    query.addQueryItem("q", QString::fromStdString(address));
    url.setQuery(query);
    if (url.isValid() && services_.openURL) services_.openURL(url.toString(QUrl::FullyEncoded).toStdString());
}

void AppController::addToCalendar(const DetectedDate& date, const Lantern& lantern, const std::vector<SmartAction>& actions) {
    std::optional<std::string> title;
    // The summary's title is used only while smart titles are switched on; otherwise the event is
    // built without one.
    if (settings_.smartTitlesEnabled())
        if (const auto summary = summaries().find(lantern.id); summary != summaries().end()) title = summary->second.title;
    std::optional<std::string> location;
    // The first address found in the image becomes the location, even if several were found.
    for (const SmartAction& action : actions)
        if (const auto* address = std::get_if<SmartAction::Address>(&action.value)) {
            location = address->text;
            break;
        }
    std::optional<std::string> notes;
    // The image's text becomes the notes, cut to its first 1000 characters.
    if (const auto text = analysisText(lantern.id)) notes = prefixCharacters(*text, 1000);
    const Calendar cal = calendar();
    const CalendarEvent event(date, title, location, notes, cal);
    const std::filesystem::path file = services_.directories.caches / "Events" / SmartActionText::eventFileName(event);
    openEventFile(file, ICalendarWriter::write(event, now(), cal));
}

// File work stays off the main thread. The worker carries only the path, the text and a weak
// pointer, and reports back with a failure text that is empty on success.
void AppController::openEventFile(const std::filesystem::path& file, std::string text) {
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::insights, [self, file, text = std::move(text)] {
        std::string failure;
        // The folder has to exist before the file is opened, as QSaveFile does not make it.
        const bool made = OwnerOnly::makeFolders(file.parent_path());
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
        // leaves an earlier file of the same name as it was.
        QSaveFile out(QString::fromStdString(file.string()));
        // The first step that fails ends the chain; a write shorter than the text counts as a
        // failure too, and nothing is committed then.
        if (!made) failure = "the folder " + file.parent_path().string() + " could not be made";
        else if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), qint64(text.size())) != qint64(text.size()) ||
                 !out.commit())
            failure = out.errorString().toStdString();
        // Posted to the application object, which does not depend on the controller still being
        // there; the weak pointer is tested only once back on the main thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, file, failure] {
                if (!self) return;
                if (failure.empty()) {
                    if (self->services_.openURL)
                        self->services_.openURL(QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString());
                    return;
                }
                // The log gets the exact cause, the user a general sentence.
                self->logError("Calendar event failed: " + failure);
                self->showAlert(hubText("The event could not be prepared for Calendar.", "Alert").toStdString());
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
