// The larger preview of the card the pointer rests on.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Strip/HoverZoom.h"

#include <QGuiApplication>
#include <QPointer>

#include <algorithm>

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

void AppController::cardHovered(const std::optional<LanternID>& lantern, const std::optional<Uuid>& clip) {
    std::optional<HoverZoom::Subject> subject;
    // A veiled card is never shown larger.
    if (lantern && !isVeiled(*lantern)) {
        const auto found = std::find_if(lanterns_.begin(), lanterns_.end(), [&](const Lantern& l) { return l.id == *lantern; });
        if (found != lanterns_.end()) subject = HoverZoom::Subject{*found};
    } else if (clip && !settings_.veilOn()) {
        const auto found = std::find_if(clips_.begin(), clips_.end(), [&](const ClipText& c) { return c.id == *clip; });
        if (found != clips_.end()) subject = HoverZoom::Subject{*found};
    }
    hoverZoom().hover(subject);
}

void AppController::hoverClipChanged(const std::optional<ClipText>& clip) {
    cardHovered(std::nullopt, clip ? std::optional<Uuid>(clip->id) : std::nullopt);
}

void AppController::hideHoverZoom() {
    if (hoverZoom_) hoverZoom_->hide();
}

} // namespace orvane
