/*
 * Gathers the report in two steps and words it for the window and the clipboard. make() reads the
 * settings, contacts and clip count on the calling thread, hands the lantern count and folder
 * sizes to a worker, and finishes in a call queued to the application's thread, where the receiver
 * is checked before it gets the result. text() lays a finished report out with the same titles and
 * labels the view can use, and copy() puts that text on the clipboard without reading anything
 * anew.
 */
#include "Orvane/Privacy/PrivacyReport.h"

#include "Orvane/App/Updater.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/ByteCountText.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneCore/Support/MediumDateText.h"
#include "OrvaneSystem/Support/DiskUsage.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <filesystem>

namespace orvane {

namespace {

// These are free functions without a tr() of their own, so the "PrivacyReport" context is spelled
// out; translations are looked up under that exact name.
QString onOff(bool on) {
    return on ? QCoreApplication::translate("PrivacyReport", "On")
              : QCoreApplication::translate("PrivacyReport", "Off");
}

// Grouped as the interface's language writes numbers: a year of captures runs to thousands.
QString countText(std::int64_t n) { return QLocale().toString(qlonglong(n)); }

// The copied texts are the hub's, read here; the lanterns are counted on the worker.
std::vector<PrivacyReport::Row> storedRows(const LanternStore::Counts& lanterns, std::size_t clips, ClipboardStorage where) {
    // Every storage other than memory reads as encrypted on this computer, so a new kind of
    // storage needs its own wording here.
    const QString storage = where == ClipboardStorage::memory
                                ? QCoreApplication::translate("PrivacyReport", "in memory only")
                                : QCoreApplication::translate("PrivacyReport", "encrypted on this computer");
    // Privacy report rows.
    return {
        {QCoreApplication::translate("PrivacyReport", "Captures on strips"), countText(lanterns.lit)},
        {QCoreApplication::translate("PrivacyReport", "In the basket"), countText(lanterns.basket)},
        {QCoreApplication::translate("PrivacyReport", "Snoozed"), countText(lanterns.snoozed)},
        {QCoreApplication::translate("PrivacyReport", "On the river"), countText(lanterns.archived)},
        {QCoreApplication::translate("PrivacyReport", "Private"), countText(lanterns.privateOnes)},
        {QCoreApplication::translate("PrivacyReport", "Copied texts"),
         countText(std::int64_t(clips)) + QStringLiteral(" \u00B7 ") + storage},
    };
}

// The application's folders by their titles; "Clipboard" and "Shared" are left out.
std::vector<std::pair<QString, std::filesystem::path>> folders(const OrvaneDirectories& d) {
    // The order here is the order of the report's disk rows.
    return {
        {QCoreApplication::translate("PrivacyReport", "Captures"), d.captures()},
        {QCoreApplication::translate("PrivacyReport", "Pinned"), d.pinned()},
        {QCoreApplication::translate("PrivacyReport", "Edits and combined images"), d.made()},
        {QCoreApplication::translate("PrivacyReport", "Shelf"), d.shelf()},
        {QCoreApplication::translate("PrivacyReport", "River"), d.archive()},
        {QCoreApplication::translate("PrivacyReport", "Voice notes"), d.notes()},
        {QCoreApplication::translate("PrivacyReport", "Database (text in images, history)"), d.database()},
        {QCoreApplication::translate("PrivacyReport", "Thumbnails and temporary copies"), d.caches},
    };
}

// Update checks count as on only when the setting is on and the feed is ready: with the setting on
// and no feed ready, the row says Off.
std::vector<PrivacyReport::Row> featureRows(const AppSettings& settings, bool shared) {
    return {
        {QCoreApplication::translate("PrivacyReport", "Text recognition (on this computer)"),
         onOff(settings.textRecognitionEnabled())},
        {QCoreApplication::translate("PrivacyReport", "Desktop search"), onOff(settings.spotlightEnabled())},
        {QCoreApplication::translate("PrivacyReport", "Cloud folder sync"), onOff(settings.iCloudSyncEnabled())},
        {QCoreApplication::translate("PrivacyReport", "Shared strips"), onOff(shared)},
        {QCoreApplication::translate("PrivacyReport", "Where captures were taken"),
         onOff(settings.captureContextEnabled())},
        {QCoreApplication::translate("PrivacyReport", "Update checks"),
         onOff(settings.checkForUpdates() && Updater::isFeedReady())},
    };
}

} // namespace

// `sources` is used only until this returns; the worker gets copies and the counter function,
// never the reference, so the caller may drop it straight away.
void PrivacyReport::make(const Sources& sources, QObject* context, std::function<void(PrivacyReport)> done) {
    PrivacyReport report;
    report.features = featureRows(*sources.settings, sources.sharesStrips());
    report.network = sources.contacts(sources.now());
    // Copied through the worker but tested only back on the application's thread; a test on the
    // worker could be out of date before `done` ran.
    QPointer<QObject> guard(context);
    // A year of captures is counted on the worker that measures the folders: the main thread
    // neither walks nor waits for the river.
    runInBackground([guard, report = std::move(report), count = sources.lanternCounter(),
                     clips = sources.clipCount(), where = sources.settings->clipboardStorage(),
                     folders = folders(sources.directories), done = std::move(done)]() mutable {
        report.stored = storedRows(count(), clips, where);
        // Filled in step with `folders`, so sizes[1] belongs to folders[1], "Pinned". An entry
        // skipped here would shift every later size to the wrong title.
        std::vector<std::int64_t> sizes;
        for (const auto& folder : folders)
            sizes.push_back(DiskUsage::bytesOnDisk(folder.second));
        // Posted to the application object and not to `context`, which may already be destroyed
        // when the worker finishes.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, report = std::move(report), folders = std::move(folders), sizes = std::move(sizes),
             done = std::move(done)]() mutable {
                // With the receiver gone the result is dropped and `done` never runs.
                if (!guard) return;
                for (std::size_t i = 0; i < folders.size(); ++i)
                    report.disk.push_back({folders[i].first, byteCountText(sizes[i])});
                done(std::move(report));
            },
            Qt::QueuedConnection);
    });
}

