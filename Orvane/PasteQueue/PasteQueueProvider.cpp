#include "Orvane/PasteQueue/PasteQueueProvider.h"

#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"

#include <QCoreApplication>
#include <QPointer>

#include <chrono>

namespace orvane {

double systemUptime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

PasteQueueProvider::PasteQueueProvider(PastePayload payload, std::function<void(double)> onRead,
                                       std::function<bool()> withheld, std::function<double()> clock)
    : payload_(std::move(payload)), onRead_(std::move(onRead)), withheld_(std::move(withheld)),
      clock_(clock ? std::move(clock) : systemUptime) {}

QStringList PasteQueueProvider::formats() const {
    QStringList types;
    for (const auto& entry : payload_.entries) types << QString::fromStdString(entry.type);
    types << ClipboardWatcher::ownPasteboardType << transientType << concealedType;
    return types;
}

bool PasteQueueProvider::hasFormat(const QString& type) const { return formats().contains(type); }

QVariant PasteQueueProvider::retrieveData(const QString& type, QMetaType) const {
    // The markers are set on the item rather than provided: asking for them reads nothing.
    if (type == ClipboardWatcher::ownPasteboardType || type == transientType || type == concealedType)
        return QByteArray();
    const double now = clock_();
    // Reported on a later turn: the request may come while the clipboard is being read in this
    // very turn.
    if (onRead_)
        QMetaObject::invokeMethod(QCoreApplication::instance(), [onRead = onRead_, now] { onRead(now); },
                                  Qt::QueuedConnection);
    if (withheld_ && withheld_()) return {};
    for (const auto& entry : payload_.entries)
        if (QString::fromStdString(entry.type) == type) return entry.data;
    return {};
}

} // namespace orvane
