#include "Orvane/Hub/AppController.h"

#include "Orvane/Settings/AppSettings.h"

#include <exception>

namespace orvane {

void AppController::recordContext(const Lantern& lantern) {
    if (!settings_.captureContextEnabled() || lantern.isPrivate()) return;
    // Only a capture taken right now has the place it was taken in front.
    if (lantern.source != LanternSource::screenshotFolder && lantern.source != LanternSource::clipboard) return;
    if (!services_.frontApplication || !services_.frontProcess || !services_.saveContext) return;
    const auto front = services_.frontApplication();
    if (!front || (services_.ownApplicationID && *front == *services_.ownApplicationID)) return;
    // Another application in front by now says nothing about where this capture came from.
    if (lantern.sourceApp && *lantern.sourceApp != *front) return;
    const auto process = services_.frontProcess();
    if (!process) return;

    const bool browser = services_.isWebBrowser && services_.isWebBrowser(*front);
    auto readPage = services_.browserPage;
    auto readWindow = services_.windowContext;
    auto save = services_.saveContext;
    const LanternID id = lantern.id;
    const std::string app = *front;
    const pid_t pid = *process;
    pools_->start(WorkPools::Kind::windowContext, [=] {
        try {
            std::optional<CaptureContext> context;
            if (browser) {
                // A browser that gives no page is not read as a window: its title would be the page's anyway.
                if (const auto page = readPage ? readPage(app) : std::nullopt)
                    context = CaptureContext(id, page->second, page->first, "");
            } else if (const auto window = readWindow ? readWindow(pid) : std::nullopt) {
                context = CaptureContext(id, window->first, "", window->second);
            }
            if (context && (!context->windowTitle.empty() || !context->url.empty() || !context->documentPath.empty()))
                save(*context);
        } catch (const std::exception&) {
            // A capture without its context is still a capture.
        }
    });
}

} // namespace orvane
