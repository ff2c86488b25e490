/*
 * Puts a promise of a covered picture on the clipboard and fills it from a background render or,
 * if a paste comes first, within the paste itself. Both ways render from the same job and leave
 * the result in the copy, where later requests find it.
 */
#include "Orvane/ShieldFeature/ShieldedClipboard.h"

#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"
#include "OrvaneSystem/Imaging/ShieldedExport.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

namespace orvane {

namespace {
const QString pngMimeType = QStringLiteral("image/png");
} // namespace

ShieldedCopy::ShieldedCopy(Job job) : job_(std::move(job)) {}

void ShieldedCopy::setRendered(std::optional<QByteArray> png) {
    // A failed render leaves the next request to try again.
    if (png) png_ = std::move(png);
}

// Neither the original's path nor its picture is listed, so a receiving application is not offered
// them.
QStringList ShieldedCopy::formats() const { return {pngMimeType, QString(ClipboardWatcher::ownPasteboardType)}; }

bool ShieldedCopy::hasFormat(const QString& type) const { return formats().contains(type); }

QVariant ShieldedCopy::retrieveData(const QString& type, QMetaType) const {
    // The marker carries no data; its presence among the formats is the message.
    if (type == ClipboardWatcher::ownPasteboardType) return QByteArray();
    if (type != pngMimeType) return {};
    // The receiving application waits for this render; without it, it gets nothing rather than
    // the uncovered image.
    if (!png_) png_ = ShieldedExport::pngData(job_.url, job_.regions, job_.style);
    if (!png_) return {};
    return *png_;
}

// The array becomes a filled optional even when it is empty, so retrieveData() does not render for
// this copy.
ShieldedCopy* ShieldedClipboard::put(const std::filesystem::path& url, const std::vector<Rect>& regions,
                                     Redactor::Style style, QByteArray png) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return nullptr;
    auto* copy = new ShieldedCopy({url, regions, style});
    copy->setRendered(std::move(png));
    clipboard->setMimeData(copy, QClipboard::Clipboard);
    return copy;
}

ShieldedCopy* ShieldedClipboard::put(const std::filesystem::path& url, const std::vector<Rect>& regions,
                                     Redactor::Style style) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return nullptr;
    auto* copy = new ShieldedCopy({url, regions, style});
    // The clipboard takes ownership and deletes the copy when its contents are replaced, so the
    // returned pointer is good only until then.
    clipboard->setMimeData(copy, QClipboard::Clipboard);
    QPointer<ShieldedCopy> promised(copy);
    // The worker gets its own job, because the copy may be deleted on the main thread during the
    // render. The result is queued back there, and only there is the pointer tested and used.
    const ShieldedCopy::Job job = copy->job();
    runInBackground([promised, job] {
        auto png = ShieldedExport::pngData(job.url, job.regions, job.style);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [promised, png = std::move(png)]() mutable {
                // A copy replaced meanwhile is gone, and its late render with it.
                if (promised) promised->setRendered(std::move(png));
            },
            Qt::QueuedConnection);
    });
    return copy;
}

} // namespace orvane
