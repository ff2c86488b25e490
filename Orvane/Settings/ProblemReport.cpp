/*
 * Gathers facts about the machine, joins them with the settings and recent log lines, and opens
 * the result as a mailto link. The facts are read on the caller's thread; a worker then asks for
 * the mail handler and reads the log, and a call queued to the application object builds the link
 * and opens it. One flag spans the whole trip and turns away a second request until the first has
 * come back. A fact that can't be read becomes "?" or a similar word, so the report is still made.
 */
#include "Orvane/Settings/ProblemReport.h"

#include "Orvane/App/AppLanguage.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Log/RollingLogFile.h"
#include "OrvaneSystem/Desktop/MacInfo.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QScreen>

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#ifndef ORVANE_SUPPORT_ADDRESS
#define ORVANE_SUPPORT_ADDRESS ""
#endif

namespace orvane {

namespace {

// Set in compose and cleared in the call queued back to the application's thread. It has no lock,
// so the worker must not touch it.
bool composing = false;

// A web mail takes the whole message in its address, and browsers cut long ones.
constexpr std::size_t browserLogLines = 12, mailLogLines = 40;

std::string onOff(bool value) { return value ? "on" : "off"; }

std::string orUnknown(const std::string& text) { return text.empty() ? "?" : text; }

// Takes a QVariant because the build number is a dynamic property that may be unset. Anything but
// a string gives "?", even a plain integer.
std::string versionPart(const QVariant& value) {
    return value.typeId() == QMetaType::QString ? orUnknown(value.toString().toStdString()) : "?";
}

// The length is bounded by the array, so a name that fills it without a closing zero isn't read
// past its end.
std::string machine() {
    utsname names{};
    if (::uname(&names) != 0) return "?";
    return orUnknown(std::string(names.machine, ::strnlen(names.machine, sizeof names.machine)));
}

// Shifting by 30 divides by 1024³ and rounds down: 4194304 pages of 4096 bytes are 2^34 bytes, so
// 16. The factors are widened first so the product doesn't overflow a 32-bit long.
std::string memoryGiB() {
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return "?";
    return std::to_string((static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(pageSize)) >> 30);
}

// Screens exist only under a QGuiApplication; with a plain QCoreApplication, or none, the answer
// is "none".
std::string displays() {
    std::string line;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (const QScreen* screen : QGuiApplication::screens())
            line += (line.empty() ? "" : ", ") + ProblemReport::screenLine(*screen);
    return line.empty() ? "none" : line;
}

std::string region() {
    const QLocale::Territory territory = QLocale::system().territory();
    return territory == QLocale::AnyTerritory ? "?" : orUnknown(QLocale::territoryToCode(territory).toStdString());
}

// Blocks for up to 5 seconds. An empty result stands for a failed start, a timeout, a crash or an
// error code as well as for no handler set.
std::string defaultHandler(const QString& scheme) {
    QProcess query;
    query.start("xdg-mime", {"query", "default", "x-scheme-handler/" + scheme});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return {};
    return query.readAllStandardOutput().trimmed().toStdString();
}

// Characters in kept stay as they are. With none, "a b&c" becomes "a%20b%26c".
std::string percentEncoded(const std::string& text, const QByteArray& kept = {}) {
    return QByteArray::fromStdString(text).toPercentEncoding(kept).toStdString();
}

} // namespace

bool ProblemReport::isComposing() { return composing; }

void ProblemReport::compose(std::vector<std::string> settingsSummary) { compose(std::move(settingsSummary), Ports{}); }

void ProblemReport::compose(std::vector<std::string> settingsSummary, Ports ports) {
    if (composing) return;
    composing = true;
    // Read before the worker starts, because screens and other GUI state belong to the main
    // thread.
    auto summary = systemSummary();
    summary.insert(summary.end(), settingsSummary.begin(), settingsSummary.end());
    // The handlers are asked of the desktop and the log is read from disk: neither on the main thread.
    QPointer<QCoreApplication> application(QCoreApplication::instance());
    runInBackground([application, ports = std::move(ports), summary = std::move(summary)] {
        auto lines = ports.recentLines(ports.mailOpensInBrowser() ? browserLogLines : mailLogLines);
        // The application may have gone while the worker was busy; then there is no event loop
        // left to post to.
        if (!application) return;
        // Queued to the application object, so the lambda runs on that object's thread and not on
        // the worker.
        QMetaObject::invokeMethod(
            application.data(),
            [open = ports.open, summary, lines = std::move(lines)] {
                // Cleared before the link is opened, so the flag doesn't depend on how the open
                // port ends.
                composing = false;
                open(mailLink(supportAddress(), "Orvane " + appVersion(), body(summary, lines)));
            },
            Qt::QueuedConnection);
    });
}

std::vector<std::string> ProblemReport::systemSummary() {
    const std::string language = AppLanguages::bundleLocalization().toStdString();
    return {"Orvane " + appVersion(),
            "System " + orUnknown(MacInfo::osVersion()),
            "Computer " + orUnknown(MacInfo::hardwareModel()) + " (" + machine() + "), " + memoryGiB() + " GB",
            "Displays: " + displays(),
            "Language " + orUnknown(language) + ", region " + region(),
            "Reduce Motion " + onOff(MotionPreferences::shared().reduceMotion())};
}

std::string ProblemReport::settingsLine(std::size_t lanterns, const AppSettings& s) {
    // Gives "off", "on (memory)" or "on (encrypted)"; the storage is named only while the history
    // is on.
    const std::string clipboard =
        !s.clipboardHistoryEnabled()
            ? "off"
            : std::string("on (") + (s.clipboardStorage() == ClipboardStorage::memory ? "memory" : "encrypted") + ")";
    const std::vector<std::pair<const char*, std::string>> pairs = {
        {"lanterns", std::to_string(lanterns)},
        {"keep", s.capacity() == 0 ? "fit screen" : std::to_string(s.capacity())},
        {"size", std::string(toRaw(s.lanternSize()))},
        {"animation", std::string(toRaw(s.captureAnimation()))},
        {"reveal on hover", onOff(s.revealOnHover())},
        {"over full screen", onOff(s.revealOverFullScreen())},
        {"inbox", onOff(s.inboxEnabled())},
        {"recordings", onOff(s.recordingsOnStrip())},
        {"copied images", onOff(s.hangCopiedImages())},
        {"watched folders", std::to_string(s.watchedFolders().size())},
        {"clipboard history", clipboard},
        {"text recognition", onOff(s.textRecognitionEnabled())},
        {"hide from sharing", onOff(s.hideFromScreenSharing())},
        {"veil", onOff(s.veilOn())},
        {"veil when watched", onOff(s.veilWhenWatched())},
        {"app lock", onOff(s.appLockEnabled())},
        {"auto paste", onOff(s.autoPaste())},
        {"capture context", onOff(s.captureContextEnabled())},
        {"river", onOff(s.riverEnabled())},
        {"cloud sync", onOff(s.iCloudSyncEnabled())},
        {"update checks", onOff(s.checkForUpdates())},
    };
    std::string line = "Settings: ";
    // Joins name and value with a space and the pairs with commas, as in "Settings: lanterns 3,
    // keep fit screen".
    for (std::size_t i = 0; i < pairs.size(); ++i)
        line += (i ? ", " : "") + std::string(pairs[i].first) + " " + pairs[i].second;
    return line;
}

bool ProblemReport::mailOpensInBrowser() {
    const std::string mail = defaultHandler("mailto");
    // Without this check two failed queries would both be empty, compare equal and pass for a web
    // mail.
    if (mail.empty()) return false;
    return mail == defaultHandler("https");
}

// The questions come first with blank lines for the answers, and the facts and log follow the
// dash.
std::string ProblemReport::body(const std::vector<std::string>& summary, const std::vector<std::string>& log) {
    std::string text = "What happened:\n\n\nWhat you expected:\n\n\nSteps to reproduce (if you know them):\n\n\n—\n";
    for (const auto& line : summary) text += line + "\n";
    text += "\nRecent log (this run and earlier ones):";
    if (log.empty()) return text + "\n(none)";
    for (const auto& line : log) text += "\n" + line;
    return text;
}

// Only the address keeps its "@" readable; in the subject and body it is encoded too.
std::string ProblemReport::mailLink(const std::string& address, const std::string& subject, const std::string& body) {
    return "mailto:" + percentEncoded(address, "@") + "?subject=" + percentEncoded(subject) + "&body=" +
           percentEncoded(body);
}

std::string ProblemReport::appVersion() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application) return "? (?)";
    return versionPart(QCoreApplication::applicationVersion()) + " (" + versionPart(application->property("buildNumber")) +
           ")";
}

