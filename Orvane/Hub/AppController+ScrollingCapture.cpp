#include "Orvane/Hub/AppController.h"

#include "Orvane/CaptureTools/ScrollingCaptureSession.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Clipboard/PasteKeystroke.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QImage>
#include <QPointer>

namespace orvane {

void AppController::startScrollingCapture() {
    // A session still running holds the keyboard's Return and Escape and its panels: it ends first.
    if (auto former = std::move(scrollSession_)) {
        former->end(true);
        former.release()->deleteLater();
    }
    if (makeScrollingCaptureSession) {
        scrollSession_ = makeScrollingCaptureSession();
    } else {
        auto services = ScrollingCaptureSession::desktopServices();
        QPointer<AppController> self(this);
        // "Paste for me" is the user's leave to act for them with synthetic input.
        services.mayScroll = [self] { return self && self->settings_.autoPaste() && PasteKeystroke::isAvailable(); };
        services.showAlert = [self](const std::string& message) { if (self) self->showAlert(message); };
        services.logError = [](const std::string& message) { orvane::logError(message); };
        services.logNotice = [](const std::string& message) { orvane::logNotice(message); };
        scrollSession_ = std::make_unique<ScrollingCaptureSession>(std::move(services));
    }
    QPointer<AppController> self(this);
    ScrollingCaptureSession* session = scrollSession_.get();
    session->start([self, session](std::optional<QImage> image) {
        if (!self) return;
        // Only the session that ends is let go of; it may still be on the stack that ended it.
        if (self->scrollSession_.get() == session) self->scrollSession_.release()->deleteLater();
        self->finishScrollingCapture(std::move(image));
    });
}

void AppController::finishScrollingCapture(std::optional<QImage> image) {
    if (!image) return;
    saveMadeImage(*image, hubText("Scrolling Capture", "The start of a scrolling capture's file name").toStdString());
}

} // namespace orvane
