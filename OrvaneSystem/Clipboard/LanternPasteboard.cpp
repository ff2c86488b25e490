#include "OrvaneSystem/Clipboard/LanternPasteboard.h"

#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"
#include "OrvaneSystem/Imaging/ImageExporter.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QMimeDatabase>
#include <QUrl>

namespace orvane {

namespace {

// A file that cannot be read, a type that cannot be told or bytes that do not decode leave the
// picture out without a word: the file still goes.
void addPicture(QMimeData& data, const std::filesystem::path& file) {
    const QString path = QString::fromStdString(file.string());
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = in.readAll();
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) return;
    data.setData(type.name(), bytes);
    if (type.name() == "image/png") return;
    if (auto png = ImageExporter::pngData(file)) data.setData("image/png", *png);
}

} // namespace

QMimeData* LanternPasteboard::mimeData(const PasteboardContent& content) {
    auto* data = new QMimeData;
    const auto picture = std::find_if(content.items.begin(), content.items.end(),
                                      [](const PasteboardItem& item) { return item.imageFile.has_value(); });
    if (picture != content.items.end()) addPicture(*data, *picture->imageFile);
    QList<QUrl> urls;
    for (const auto& item : content.items)
        if (item.fileURL) urls.append(QUrl::fromLocalFile(QString::fromStdString(item.fileURL->string())));
    if (!urls.isEmpty()) data->setUrls(urls);
    if (content.text) data->setText(QString::fromStdString(*content.text));
    data->setData(ClipboardWatcher::ownPasteboardType, QByteArray());
    return data;
}

void LanternPasteboard::write(const PasteboardContent& content) {
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setMimeData(mimeData(content));
}

} // namespace orvane
