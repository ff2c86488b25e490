/*
 * Picks the one pill a lantern is offered and carries out its redacting copy. extraAction tries a
 * smart action first, then hiding sensitive text, then whatever ExtraAction finds in the stored
 * analysis. extraActionLabel keeps only the resulting text, keyed by lantern and enabled sensitive
 * kinds, until forgetExtraActionLabels drops it. The redacting copy is rendered on a worker pool,
 * then queued back to the application's thread for the clipboard.
 */
#include "Orvane/Hub/AppController.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/ShieldFeature/ShieldFeature.h"
#include "Orvane/ShieldFeature/ShieldedClipboard.h"
#include "OrvaneCore/Actions/ExtraAction.h"
#include "OrvaneCore/Analysis/SensitiveDataDetector.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneSystem/Imaging/ShieldedExport.h"

#include <QCoreApplication>
#include <QPointer>

namespace orvane {

namespace {

QString pillText(ExtraAction::Kind kind) {
    switch (kind) {
    case ExtraAction::Kind::copyCode:
        return QCoreApplication::translate("AppController", "Copy code", "Lantern pill: copy the barcode value");
    case ExtraAction::Kind::openCodeLink:
        // The third argument sets this entry apart for translators from the plain link below,
        // though the English text is the same.
        return QCoreApplication::translate("AppController", "Open link", "Lantern pill: open the QR code's link");
    case ExtraAction::Kind::openLink: return QCoreApplication::translate("AppController", "Open link", "Lantern pill");
    case ExtraAction::Kind::writeEmail: return QCoreApplication::translate("AppController", "Write e-mail", "Lantern pill");
    case ExtraAction::Kind::call: return QCoreApplication::translate("AppController", "Call", "Lantern pill");
    }
    return {};
}

std::string pillLabel(ExtraAction::Kind kind) { return pillText(kind).toStdString(); }

} // namespace

std::optional<AppController::LabeledAction> AppController::extraAction(const Lantern& lantern, bool computing) const {
    if (auto pill = smartActionPill(lantern, computing)) return pill;
    std::optional<LanternAnalysis> analysis;
    try {
        if (services_.analysis) analysis = services_.analysis->analysis(lantern.id);
    } catch (const std::exception&) {
    }
    // Asked before codes and links: a picture with both sensitive text and a link gets "Hide &
    // copy", not "Open link". A failed read leaves analysis empty and skips this step.
    if (analysis && !SensitiveDataDetector::detect(analysis->lines, settings_.enabledSensitiveKinds()).empty()) {
        QPointer<const AppController> self(this);
        const std::string label = QCoreApplication::translate("AppController", "Hide & copy",
                                                              "Lantern pill: copy with sensitive info hidden")
                                      .toStdString();
        // The lantern is captured by value because the pill may be pressed long after the caller's
        // reference has ended.
        return LabeledAction{label, [self, lantern] {
                                 if (self) self->copyRedacted(lantern);
                             }};
    }
    const auto action = ExtraAction::decide(analysis);
    if (!action) return std::nullopt;
    if (action->kind == ExtraAction::Kind::copyCode) {
        QPointer<const AppController> self(this);
        return LabeledAction{pillLabel(action->kind), [self, payload = action->value, id = lantern.id] {
                                 if (self) self->copyString(payload, id);
                             }};
    }
    // The link actions hold only their address, and open nothing but the web and e-mail.
    return LabeledAction{pillLabel(action->kind), [open = services_.openURL, url = action->value] {
                             if (open && ExtraAction::mayOpen(url)) open(url);
                         }};
}

// The enabled kinds are read at each call, so a press covers what the settings say then, not what
// they said when the pill was made.
std::vector<SensitiveRegion> AppController::sensitiveTextRegions(const Lantern& lantern) const {
    std::optional<LanternAnalysis> analysis;
    try {
        if (services_.analysis) analysis = services_.analysis->analysis(lantern.id);
    } catch (const std::exception&) {
    }
    if (!analysis) return {};
    return SensitiveDataDetector::detect(analysis->lines, settings_.enabledSensitiveKinds());
}

void AppController::copyRedacted(const Lantern& lantern) const {
    std::vector<Rect> boxes;
    for (const SensitiveRegion& region : sensitiveTextRegions(lantern)) boxes.push_back(region.box);
    const bool faces = settings_.enabledSensitiveKinds().contains(SensitiveKind::face);
    // With faces enabled the job goes on even without text boxes, since faces are looked for only
    // on the worker.
    if (boxes.empty() && !faces) return;
    const auto findFaces = faces ? services_.faceRects : nullptr;
    const Redactor::Style style = ShieldFeature::redactionStyle(settings_);
    QPointer<const AppController> self(this);
    // Boxes and style are copied into the job, so it reads no settings off the calling thread;
    // mutable lets it append the faces to its own boxes.
    pools_->start(WorkPools::Kind::largePictures, [self, lantern, boxes, findFaces, style]() mutable {
        if (findFaces)
            for (const Rect& face : findFaces(lantern.fileURL)) boxes.push_back(face);
        std::optional<QByteArray> png;
        if (!boxes.empty()) png = ShieldedExport::pngData(lantern.fileURL, boxes, style);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, lantern, boxes, style, png = std::move(png)]() mutable {
                if (!self) return;
                // Nothing covered, or nothing rendered: the clipboard keeps what it had.
                if (!png) {
                    // No picture has two causes. With zero boxes there was nothing to cover, and
                    // that stays silent; with two boxes and no picture the rendering failed, and
                    // that is logged.
                    if (!boxes.empty()) self->logError("Hide & copy could not render " + lantern.fileURL.filename().string());
                    return;
                }
                ShieldedCopy* copy = ShieldedClipboard::put(lantern.fileURL, boxes, style, std::move(*png));
                // The HUD confirms a copy only when the clipboard returned one.
                if (copy) self->showCopiedHUD(lantern.id);
            },
            Qt::QueuedConnection);
    });
}

std::optional<std::string> AppController::extraActionLabel(const Lantern& lantern) const {
    // Must come before the key is built, because the key includes the enabled kinds this call may
    // change.
    if (ShieldFeature* shield = this->shield()) shield->migrateSensitiveKinds(settings_);
    const ExtraActionKey key{lantern.id, settings_.enabledSensitiveKinds()};
    if (const auto cached = extraActionLabels_.find(key); cached != extraActionLabels_.end()) return cached->second;
    const auto action = extraAction(lantern, false);
    const std::optional<std::string> text = action ? std::optional(action->label) : std::nullopt;
    // An empty label is stored too, so a lantern without a pill does not have its analysis read
    // again on the next call.
    extraActionLabels_[key] = text;
    return text;
}

void AppController::forgetExtraActionLabels(const LanternID& id) {
    // A lantern can have several entries, one for each set of kinds it was asked under, so the
    // whole map is searched by id.
    std::erase_if(extraActionLabels_, [&](const auto& entry) { return entry.first.id == id; });
}

} // namespace orvane
