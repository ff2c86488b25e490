#include "Orvane/Hub/LanternDragData.h"

#include <QUrl>

namespace orvane {

namespace {

const QString uriList = QStringLiteral("text/uri-list");

} // namespace

LanternDragData::LanternDragData(std::vector<Producer> producers) : producers_(std::move(producers)) {}

QStringList LanternDragData::formats() const { return {uriList}; }

bool LanternDragData::hasFormat(const QString& mimeType) const { return mimeType == uriList; }

const std::vector<std::filesystem::path>& LanternDragData::files() const {
    if (!files_) {
        files_.emplace();
        for (const auto& produce : producers_)
            if (auto file = produce()) files_->push_back(std::move(*file));
    }
    return *files_;
}

QVariant LanternDragData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType != uriList) return {};
    QList<QUrl> urls;
    for (const auto& file : files()) urls << QUrl::fromLocalFile(QString::fromStdString(file.string()));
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
