/*
 * Records where a capture was taken and later offers the way back there. A new capture enters
 * through recordContext, which decides whether the front application may be read; a browser needs
 * a stored yes, asked for with an alert while there is no answer. The reading runs on a worker
 * pool and saves its result under the capture's id. The lantern menu looks that id up in the
 * index, and returnToSource opens the page or document, or failing that the application. The
 * browser reader and the open questions live in the ContextFeature, so installContext has to come
 * before browsers can be read.
 */
#include "Orvane/Hub/AppController.h"
#include "Orvane/Settings/SettingsFileWriter.h"

#include "Orvane/Context/ContextFeature.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Assistant/BrowserTable.h"
#include "OrvaneCore/Assistant/CaptureContextTitle.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneSystem/Desktop/BrowserContextReader.h"

#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <filesystem>
#include <system_error>
#include <chrono>
#include <thread>

namespace orvane {

namespace {

// Both keys are read when the browser reader is made and written by saveBrowserAnswers; renaming
// one would lose the answers stored under it.
constexpr const char* deniedKey = "premium.context.deniedBrowsers";
constexpr const char* allowedKey = "premium.context.allowedBrowsers";

// A key that was never written gives an empty set.
std::set<std::string> storedSet(QSettings& defaults, const char* key) {
    std::set<std::string> set;
    for (const QString& item : defaults.value(key).toStringList()) set.insert(item.toStdString());
    return set;
}

// A std::set is already in ascending order.
QStringList sortedList(const std::set<std::string>& set) {
    QStringList list;
    for (const std::string& item : set) list << QString::fromStdString(item);
    return list;
}

// Only a regular file that is neither a program nor a launcher may be handed to an application:
// a path from a window title's document is outside input.
bool isOpenableDocument(const std::string& path) {
    // With an error code the check does not throw; a missing file is refused by the next line.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status)) return false;
    using std::filesystem::perms;
    // One execute bit of any kind is enough to refuse: mode 0644 passes, 0744 does not.
    if ((status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none) return false;
    // A launcher need not have an execute bit, so a notes.desktop with mode 0644 gets past the
    // permission test and is stopped here.
    return std::filesystem::path(path).extension() != ".desktop";
}

} // namespace

void AppController::installContext() {
    QPointer<AppController> self(this);
    ContextFeature::Context context;
    context.menuItems = [self](QMenu& menu, const Lantern& lantern) {
        if (self) self->returnToSourceMenuItems(menu, lantern);
    };
    premium_->install(PremiumState::Slot::context, std::make_unique<ContextFeature>(std::move(context)));
}

// Null when the slot is empty or holds another type, so callers check before use.
ContextFeature* AppController::contextFeature() const {
    return dynamic_cast<ContextFeature*>(premium_->feature(PremiumState::Slot::context));
}

// The first call with a feature stores the service's index in it, and later calls return that one.
// Without a feature the service's index is returned directly; either may be null.
std::shared_ptr<SQLiteContextIndex> AppController::contextIndex() const {
    ContextFeature* feature = contextFeature();
    if (!feature) return services_.contexts;
    if (!feature->index) feature->index = services_.contexts;
    return feature->index;
}

// Made once and kept in the feature, so the stored answers are read from the settings only at that
// moment. Null without a feature, which leaves browsers unread.
std::shared_ptr<BrowserContextReader> AppController::browserContextReader() {
    ContextFeature* feature = contextFeature();
    if (!feature) return nullptr;
    if (!feature->browsers) {
        QSettings& defaults = settings_.defaults();
        // A reading job on the pool shares the reader and can keep it alive longer than the
        // controller, hence the guarded pointer in its callback.
        QPointer<AppController> self(this);
        feature->browsers = std::make_shared<BrowserContextReader>(
            services_.browserPage, storedSet(defaults, deniedKey), storedSet(defaults, allowedKey),
            [self](const std::set<std::string>& denied, const std::set<std::string>& allowed) {
                if (self) self->saveBrowserAnswers(denied, allowed);
            });
    }
    return feature->browsers;
}

void AppController::saveBrowserAnswers(const std::set<std::string>& denied, const std::set<std::string>& allowed) {
    QSettings& defaults = settings_.defaults();
    defaults.setValue(deniedKey, sortedList(denied));
    defaults.setValue(allowedKey, sortedList(allowed));
    SettingsFileWriter::changed(defaults);
}

// Has to run right after the capture, because it compares the capture with whatever application is
// in front now. Each test that fails ends it quietly, with nothing recorded.
void AppController::recordContext(const Lantern& lantern) {
    if (!settings_.captureContextEnabled() || lantern.isPrivate()) return;
    // Only a capture taken right now has the place it was taken in front.
    if (lantern.source != LanternSource::screenshotFolder && lantern.source != LanternSource::clipboard) return;
    if (!services_.frontApplication || !services_.frontProcess || !services_.saveContext) return;
    const auto front = services_.frontApplication();
    // Nothing is recorded while this application itself is in front.
    if (!front || (services_.ownApplicationID && *front == *services_.ownApplicationID)) return;
    // Another application in front by now says nothing about where this capture came from.
    if (lantern.sourceApp && *lantern.sourceApp != *front) return;
    const auto process = services_.frontProcess();
    if (!process) return;

    // An application without a dialect in the table is not treated as a browser and takes the
    // window route.
    if (!BrowserTable::dialect(*front)) {
        // Other applications' windows are read only with the user's grant of "Paste for me",
        // which is this desktop's accessibility access.
        if (settings_.autoPaste()) readContext(lantern.id, *front, *process, false);
        return;
    }
    const auto reader = browserContextReader();
    if (!reader) return;
    switch (reader->permission(*front)) {
    case BrowserContextReader::Permission::denied: return;
    case BrowserContextReader::Permission::granted: return readContext(lantern.id, *front, *process, true);
    case BrowserContextReader::Permission::undetermined: break;
    }
    QPointer<AppController> self(this);
    // The answer comes later, when the lantern reference may no longer be valid, so the id,
    // application and process are copied now.
    askToReadBrowser(*front, [self, id = lantern.id, app = *front, pid = *process] {
        if (self) self->readContext(id, app, pid, true);
    });
}

void AppController::askToReadBrowser(const std::string& browser, std::function<void()> allowed) {
    ContextFeature* feature = contextFeature();
    // insert reports false for a browser already in the set, so one browser has at most one
    // question open. A capture taken meanwhile does not queue its own callback.
    if (!feature || !feature->asking.insert(browser).second) return;
    QPointer<AppController> self(this);
    // Builds the handler for either button. The browser leaves the asking set first, then the
    // answer is stored, and only then does the waiting read go on, so that read starts with the
    // permission already set.
    const auto answer = [self, browser](bool allow, std::function<void()> then) {
        return [self, browser, allow, then] {
            if (!self) return;
            if (ContextFeature* feature = self->contextFeature()) feature->asking.erase(browser);
            if (const auto reader = self->browserContextReader()) reader->setPermission(browser, allow);
            if (allow && then) then();
        };
    };
    const QString name = QString::fromStdString(applicationName(browser));
    NonModalAlert::show(
        hubText("Allow Orvane to read the page open in %1?", "Alert: %1 is a web browser").arg(name).toStdString(),
        hubText("Orvane keeps the address and title of the page with each capture you take in it, so you can go back "
                "there and find the capture by page or site. If you say no, only the app is kept.",
                "Alert")
            .toStdString(),
        NonModalAlert::Style::informational, nullptr,
        {{hubText("Allow", "Alert button").toStdString(), answer(true, std::move(allowed))},
         {hubText("Don’t Allow", "Alert button").toStdString(), answer(false, {})}});
}

// Picks the reader and services on the calling thread and copies them into the job. A browser
// without a reader ends here and does not fall back to its window.
void AppController::readContext(const LanternID& id, const std::string& app, pid_t process, bool browser) {
    auto reader = browser ? browserContextReader() : nullptr;
    if (browser && !reader) return;
    auto readWindow = services_.windowContext;
    auto save = services_.saveContext;
    pools_->start(WorkPools::Kind::windowContext, [=] {
        try {
            std::optional<CaptureContext> context;
            if (reader) {
                // A browser that gives no page is not read as a window: its title would be the page's anyway.
                auto tab = reader->frontTab(app, process);
                // Firefox fills in its page's accessible name only a moment after it is first asked
                // (the first capture after it starts): the page is read again until it has one.
                for (int attempt = 0; tab && tab->title.empty() && attempt < 8; ++attempt) {
                    // Eight tries of 250 ms make a wait of at most about two seconds between
                    // reads, spent on the pool's thread and not the caller's.
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));
                    const auto again = reader->frontTab(app, process);
                    // If the tab is gone or shows another address, the first result is kept with
                    // its empty title, so the title of one page is never stored with the address
                    // of another.
                    if (!again || again->url != tab->url) break;
                    tab = again;
                }
                if (tab) context = CaptureContext(id, tab->title, withoutUserInfo(tab->url), "");
            } else if (const auto window = readWindow ? readWindow(process) : std::nullopt) {
                context = CaptureContext(id, window->first, "", window->second);
            }
            if (context && !context->isEmpty()) save(*context);
        } catch (const std::exception&) {
            // A capture without its context is still a capture.
        }
    });
}

