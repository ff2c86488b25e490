/*
 * Decides whether dragging an image lantern out needs a prepared file instead of the original, and
 * gathers what that preparation needs. prepareSmartDrop() returns nothing when the original will
 * do; otherwise it fills a source with size, secrets and naming and passes it to the SmartDrop
 * object. That object is made on first use and shared by all drags, and endSmartDrag() tells it
 * when one is over.
 */
#include "Orvane/Hub/AppController.h"

#include "Orvane/ShieldFeature/ShieldFeature.h"
#include "Orvane/PasteQueue/PasteQueueProvider.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/SmartDrop/SmartDrop.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace orvane {

namespace {

// X11 names windows in device pixels.
std::optional<std::string> appAtPoint(const HubServices& services, QPoint point) {
    if (!services.windowOwnerAt) return std::nullopt;
    const QScreen* screen = QGuiApplication::screenAt(point);
    // At a ratio of 2 the point (100, 50) is looked up as (200, 100). A point on no screen is
    // passed on unscaled.
    const double scale = screen ? screen->devicePixelRatio() : 1;
    return services.windowOwnerAt(int(point.x() * scale), int(point.y() * scale));
}

} // namespace

SmartDrop& AppController::smartDrop() {
    if (!smartDrop_) {
        SmartDrop::Environment environment;
        // The callbacks read services_ through this pointer at each call, so they must not outlive
        // the controller.
        const HubServices* services = &services_;
        environment.appAt = [services](QPoint point) { return appAtPoint(*services, point); };
        environment.altHeld = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier); };
        environment.pointer = [] { return QCursor::pos(); };
        environment.uptime = systemUptime;
        environment.appName = [services](const std::string& app) {
            // Without a name lookup the application's identifier stands in for its name.
            return services->appDisplayName ? services->appDisplayName(app) : app;
        };
        environment.logNotice = [](const std::string& message) { logNotice(message); };
        smartDrop_ = std::make_unique<SmartDrop>(services_.directories.caches / "Drops", std::move(environment));
    }
    return *smartDrop_;
}

std::optional<SmartDrop::Item> AppController::prepareSmartDrop(const LanternID& id, const std::filesystem::path& file,
                                                               bool shift) {
    // Holding Shift skips all preparation, the hiding of secrets included.
    if (shift) return std::nullopt;
    const auto known = lantern(id);
    if (!known || known->kind != LanternKind::image) return std::nullopt;
    const bool converts = settings_.smartDropEnabled();
    // No shield feature in its slot means no regions to hide.
    std::vector<Rect> secrets = shield() ? shield()->secretRegionsToHide(*known) : std::vector<Rect>();
    const bool scrubs = needsScrub(*known);
    // Any one of the three reasons is enough: with conversion switched off, an image with secrets
    // or one that needs scrubbing is still prepared.
    if (!converts && secrets.empty() && !scrubs) return std::nullopt;
    SmartDrop::Source source;
    source.id = id;
    source.url = file;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // The error_code overload does not throw; a file whose size cannot be read counts as 0 bytes.
    source.byteCount = error ? 0 : std::int64_t(size);
    // The pixel size is known only from a cached thumbnail; without one the field keeps its
    // default.
    if (const auto cached = thumbnails_.find(id); cached != thumbnails_.end() && !cached->second.originalSize.isEmpty())
        source.pixelSize = std::pair(double(cached->second.originalSize.width()), double(cached->second.originalSize.height()));
    source.converts = converts;
    source.secrets = std::move(secrets);
    source.style = ShieldFeature::redactionStyle(settings_);
    source.scrubs = scrubs;
    QPointer<AppController> self(this);
    // The name is asked for later, once the export plan is known. If the controller is gone by
    // then, the lantern's own file name serves.
    source.name = [self, lantern = *known](const ExportPlan& plan) {
        return self ? self->dropFileName(lantern, plan) : lantern.fileURL.filename().string();
    };
    return smartDrop().makeDragItem(std::move(source));
}

void AppController::endSmartDrag() {
    // Tested directly rather than through smartDrop(), which would create the object just to end a
    // drag that never used it.
    if (smartDrop_) smartDrop_->endDrag();
}

} // namespace orvane
