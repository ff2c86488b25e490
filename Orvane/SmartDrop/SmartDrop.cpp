/*
 * Works out which file each dragged capture becomes for the application under the pointer. During
 * a drag a timer calls dragMoved, which looks up that application, sets the label and starts
 * background writes; their results reach ready_ through calls queued to the main thread. When the
 * receiver asks for its files, provide goes through decide, which takes a ready copy or writes one
 * on the spot, and decided_ keeps the answer. Items are made with makeDragItem before the drag,
 * because the label follows the first entry of current_.
 */
#include "Orvane/SmartDrop/SmartDrop.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include "Orvane/SmartDrop/FileExtension.h"
#include "Orvane/SmartDrop/SmartDropHUD.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Privacy/SecretShield.h"
#include "OrvaneSystem/Imaging/MetadataScrubber.h"
#include "OrvaneSystem/Imaging/ShieldedExport.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>

namespace orvane {

namespace {

// Applications that get the file itself: the desktop's file managers.
bool isFileManager(const std::string& app) {
    // The comparison is exact and case-sensitive, so an id matches only in a spelling listed here;
    // thunar needs two entries.
    static const std::array<std::string_view, 9> managers = {"org.gnome.Nautilus", "nautilus", "org.kde.dolphin",
                                                            "thunar", "Thunar", "nemo", "caja", "pcmanfm",
                                                            "pcmanfm-qt"};
    return std::find(managers.begin(), managers.end(), app) != managers.end();
}

// A count fills in %n and selects the plural form; the default of -1 leaves the text without one.
QString smartDropText(const char* text, const char* comment = nullptr, int n = -1) {
    return QCoreApplication::translate("orvane::SmartDrop", text, comment, n);
}

} // namespace

SmartDrop::SmartDrop(std::filesystem::path directory, Environment environment, QObject* parent)
    : QObject(parent), directory_(std::move(directory)), environment_(std::move(environment)),
      hud_(std::make_unique<SmartDropHUD>()), follow_(new QTimer(this)) {
    // The error_code overload does not throw, so a folder that cannot be removed does not stop
    // construction. ready_ starts empty, so no copy from an earlier run is handed out as ready.
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
    follow_->setInterval(followMilliseconds);
    // A drag runs its own event loop and tells the source nothing of its moves: the pointer is
    // followed instead.
    connect(follow_, &QTimer::timeout, this, [this] {
        if (environment_.pointer) dragMoved(environment_.pointer());
    });
}

SmartDrop::~SmartDrop() = default;

SmartDrop::Item SmartDrop::makeDragItem(Source source) {
    const Item item = nextItem_++;
    sources_[item] = std::move(source);
    current_.push_back(item);
    handedOut_.push_back(item);
    // With a limit of 64, the 65th item drops the oldest together with its source and its
    // decision, and provide then answers none for it. Copies in ready_ stay, since they are keyed
    // by lantern and not by item.
    while (handedOut_.size() > handedOutLimit) {
        sources_.erase(handedOut_.front());
        decided_.erase(handedOut_.front());
        handedOut_.pop_front();
    }
    return item;
}

void SmartDrop::beginDrag() { follow_->start(); }

void SmartDrop::endDrag() {
    // sources_ and decided_ are left alone, so provide can still answer a receiver that asks for
    // its files after the drag has ended.
    follow_->stop();
    hide();
    current_.clear();
    appUnderCursor_.reset();
}

// A png plan capped at 2000 with two blurred secrets gives the id followed by
// "-png-2000-shield2blur"; no cap is written as 0. The style counts only when something is
// covered. The key also names the copy's folder.
std::string SmartDrop::copyKey(const Source& source, const ExportPlan& plan) {
    std::string key = source.id.description() + "-" + plan.fileExtension() + "-" + std::to_string(plan.maxPixelSize.value_or(0));
    if (!plan.redactions.empty())
        key += "-shield" + std::to_string(plan.redactions.size()) + (source.style == Redactor::Style::black ? "black" : "blur");
    return key;
}

std::string SmartDrop::planLabel(const std::string& app, const ExportPlan& plan, bool converts) {
    QStringList parts{QString::fromStdString(app)};
    // Without conversion, format, size and metadata are left out even if the plan sets them; the
    // secret count is still shown.
    if (converts) {
        parts << (plan.format.kind == ExportPlan::Format::Kind::png ? "PNG" : "JPEG");
        //: Smart drop: the copy is shrunk to this longest edge.
        if (plan.maxPixelSize) parts << smartDropText("up to %1 px").arg(*plan.maxPixelSize);
        //: Smart drop: the copy carries no metadata.
        if (plan.stripsMetadata) parts << smartDropText("no metadata");
    }
    //: Smart drop: secrets hidden on the copy.
    if (!plan.redactions.empty())
        parts << smartDropText("hides %n secrets", nullptr, int(plan.redactions.size()));
    return parts.join(QStringLiteral(" · ")).toStdString();
}

// An empty result means no converted or covered copy is called for, and the callers then choose
// between a scrubbed copy and the original.
std::optional<ExportPlan> SmartDrop::planFor(const Source& source, const std::optional<std::string>& app,
                                             bool keepOriginal) const {
    const SecretShield::Image image{LanternKind::image, source.byteCount, source.pixelSize, extensionOf(source.url)};
    return SecretShield::exportPlan(dropDestination(app), image, source.converts, source.secrets, keepOriginal);
}

std::string SmartDrop::appName(const std::string& app) const {
    return environment_.appName ? environment_.appName(app) : app;
}

const std::string& SmartDrop::hudText() const { return hud_->text(); }

void SmartDrop::dragMoved(QPoint point) {
    const double now = environment_.uptime();
    // The timer ticks every 50 ms, but the application is looked up again only after more than 0.1
    // s; the ticks between reuse the last answer.
    if (now - lastLookup_ > lookupInterval) {
        lastLookup_ = now;
        appUnderCursor_ = environment_.appAt(point);
    }
    // With several captures in one drag, only the first one drives the label and the preparation;
    // provide decides each of them separately.
    const auto source = current_.empty() ? sources_.end() : sources_.find(current_.front());
    if (source == sources_.end()) return hide();
    const bool alt = environment_.altHeld();
    const auto plan = planFor(source->second, appUnderCursor_, alt);
    // With Alt held the plan is asked for a second time as if it were not, so "original file"
    // appears only where Alt really changes the outcome.
    const bool wouldConvert = alt && planFor(source->second, appUnderCursor_, false).has_value();
    if (!plan && !alt) {
        // A window no desktop entry names gets the clean copy too; there is no name to show.
        if (source->second.scrubs && !appUnderCursor_) {
            prepareScrubbed(source->second);
            return hide();
        }
        if (!appUnderCursor_) return hide();
        if (source->second.scrubs && !isFileManager(*appUnderCursor_)) {
            prepareScrubbed(source->second);
            //: Smart drop: the copy loses its location and device metadata.
            return show(smartDropText("%1 · no location or device").arg(QString::fromStdString(appName(*appUnderCursor_))).toStdString(), point);
        }
    }
    if (!appUnderCursor_) return hide();
    //: Smart drop: the application gets the original file.
    const std::string original = smartDropText("%1 · original file").arg(QString::fromStdString(appName(*appUnderCursor_))).toStdString();
    if (plan) {
        prepareCopy(source->second, *plan);
        // The receiver may already have been given the original, with Alt held at its request.
        // provide will not change that answer, so the label keeps saying so after Alt is released.
        const auto decided = decided_.find(source->first);
        if (decided != decided_.end() && decided->second == source->second.url) return show(original, point);
        return show(planLabel(appName(*appUnderCursor_), *plan, source->second.converts), point);
    }
    if (wouldConvert) return show(original, point);
    hide();
}

void SmartDrop::prepareScrubbed(const Source& source) {
    const std::string key = source.id.description() + "-scrubbed";
    // A key is in preparing_ while its write runs and in ready_ once it succeeded, so repeated
    // ticks start one write. After a failure it is in neither, and the next tick tries again.
    if (ready_.contains(key) || preparing_.contains(key)) return;
    preparing_.insert(key);
    QPointer<SmartDrop> self(this);
    // The worker gets its own copies of the path and folder, since the source can be dropped from
    // sources_ while it runs.
    runInBackground([self, key, url = source.url, directory = directory_] {
        std::optional<std::filesystem::path> written;
        try {
            written = MetadataScrubber::scrubbedCopy(url, directory);
        } catch (const std::exception&) {
        }
        // Both collections are touched on the main thread only and need no lock. self is tested
        // there because the SmartDrop may have been destroyed during the write.
        QMetaObject::invokeMethod(qApp, [self, key, written] {
            if (!self) return;
            self->preparing_.erase(key);
            if (written) self->ready_[key] = *written;
        }, Qt::QueuedConnection);
    });
}

void SmartDrop::prepareCopy(const Source& source, const ExportPlan& plan) {
    const std::string key = copyKey(source, plan);
    if (ready_.contains(key) || preparing_.contains(key)) return;
    preparing_.insert(key);
    // The key is a folder of its own, so copies made to different plans can share a file name
    // without overwriting each other.
    const std::filesystem::path target = directory_ / key / source.name(plan);
    QPointer<SmartDrop> self(this);
    runInBackground([self, key, target, plan, url = source.url, style = source.style] {
        bool written = false;
        try {
            OwnerOnly::makeFolders(target.parent_path());
            ShieldedExport::write(url, plan, style, target);
            written = true;
        } catch (const std::exception&) {
            // Tried again by a later move, and once more at the drop.
        }
        QMetaObject::invokeMethod(qApp, [self, key, target, written] {
            if (!self) return;
            self->preparing_.erase(key);
            // The path is entered only after the write has finished, so copyNow cannot pick up a
            // half-written file.
            if (written) self->ready_[key] = target;
        }, Qt::QueuedConnection);
    });
}

std::optional<std::filesystem::path> SmartDrop::copyNow(const Source& source, const ExportPlan& plan) {
    const std::string key = copyKey(source, plan);
    if (const auto ready = ready_.find(key); ready != ready_.end()) return ready->second;
    // A background write for the same key may still be running; the "-now" folder keeps the two
    // from writing the same file.
    const std::filesystem::path target = directory_ / (key + "-now") / source.name(plan);
    try {
        OwnerOnly::makeFolders(target.parent_path());
        ShieldedExport::write(source.url, plan, source.style, target);
        return target;
    } catch (const std::exception& error) {
        if (environment_.logNotice)
            environment_.logNotice(std::string("Smart drop handed over nothing: the copy could not be written (") +
                                   error.what() + ")");
        return std::nullopt;
    }
}

std::optional<std::filesystem::path> SmartDrop::scrubbedNow(const Source& source) {
    // This key must stay identical to the one built in prepareScrubbed, or the prepared copy is
    // never found.
    if (const auto ready = ready_.find(source.id.description() + "-scrubbed"); ready != ready_.end()) return ready->second;
    try {
        return MetadataScrubber::scrubbedCopy(source.url, directory_);
    } catch (const std::exception& error) {
        if (environment_.logNotice)
            environment_.logNotice(std::string("Smart drop handed over nothing: the copy without location and device "
                                               "could not be written (") + error.what() + ")");
        return std::nullopt;
    }
}

std::optional<std::filesystem::path> SmartDrop::decide(const Source& source) {
    // The application is looked up afresh, because appUnderCursor_ can lag behind the pointer.
    // appAt, pointer and altHeld are called without a check and must be set.
    const auto app = environment_.appAt(environment_.pointer());
    const bool alt = environment_.altHeld();
    // A plan settles the matter: if copyNow fails, its empty result is returned and the original
    // is not considered.
    if (const auto plan = planFor(source, app, alt)) return copyNow(source, *plan);
    // Only a file manager keeps the file as it is: an application Orvane cannot name may pass it on.
    if (alt || !source.scrubs || (app && isFileManager(*app))) return source.url;
    return scrubbedNow(source);
}

std::optional<std::filesystem::path> SmartDrop::provide(Item item) {
    const auto source = sources_.find(item);
    if (source == sources_.end()) return std::nullopt;
    if (const auto decided = decided_.find(item); decided != decided_.end()) return decided->second;
    const auto chosen = decide(source->second);
    // Only a success is remembered, so a receiver that asks again after a failure triggers another
    // attempt, while one that asks twice after a success gets the same file.
    if (chosen) decided_[item] = *chosen;
    return chosen;
}

void SmartDrop::show(const std::string& text, QPoint point) { hud_->show(text, point); }

void SmartDrop::hide() { hud_->hide(); }

} // namespace orvane
