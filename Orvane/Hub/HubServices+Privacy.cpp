/*
 * Gives the hub its means to notice a mirrored display, drop thumbnails and stored copied texts,
 * note network contacts and fetch the roadmap key. Each is put into the given HubServices as a
 * shared object or a function that the hub calls later. Two of the functions hold a raw pointer
 * into the AppEnvironment, which must therefore outlive them.
 */
#include "Orvane/Hub/HubServices.h"

#include "Orvane/App/AppEnvironment.h"
#include "Orvane/Privacy/NetworkActivity.h"
#include "Orvane/Strip/StripMetrics.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"
#include "OrvaneSystem/Desktop/MirrorOnlyWatchDetector.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/HotKeys/HotKeyCenter.h"
#include "OrvaneSystem/Log/AppLog.h"
#include "OrvaneSystem/Security/KeychainCipher.h"
#include "OrvaneSystem/Security/RoadmapIdentity.h"
#include "OrvaneSystem/Security/SecretServiceKeyStore.h"
#include "OrvaneSystem/Thumbnails/Thumbnailer.h"

#include <QCoreApplication>
#include <QUrl>

namespace orvane {

void HubServices::addPrivacy(HubServices& s, AppEnvironment& environment) {
    // X11 cannot tell that the screen is shared or recorded, only that a display is mirrored.
    s.watchDetector = std::make_shared<MirrorOnlyWatchDetector>(X11Display::open());

    Thumbnailer* thumbnailer = &environment.thumbnailer();
    s.discardThumbnails = [thumbnailer](const std::vector<std::filesystem::path>& files) {
        // Thumbnails are dropped at the pixel sizes of all three strip sizes, not just the one in
        // use, so pictures made before the size was changed go too.
        std::vector<int> sizes;
        for (const auto size : {LanternSize::small, LanternSize::medium, LanternSize::large})
            sizes.push_back(StripMetrics::forSize(size).thumbnailPixelSize());
        for (const auto& file : files) thumbnailer->discard(file, sizes);
    };
    AppEnvironment* env = &environment;
    // The database is asked of the environment at each call, not once when this function is made.
    s.deleteStoredClipTexts = [env] { SQLiteClipTextRepository::deleteAll(env->database()); };
    s.networkLog = [] { return NetworkActivity::shared().log(); };
    s.noteNetworkContact = [](NetworkLog::Purpose purpose, const QUrl& url) {
        NetworkActivity::shared().record(purpose, url);
    };
    // Held by the function below, so one identity answers each request for the key and lives as
    // long as that function.
    auto identity = std::make_shared<RoadmapIdentity>(KeychainCipher::secretService(),
                                                      [](const std::string& line) { orvane::logNotice(line); });
    s.roadmapIdentityKey = [identity] { return identity->currentKey(); };
    // A prompt left on screen must not keep the quit waiting for the worker that asked for it.
    if (QCoreApplication* application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, [] { SecretServiceKeyStore::stopWaiting(); });
    s.registerHotKey = [](const std::optional<KeyCombo>& combo, std::uint32_t id, std::function<void()> action) {
        return HotKeyCenter::shared().registerHotKey(combo, id, std::move(action));
    };
}

} // namespace orvane
