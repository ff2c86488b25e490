/*
 * Builds the drag's list of file URLs when the receiver asks for it, calling SmartDrop::provide
 * for each item and then adding the plain files. If the SmartDrop is already gone, only the plain
 * files remain.
 */
#include "Orvane/SmartDrop/SmartDropMimeData.h"

#include <QUrl>

namespace orvane {

namespace {
const QString uriList = QStringLiteral("text/uri-list");
} // namespace

SmartDropMimeData::SmartDropMimeData(SmartDrop* drop, std::vector<SmartDrop::Item> items,
                                     std::vector<std::filesystem::path> plainFiles)
    : drop_(drop), items_(std::move(items)), plainFiles_(std::move(plainFiles)) {}

QStringList SmartDropMimeData::formats() const { return {uriList}; }

bool SmartDropMimeData::hasFormat(const QString& type) const { return type == uriList; }

QVariant SmartDropMimeData::retrieveData(const QString& type, QMetaType) const {
    if (type != uriList) return {};
    QByteArray list;
    const auto add = [&](const std::filesystem::path& file) {
        // The uri-list format ends each line with CR LF.
        list += QUrl::fromLocalFile(QString::fromStdString(file.string())).toEncoded() + "\r\n";
    };
    // An item without a file is left out of the list.
    for (SmartDrop::Item item : items_)
        if (drop_)
            if (const auto file = drop_->provide(item)) add(*file);
    for (const auto& file : plainFiles_) add(file);
    return list;
}

} // namespace orvane
