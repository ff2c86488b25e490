#include "OrvaneSystem/Search/SpotlightSearchProvider.h"

#include <QDBusConnection>
#include <QDBusMetaType>

#include <exception>

namespace orvane {

namespace {

std::vector<std::string> plain(const QStringList& list) {
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s.toStdString());
    return out;
}

QStringList identifiers(const std::vector<SpotlightIndexer::Item>& items) {
    QStringList out;
    for (const auto& item : items) out << QString::fromStdString(item.uniqueIdentifier);
    return out;
}

} // namespace

SpotlightSearchProvider::SpotlightSearchProvider(SpotlightIndexer indexer, Continue onContinue,
                                                 SearchLauncher onLaunchSearch, Shows shows, QObject* parent)
    : QObject(parent), indexer_(std::move(indexer)), onContinue_(std::move(onContinue)),
      onLaunchSearch_(std::move(onLaunchSearch)), shows_(std::move(shows)) {
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

std::vector<SpotlightIndexer::Item> SpotlightSearchProvider::shown(std::vector<SpotlightIndexer::Item> items) const {
    std::erase_if(items, [&](const SpotlightIndexer::Item& item) { return !shows_ || !shows_(item.uniqueIdentifier); });
    return items;
}

bool SpotlightSearchProvider::registerOnSessionBus() {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots)) return false;
    return bus.registerService(busName);
}

// A damaged or unreadable index answers no results: the desktop's search must not fail for it.
QStringList SpotlightSearchProvider::GetInitialResultSet(const QStringList& terms) {
    try {
        return identifiers(shown(indexer_.search(plain(terms))));
    } catch (const std::exception&) {
        return {};
    }
}

QStringList SpotlightSearchProvider::GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms) {
    QStringList found = GetInitialResultSet(terms);
    QStringList kept;
    for (const auto& id : previousResults)
        if (found.contains(id)) kept << id;
    return kept;
}

QList<QVariantMap> SpotlightSearchProvider::GetResultMetas(const QStringList& identifiers) {
    QList<QVariantMap> metas;
    std::vector<SpotlightIndexer::Item> items;
    try {
        items = shown(indexer_.items(plain(identifiers)));
    } catch (const std::exception&) {
        return metas;
    }
    for (const auto& item : items) {
        QVariantMap meta;
        meta["id"] = QString::fromStdString(item.uniqueIdentifier);
        meta["name"] = QString::fromStdString(item.displayName);
        meta["description"] = QString::fromStdString(item.contentDescription);
        // A file path is a valid serialised icon: the desktop shows the capture itself.
        meta["gicon"] = QString::fromStdString(item.thumbnailURL.string());
        metas << meta;
    }
    return metas;
}

void SpotlightSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    if (onContinue_ && shows_ && shows_(identifier.toStdString()))
        onContinue_(std::string(SpotlightIndexer::activityType),
                    {{std::string(SpotlightIndexer::activityIdentifierKey), identifier.toStdString()}});
}

void SpotlightSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    if (onLaunchSearch_) onLaunchSearch_(terms.join(' ').toStdString());
}

} // namespace orvane
