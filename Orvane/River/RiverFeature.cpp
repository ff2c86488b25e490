#include "Orvane/River/RiverFeature.h"

#include "Orvane/River/RiverWindowController.h"

namespace orvane {

RiverFeature::RiverFeature(Context context) : context_(std::move(context)) {}

RiverFeature::~RiverFeature() = default;

void RiverFeature::start() {
    if (context_.reload) context_.reload();
}

void RiverFeature::stripUpdated(const StripUpdate&) {
    if (context_.reload) context_.reload();
}

QAction* RiverFeature::statusItem(QObject* parent) { return context_.statusItem ? context_.statusItem(parent) : nullptr; }

void RiverFeature::setWindow(std::unique_ptr<RiverWindowController> window) { window_ = std::move(window); }

void RiverFeature::closeWindow() {
    askedQuery.reset();
    if (askCancelled) askCancelled->store(true);
    // Called from inside the window's own close: it goes once that has returned.
    if (window_) window_.release()->deleteLater();
}

} // namespace orvane