// The sizes lose any fraction and %g drops trailing zeros: 1920, 1080 and 1.5 give "1920×1080
// @1.5x", and a scale of 2.0 gives "@2x".
std::string ProblemReport::screenLine(double width, double height, double scale) {
    char factor[32];
    std::snprintf(factor, sizeof factor, "%g", scale);
    return std::to_string(static_cast<long long>(width)) + "×" + std::to_string(static_cast<long long>(height)) + " @" +
           factor + "x";
}

std::string ProblemReport::screenLine(const QScreen& screen) {
    // Qt's geometry is in device-independent pixels, so a 3840 pixel wide screen at scale 2 is
    // listed as 1920.
    const QRect frame = screen.geometry();
    return screenLine(frame.width(), frame.height(), screen.devicePixelRatio());
}

std::string ProblemReport::supportAddress() { return ORVANE_SUPPORT_ADDRESS; }

std::vector<std::string> ProblemReport::recentLogLines(std::size_t count) { return appLogFile().recentLines(count); }

// Starts xdg-open detached and doesn't wait for it, so the main thread isn't held up.
void ProblemReport::openLink(const std::string& link) {
    // The link goes as one argument: nothing in it reaches a shell.
    if (!QProcess::startDetached("xdg-open", {QString::fromStdString(link)}))
        logNotice("No application opened the problem report's mail");
}

} // namespace orvane
