#include "OrvaneSystem/Clipboard/OwnFieldCopies.h"

#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QMimeData>

namespace orvane {

OwnFieldCopies::OwnFieldCopies(QObject* parent) : QObject(parent) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &OwnFieldCopies::clipboardChanged);
}

bool OwnFieldCopies::isTextField(QObject* focus) {
    if (!focus) return false;
    // Every editable text widget answers the input method; labels and buttons do not.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

void OwnFieldCopies::clipboardChanged() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Another application's copy, seen while a field of ours has the keyboard, stays theirs.
    if (!clipboard->ownsClipboard()) return;
    const QMimeData* copied = clipboard->mimeData();
    if (!copied || copied->hasFormat(ClipboardWatcher::ownPasteboardType)) return;
    if (!isTextField(QGuiApplication::focusObject())) return;
    auto* marked = new QMimeData;
    for (const QString& format : copied->formats()) marked->setData(format, copied->data(format));
    marked->setData(ClipboardWatcher::ownPasteboardType, QByteArray());
    // Emits the change again, now marked: this returns at once the second time.
    clipboard->setMimeData(marked);
}

} // namespace orvane
