// The larger preview of the card the pointer rests on.
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Strip/HoverZoom.h"
#include "Orvane/VideoTools/VideoHoverPreview.h"

#include <QGuiApplication>
#include <QPointer>


namespace orvane {

// Builds the zoom on the first call and returns the same one afterwards, so the settings are
// connected once.
HoverZoom& AppController::hoverZoom() {
    if (hoverZoom_) return *hoverZoom_;
    hoverZoom_ = std::make_unique<HoverZoom>(services_.previewPicture);
    HoverZoom& zoom = *hoverZoom_;
    zoom.setEnabled(settings_.zoomOnHover());
    zoom.hideFromCapture = settings_.hideFromScreenSharing();
    // The zoom is the connection's context object, so Qt drops the connection when the zoom is
    // destroyed.
    connect(&settings_, &AppSettings::zoomOnHoverChanged, &zoom, [this] { hoverZoom_->setEnabled(settings_.zoomOnHover()); });
    connect(&settings_, &AppSettings::hideFromScreenSharingChanged, &zoom,
            [this] { hoverZoom_->hideFromCapture = settings_.hideFromScreenSharing(); });
    QPointer<AppController> self(this);
    zoom.isBlocked = [self] {
        // A controller that is gone counts as blocked, as does any mouse button held down.
        return !self || self->stripOverlay_->isSearching() || self->stripOverlay_->isDraggingLanterns() ||
               QGuiApplication::mouseButtons() != Qt::NoButton || (self->preview_ && self->preview_->isVisible());
    };
    zoom.cardFrame = [self](const HoverZoom::Subject& subject) -> std::optional<QRectF> {
        if (!self) return std::nullopt;
        if (const auto* lantern = std::get_if<Lantern>(&subject.value))
            return self->services_.surface->lanternScreenRect(lantern->id);
        // A subject that is not a lantern must be a copied text; std::get throws for anything
        // else.
        return self->services_.surface->clipScreenRect(std::get<ClipText>(subject.value).id);
    };
    return zoom;
}

void AppController::hoverChanged(const std::optional<LanternID>& lantern) {
    // An id that is no longer found is treated like the pointer leaving every lantern.
    const std::optional<Lantern> found = lantern ? this->lantern(*lantern) : std::nullopt;
    std::optional<HoverZoom::Subject> subject;
    // Only a fully clear lantern is enlarged. A veiled or sealed one passes an empty subject, so
    // the larger picture cannot show what the card hides.
    if (found && privacyLock_->veilLevel(*found) == VeilLevel::clear) subject = HoverZoom::Subject{*found};
    hoverZoom().hover(subject);
    // A veiled recording still plays inside its veiled card; a sealed one never does. Leaving
    // every lantern ends the preview too, or the recording would loop on under no pointer.
    std::optional<Lantern> video;
    if (found && found->kind == LanternKind::video && privacyLock_->veilLevel(*found) != VeilLevel::sealed) video = found;
    windows_->videoPreview().hover(video, found ? services_.surface->lanternLayer(found->id) : nullptr);
}

void AppController::hoverClipChanged(const std::optional<ClipText>& clip) {
    hoverZoom().hover(clip ? std::optional(HoverZoom::Subject{*clip}) : std::nullopt);
}

void AppController::hideHoverZoom() {
    // Tests the member instead of calling hoverZoom(), which would build a zoom just to hide it.
    if (hoverZoom_) hoverZoom_->hide();
}

} // namespace orvane
