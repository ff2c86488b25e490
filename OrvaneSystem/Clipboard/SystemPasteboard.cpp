#include "OrvaneSystem/Clipboard/SystemPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace orvane {
namespace {

const QMimeData* clipboardContents() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
}

} // namespace

SystemPasteboard::SystemPasteboard(QObject* parent) : QObject(parent) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard) ++changeCount_;
        });
}

std::vector<std::string> SystemPasteboard::types() const {
    std::vector<std::string> types;
    const QMimeData* mime = clipboardContents();
    if (!mime) return types;
    for (const QString& format : mime->formats()) types.push_back(format.toStdString());
    if (mime->hasFormat(kdePasswordHintType) && mime->data(kdePasswordHintType).trimmed() == "secret")
        types.emplace_back(concealedType);
    return types;
}

std::optional<QByteArray> SystemPasteboard::data(const std::string& type) const {
    const QMimeData* mime = clipboardContents();
    const QString format = QString::fromStdString(type);
    if (!mime || !mime->hasFormat(format)) return std::nullopt;
    return mime->data(format);
}

std::optional<std::string> SystemPasteboard::string() const {
    const QMimeData* mime = clipboardContents();
    if (!mime || !mime->hasText()) return std::nullopt;
    return mime->text().toStdString();
}

std::vector<std::filesystem::path> SystemPasteboard::fileURLs() const {
    std::vector<std::filesystem::path> files;
    const QMimeData* mime = clipboardContents();
    if (!mime || !mime->hasUrls()) return files;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) files.emplace_back(url.toLocalFile().toStdString());
    return files;
}

} // namespace orvane
