/*
 * Builds the set of services the hub runs on when it works on a real desktop: database lists,
 * thumbnails, the front application, folders, capture sources and logging. Most are handed over as
 * functions, so the hub can call them without knowing the classes behind them. The lambdas hold
 * shared pointers to the objects they use, which keeps those objects alive as long as a copy of
 * the function exists.
 */
#include "Orvane/HubServices.h"

#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteStripRepository.h"
#include "OrvaneSystem/Capture/ScreenCaptureAttributes.h"
#include "OrvaneSystem/Desktop/FrontApplication.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Inbox/ScreenshotLocation.h"
#include "OrvaneSystem/Log/AppLog.h"
#include "OrvaneSystem/Thumbnails/Thumbnailer.h"

namespace orvane {

HubServices HubServices::desktop(std::shared_ptr<LanternStore> store, const OrvaneDatabase& database,
                                 OrvaneDirectories directories, std::shared_ptr<Thumbnailer> thumbnailer,
                                 std::shared_ptr<ScreenshotPreferencesStore> preferences,
                                 std::function<std::filesystem::path()> capturesFolder,
                                 std::function<std::unique_ptr<InboxController>()> makeInboxController) {
    HubServices s;
    s.store = std::move(store);
    s.directories = std::move(directories);
    s.clock = std::make_shared<SystemClock>();
    auto strips = std::make_shared<SQLiteStripRepository>(database);
    s.loadStrips = [strips] { return strips->all(); };
    auto analysis = std::make_shared<SQLiteAnalysisIndex>(database);
    s.loadAnalyzedIDs = [analysis] { return analysis->allLanternIDs(); };
    s.thumbnail = [thumbnailer](const std::filesystem::path& file, LanternKind kind, int size) {
        return thumbnailer->thumbnail(file, kind, size);
    };
    // The return type is written out because the two returns differ: an empty optional when no
    // size could be read, a pair of width and height otherwise.
    s.pixelSize = [](const std::filesystem::path& file) -> std::optional<std::pair<int, int>> {
        const auto size = ScreenCaptureAttributes::pixelSize(file);
        if (!size) return std::nullopt;
        return std::pair(size->width, size->height);
    };
    // The display and the desktop entries are opened once here, and later questions about the
    // front application reuse them.
    auto front = std::make_shared<FrontApplication>(X11Display::open(), DesktopEntries::fromEnvironment());
    s.frontApplication = [front] { return front->bundleID(); };
    s.ownApplicationID = "orvane";
    // The folder is worked out at each call rather than stored. The preferences are dereferenced
    // there, so they must not be null by then.
    s.screenshotFolder = [preferences] { return ScreenshotLocation::screenshotFolder(*preferences); };
    s.recordingFolder = [preferences] { return ScreenshotLocation::recordingFolder(*preferences); };
    s.desktopFolder = [] { return ScreenshotLocation::desktopFolder(); };
    s.capturesFolder = std::move(capturesFolder);
    s.makeInboxController = std::move(makeInboxController);
    s.makeFolderSource = [](const std::filesystem::path& folder, FolderCaptureSource::Options options, Date startedAt,
                            FolderCaptureSource::OriginFor origin) -> std::shared_ptr<CaptureSource> {
        return std::make_shared<FolderCaptureSource>(folder, options, startedAt, std::move(origin));
    };
    // The namespace is needed: inside this member function a bare logError would find the member
    // of that name first.
    s.logError = [](const std::string& line) { orvane::logError(line); };
    s.logNotice = [](const std::string& line) { orvane::logNotice(line); };
    return s;
}

} // namespace orvane
