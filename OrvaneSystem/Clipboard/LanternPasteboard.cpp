#include "OrvaneSystem/Clipboard/LanternPasteboard.h"

#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"
#include "OrvaneSystem/Clipboard/SystemPasteboard.h"
#include "OrvaneSystem/Imaging/ImageExporter.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <atomic>
#include <memory>

namespace orvane {

namespace {

// One encoder at a time: a copy made while another is encoded waits its turn, and one whose
// clipboard was taken meanwhile is not encoded at all.
QThreadPool& encoders() {
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(1);
        return made;
    }();
    return *pool;
}

// A photo's PNG is decoded and encoded on a worker, which for a phone's photo takes seconds; the
// copy offers it once it is made. Until then the file's own bytes stand for the picture.
void addPNGLater(QMimeData& data, const std::filesystem::path& file) {
    const auto wanted = std::make_shared<std::atomic<bool>>(true);
    QObject::connect(&data, &QObject::destroyed, [wanted] { *wanted = false; });
    encoders().start([target = QPointer<QMimeData>(&data), file, wanted] {
        // A copy replaced before its turn came is not encoded at all.
        if (!*wanted) return;
        auto png = ImageExporter::pngData(file);
        if (!png) return;
        // Handed over on the main thread, where the copy lives and may be gone by then.
        QCoreApplication* application = QCoreApplication::instance();
        if (!application) return;
        QMetaObject::invokeMethod(
            application,
            [target, png = std::move(*png)] {
                if (target) target->setData("image/png", png);
            },
            Qt::QueuedConnection);
    });
}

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
    if (type.name() != "image/png") addPNGLater(data, file);
}

// The last copy written, to know it again when it is to be taken back: the clipboard deletes it once
// another copy replaces it.
struct LastCopy {
    QPointer<QMimeData> data;
    PasteboardContent content;
};

LastCopy& lastCopy() {
    static LastCopy copy;
    return copy;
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
    for (const auto& [type, bytes] : content.typed) data->setData(QString::fromStdString(type), QByteArray::fromStdString(bytes));
    if (content.text) data->setText(QString::fromStdString(*content.text));
    data->setData(ClipboardWatcher::ownPasteboardType, QByteArray());
    if (content.concealed) data->setData(SystemPasteboard::kdePasswordHintType, QByteArrayLiteral("secret"));
    return data;
}

void LanternPasteboard::write(const PasteboardContent& content) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    QMimeData* data = mimeData(content);
    clipboard->setMimeData(data);
    lastCopy() = {data, content};
}

bool LanternPasteboard::withdraw(const PasteboardContent& content) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    LastCopy& last = lastCopy();
    if (!clipboard || !last.data || last.content != content) return false;
    // Once another application holds the clipboard, what it answers is no longer this copy.
    if (clipboard->mimeData() != last.data.data()) return false;
    clipboard->clear();
    last = {};
    return true;
}

} // namespace orvane
