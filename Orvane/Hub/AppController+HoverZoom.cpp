// The larger preview of the card the pointer rests on.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Strip/HoverZoom.h"

#include <QGuiApplication>
#include <QPointer>


namespace orvane {

HoverZoom& AppController::hoverZoom() {
    if (hoverZoom_) return *hoverZoom_;
    hoverZoom_ = std::make_unique<HoverZoom>(services_.previewPicture);
    HoverZoom& zoom = *hoverZoom_;
    zoom.setEnabled(settings_.zoomOnHover());
    zoom.hideFromCapture = settings_.hideFromScreenSharing();
    connect(&settings_, &AppSettings::zoomOnHoverChanged, &zoom, [this] { hoverZoom_->setEnabled(settings_.zoomOnHover()); });
    connect(&settings_, &AppSettings::hideFromScreenSharingChanged, &zoom,
            [this] { hoverZoom_->hideFromCapture = settings_.hideFromScreenSharing(); });
    QPointer<AppController> self(this);
    zoom.isBlocked = [self] {
        return !self || self->stripOverlay_->isSearching() || QGuiApplication::mouseButtons() != Qt::NoButton;
    };
    zoom.cardFrame = [self](const HoverZoom::Subject& subject) -> std::optional<QRectF> {
        if (!self) return std::nullopt;
        if (const auto* lantern = std::get_if<Lantern>(&subject.value))
            return self->services_.surface->lanternScreenRect(lantern->id);
        return self->services_.surface->clipScreenRect(std::get<ClipText>(subject.value).id);
    };
    return zoom;
}

void AppController::hoverChanged(const std::optional<LanternID>& lantern) {
    hoveredLantern_ = lantern;
    std::optional<HoverZoom::Subject> subject;
    if (const auto found = lantern ? this->lantern(*lantern) : std::nullopt; found && veilLevel(*found) == VeilLevel::clear)
        subject = HoverZoom::Subject{*found};
    hoverZoom().hover(subject);
}

void AppController::hoverClipChanged(const std::optional<ClipText>& clip) {
    hoverZoom().hover(clip ? std::optional(HoverZoom::Subject{*clip}) : std::nullopt);
}

void AppController::hideHoverZoom() {
    if (hoverZoom_) hoverZoom_->hide();
}

} // namespace orvane