// Without the service there is no location, and the menu then treats the application as one it
// cannot open.
std::optional<std::filesystem::path> AppController::applicationURL(const std::string& app) const {
    return services_.applicationLocation ? services_.applicationLocation(app) : std::nullopt;
}

void AppController::returnToSourceMenuItems(QMenu& menu, const Lantern& lantern) {
    std::optional<CaptureContext> context;
    if (const auto index = contextIndex()) {
        try {
            // A failed lookup counts as no context; the menu item can still be offered for the
            // application alone.
            context = index->context(lantern.id);
        } catch (const std::exception&) {
        }
    }
    const auto location = lantern.sourceApp ? applicationURL(*lantern.sourceApp) : std::nullopt;
    // Offered only where choosing it can go somewhere: a page, a document or an application.
    const bool canAct = (context && (contextPageURL(*context) || !context->documentPath.empty())) || location;
    // The setting matters only for captures without a context: one recorded earlier still gets its
    // item after recording is turned off.
    if (!canAct || (!context && !settings_.captureContextEnabled())) return;

    std::optional<std::string> subtitle = context ? contextDisplayTitle(*context) : std::nullopt;
    if (!subtitle && lantern.sourceApp) subtitle = applicationName(*lantern.sourceApp);
    QString title = hubText("Return to Where It Was Taken", "Lantern menu");
    // A single ampersand in a Qt menu text marks a shortcut key, so "Q&A" is passed as "Q&&A" to
    // show as written.
    if (subtitle) title += "  " + QString::fromStdString(*subtitle).replace('&', "&&");
    QAction* item = menu.addAction(title);
    QPointer<AppController> self(this);
    // The lambda holds copies because the choice comes after this method has returned; the
    // connection ends with the menu.
    QObject::connect(item, &QAction::triggered, &menu, [self, lantern, context, location] {
        if (self) self->returnToSource(lantern, context, location);
    });
}

