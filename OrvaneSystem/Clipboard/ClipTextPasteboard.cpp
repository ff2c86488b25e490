/*
 * Builds one clipboard offer from the given texts and hands it to the desktop.
 */
#include "OrvaneSystem/Clipboard/ClipTextPasteboard.h"

#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace orvane {

QMimeData* ClipTextPasteboard::mimeData(const std::vector<ClipText>& clips) {
    if (clips.empty()) return nullptr;
    std::string joined;
    // The separator goes in only once something is joined, so empty texts at the front add no
    // blank lines.
    for (const auto& clip : clips) joined += (joined.empty() ? "" : "\n\n") + clip.text;
    auto* data = new QMimeData;
    if (clips.size() == 1 && clips.front().rich) {
        const auto& rich = *clips.front().rich;
        data->setData("text/rtf", QByteArray(reinterpret_cast<const char*>(rich.data()), static_cast<qsizetype>(rich.size())));
    }
    data->setText(QString::fromStdString(joined));
    // The watcher checks only whether this type is offered, so it carries no content.
    data->setData(ClipboardWatcher::ownPasteboardType, QByteArray());
    return data;
}

void ClipTextPasteboard::write(const std::vector<ClipText>& clips) {
    auto* clipboard = QGuiApplication::clipboard();
    if (!clipboard || clips.empty()) return;
    // The clipboard takes ownership of the object; other callers of `mimeData` must see to that
    // themselves.
    clipboard->setMimeData(mimeData(clips));
}

} // namespace orvane
