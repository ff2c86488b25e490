/*
 * Serves one drag in up to three forms, all drawn from the same lazily made files. formats() lists
 * the types without running a producer; the first request that needs the files runs the producers
 * through files(), and later ones reuse the result. The portal's key is cached likewise, while the
 * picture is read again at each request. The caches are mutable because Qt asks for data through
 * const methods.
 */
#include "Orvane/Hub/LanternDragData.h"

#include "OrvaneSystem/Desktop/FileTransferPortal.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QUrl>

namespace orvane {

namespace {

const QString uriList = QStringLiteral("text/uri-list");
const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

} // namespace

LanternDragData::LanternDragData(std::vector<Producer> producers) : LanternDragData(std::move(producers), Offer()) {}

// An unavailable portal is stored as null, so the other methods need to test only the pointer.
LanternDragData::LanternDragData(std::vector<Producer> producers, Offer offer)
    : producers_(std::move(producers)), pictureType_(std::move(offer.pictureType)),
      portal_(offer.portal && offer.portal->available() ? offer.portal : nullptr) {}

QStringList LanternDragData::formats() const {
    QStringList types{uriList};
    if (portal_) types << FileTransferPortal::transferType << FileTransferPortal::olderTransferType;
    if (!pictureType_.isEmpty()) types << pictureType_;
    return types;
}

bool LanternDragData::hasFormat(const QString& mimeType) const { return formats().contains(mimeType); }

const std::vector<std::filesystem::path>& LanternDragData::files() const {
    // A list that was made but came out empty still counts as made, so producers that gave nothing
    // are not run again.
    if (!files_) {
        files_.emplace();
        for (const auto& produce : producers_)
            if (auto file = produce()) files_->push_back(std::move(*file));
    }
    return *files_;
}

QByteArray LanternDragData::transferKey() const {
    // One transfer a drag, whichever of the portal's names the target asks by.
    if (!transferKey_) {
        // The portal is used unchecked here: a caller must have tested it first, as retrieveData()
        // does.
        const auto key = portal_->hand(files());
        transferKey_ = key ? key->toUtf8() : QByteArray();
    }
    return *transferKey_;
}

QByteArray LanternDragData::picture() const {
    // Counts the files made, not the producers: of two lanterns where one gave no file, the other
    // still passes.
    if (files().size() != 1) return {};
    const QString name = QString::fromStdString(files().front().string());
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(pngSignature)) return bytes;
    // Smart drop may have written another format for the target; the picture is given in the type
    // it was offered as, encoded quickly since the target waits for it. The reader's allocation
    // limit bounds what a picture can take.
    QImageReader reader(name);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setCompression(1);
    return writer.write(image) ? encoded : QByteArray();
}

QVariant LanternDragData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (portal_ && (mimeType == FileTransferPortal::transferType || mimeType == FileTransferPortal::olderTransferType)) {
        const QByteArray key = transferKey();
        return key.isEmpty() ? QVariant() : QVariant(key);
    }
    if (!pictureType_.isEmpty() && mimeType == pictureType_) {
        const QByteArray bytes = picture();
        return bytes.isEmpty() ? QVariant() : QVariant(bytes);
    }
    if (mimeType != uriList) return {};
    QList<QUrl> urls;
    for (const auto& file : files()) urls << QUrl::fromLocalFile(QString::fromStdString(file.string()));
    // A request for bytes gets the wire form, each encoded URL ended by CRLF; any other, such as
    // that of QMimeData::urls(), gets a list of QUrl values.
    if (type.id() == QMetaType::QByteArray) {
        QByteArray list;
        for (const QUrl& url : urls) list += url.toEncoded() + "\r\n";
        return list;
    }
    QVariantList values;
    for (const QUrl& url : urls) values << url;
    return values;
}

} // namespace orvane