QString PrivacyReport::purposeLabel(NetworkLog::Purpose purpose) {
    switch (purpose) {
    case NetworkLog::Purpose::updates:
        return QCoreApplication::translate("PrivacyReport", "Update check");
    case NetworkLog::Purpose::iCloud:
        return QCoreApplication::translate("PrivacyReport", "Cloud folder sync");
    case NetworkLog::Purpose::sharedStrips:
        return QCoreApplication::translate("PrivacyReport", "Shared strips");
    case NetworkLog::Purpose::roadmap:
        //: The roadmap and ideas window
        return QCoreApplication::translate("PrivacyReport", "Roadmap");
    case NetworkLog::Purpose::languageModel:
        //: Titles and answers asked of the language model's server
        return QCoreApplication::translate("PrivacyReport", "Language model");
    }
    // The switch has no default, so a compiler that checks enum switches can point out a purpose
    // without a label; a value outside the enum gets an empty text.
    return {};
}

QString PrivacyReport::dateText(Date date, const Calendar& calendar) {
    return QString::fromStdString(mediumDateShortTimeText(date, calendar));
}

// The titles are functions and not constants, so each call looks the translation up in the
// language then installed.
QString PrivacyReport::keptTitle() {
    return QCoreApplication::translate("PrivacyReport", "Kept on this computer");
}
QString PrivacyReport::spaceTitle() {
    return QCoreApplication::translate("PrivacyReport", "Space used");
}
QString PrivacyReport::turnedOnTitle() {
    return QCoreApplication::translate("PrivacyReport", "Turned on");
}
// The 30 days are wording only, here and in noConnectionsText(); the span itself is cut by the
// `contacts` source, so they must change together.
QString PrivacyReport::connectionsTitle() {
    return QCoreApplication::translate("PrivacyReport", "Connections in the last 30 days");
}
QString PrivacyReport::noConnectionsText() {
    return QCoreApplication::translate("PrivacyReport", "Orvane made no connections in the last 30 days.");
}

QString PrivacyReport::footnote(const std::optional<std::string>& remoteModelHost) {
    // What counts is whether a host was passed, not whether it has text: an empty string would
    // still give the wording about a remote model. For a model on this computer, pass none.
    if (remoteModelHost)
        return QCoreApplication::translate("PrivacyReport",
                                           "Only the date, purpose and server are noted, never what was sent. Text "
                                           "recognition and translation run on this computer; titles and questions go "
                                           "to the language model at %1.")
            .arg(QString::fromStdString(*remoteModelHost));
    return QCoreApplication::translate("PrivacyReport",
                                       "Only the date, purpose and server are noted, never what was sent. Text "
                                       "recognition, titles, translation and questions all run on this computer.");
}

// A report from make() without contacts gives 31 lines: 3 of heading, 8, 10 and 8 for the groups
// of 6, 8 and 6 rows with their title and blank line, then the connections title and the line
// saying there were none.
QString PrivacyReport::text(const PrivacyReport& report, Date now, const Calendar& calendar) {
    QStringList lines{QCoreApplication::translate("PrivacyReport", "Orvane privacy report"),
                      dateText(now, calendar), QString()};
    // The groups point at the report's own rows instead of copying them; they are used only within
    // this call, while the report is alive.
    const std::pair<QString, const std::vector<Row>*> groups[] = {
        {keptTitle(), &report.stored}, {spaceTitle(), &report.disk}, {turnedOnTitle(), &report.features}};
    for (const auto& [title, rows] : groups) {
        lines << title;
        // Both values go into one arg() call, which fills the places in a single pass, so a "%2"
        // inside a title is not taken for a place to fill. A row reads like "  Snoozed: 3".
        for (const Row& row : *rows)
            lines << QStringLiteral("  ") + QCoreApplication::translate("PrivacyReport", "%1: %2", "A line of the report: what, then its value")
                                             .arg(row.title, row.value);
        lines << QString();
    }
    // This section comes last and adds no blank line after itself, so the text ends on a contact
    // or on the line for an empty list.
    lines << connectionsTitle();
    for (const auto& entry : report.network)
        lines << QStringLiteral("  ") + dateText(entry.date, calendar) + QStringLiteral(" \u00B7 ") +
                     purposeLabel(entry.purpose) + QStringLiteral(" \u00B7 ") +
                     QString::fromStdString(entry.host);
    if (report.network.empty()) lines << QStringLiteral("  ") + noConnectionsText();
    return lines.join(QLatin1Char('\n'));
}

// `now` sets only the date in the heading; the rows are those of the report passed in, however
// long ago it was made.
void PrivacyReport::copy(const PrivacyReport& report, Date now) {
    // The clipboard mode is named so that the text goes to the ordinary clipboard and leaves the
    // mouse selection, where the platform has one, as it was.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text(report, now, Calendar::current()), QClipboard::Clipboard);
}

} // namespace orvane