// Tries the most exact place first: the recorded page or document, then bringing the application
// forward, then starting it. A page or document that is refused falls through to the application.
void AppController::returnToSource(const Lantern& lantern, const std::optional<CaptureContext>& context,
                                   const std::optional<std::filesystem::path>& location) {
    const auto openIn = [&](const std::string& uri) {
        // The source application gets the address first; the general opener takes over when that
        // application cannot be found or does not launch.
        if (location && lantern.sourceApp && services_.launchApplication && services_.launchApplication(*lantern.sourceApp, {uri}))
            return;
        if (services_.openURL) services_.openURL(uri);
    };
    if (context) {
        // Pages on the web and documents on this computer only: other schemes could start anything.
        if (const auto page = contextPageURL(*context)) {
            if (isWebURL(*page)) return openIn(*page);
            // What is not a web address goes on only as a local file that passes
            // isOpenableDocument.
            const QUrl url(QString::fromStdString(*page));
            if (url.isLocalFile() && isOpenableDocument(url.toLocalFile().toStdString()))
                return openIn(url.toString(QUrl::FullyEncoded).toStdString());
        } else if (!context->documentPath.empty() && isOpenableDocument(context->documentPath)) {
            return openIn(*context->documentURL());
        }
    }
    if (lantern.sourceApp && services_.activateApplication && services_.activateApplication(*lantern.sourceApp)) return;
    // Reached when activation is not possible or reports failure; the empty list starts the
    // application with nothing to open.
    if (location && lantern.sourceApp && services_.launchApplication) services_.launchApplication(*lantern.sourceApp, {});
}

} // namespace orvane
