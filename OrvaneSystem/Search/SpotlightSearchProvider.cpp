/*
 * Answers the desktop's search calls by reading the index and turning matching items into
 * identifiers or descriptions. Each query slot gives answerLater a read step and an answer step;
 * items are filtered by keeps_ right after the read and by shows_ just before the answer. For a
 * bus call the read runs on a pool thread and the reply leaves from the application object's
 * thread, while a direct call does both before returning. The pool works on copies, because the
 * provider may be destroyed meanwhile.
 */
#include "OrvaneSystem/Search/SpotlightSearchProvider.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QPointer>
#include <QThreadPool>

#include <exception>
#include <memory>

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
                                                 SearchLauncher onLaunchSearch, Shows shows, Keeps keeps, QObject* parent)
    : QObject(parent), indexer_(std::move(indexer)), onContinue_(std::move(onContinue)),
      onLaunchSearch_(std::move(onLaunchSearch)), shows_(std::move(shows)), keeps_(std::move(keeps)) {
    // Qt can only marshal the list of maps that GetResultMetas returns once its type is
    // registered, so this comes before any call can arrive.
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

// An empty shows_ hides every item, whereas an empty keeps_ lets them all through.
std::vector<SpotlightIndexer::Item> SpotlightSearchProvider::shown(std::vector<SpotlightIndexer::Item> items) const {
    std::erase_if(items, [&](const SpotlightIndexer::Item& item) { return !shows_ || !shows_(item.uniqueIdentifier); });
    return items;
}

// Static, with the predicate passed in, so that a pool thread can run it without touching the
// provider.
std::vector<SpotlightIndexer::Item> SpotlightSearchProvider::kept(std::vector<SpotlightIndexer::Item> items, const Keeps& keeps) {
    if (keeps) std::erase_if(items, [&](const SpotlightIndexer::Item& item) { return !keeps(item.uniqueIdentifier); });
    return items;
}

bool SpotlightSearchProvider::registerOnSessionBus() {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // The object goes on the bus before the name is requested, so a caller that sees the name also
    // finds the object. The slots are exported under their C++ names, which makes those names part
    // of the interface.
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots)) return false;
    return bus.registerService(busName);
}

template <class Answer>
Answer SpotlightSearchProvider::answerLater(std::function<std::vector<SpotlightIndexer::Item>()> read,
                                            std::function<Answer(std::vector<SpotlightIndexer::Item>)> answer) {
    // Captures copies and not `this`. An exception from the read or from the predicate becomes an
    // empty list, as it must not escape on a pool thread.
    const auto safely = [read, keeps = keeps_] {
        try {
            return kept(read(), keeps);
        } catch (const std::exception&) {
            return std::vector<SpotlightIndexer::Item>{};
        }
    };
    if (!calledFromDBus()) return answer(shown(safely()));
    // Stops Qt from replying with this slot's return value. The message and connection are copied
    // into the task below because QDBusContext offers them only during the call.
    setDelayedReply(true);
    // Becomes null if the provider is destroyed; it is dereferenced only in the queued step, not
    // on the pool thread.
    QPointer<SpotlightSearchProvider> self(this);
    QThreadPool::globalInstance()->start([self, safely, answer, request = message(), bus = connection()]() mutable {
        auto items = std::make_shared<std::vector<SpotlightIndexer::Item>>(safely());
        // Queued to the application object rather than the provider, so the caller still gets a
        // reply when the provider is gone.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, items, answer, request, bus]() mutable {
                // A provider gone meanwhile shows nothing.
                bus.send(request.createReply(QVariant::fromValue(self ? answer(self->shown(std::move(*items))) : Answer{})));
            },
            Qt::QueuedConnection);
    });
    // Over the bus this value is not sent; the queued step makes the real reply.
    return {};
}

// A damaged or unreadable index answers no results: the desktop's search must not fail for it.
QStringList SpotlightSearchProvider::GetInitialResultSet(const QStringList& terms) {
    // The copy holds little more than the index file's path, so it is cheap, and the pool needs
    // nothing from the provider.
    const SpotlightIndexer indexer = indexer_;
    return answerLater<QStringList>([indexer, terms = plain(terms)] { return indexer.search(terms); },
                                    [](std::vector<SpotlightIndexer::Item> items) { return identifiers(items); });
}

// Searches the whole index again, then keeps the earlier results that still match, in their
// earlier order: previous A, B, C with matches C, A, D gives A, C.
QStringList SpotlightSearchProvider::GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms) {
    const SpotlightIndexer indexer = indexer_;
    return answerLater<QStringList>([indexer, terms = plain(terms)] { return indexer.search(terms); },
                                    [previousResults](std::vector<SpotlightIndexer::Item> items) {
                                        const QStringList found = identifiers(items);
                                        QStringList kept;
                                        for (const auto& id : previousResults)
                                            if (found.contains(id)) kept << id;
                                        return kept;
                                    });
}

// Identifiers that are unknown or may not be shown are left out, so the answer can be shorter than
// the request.
QList<QVariantMap> SpotlightSearchProvider::GetResultMetas(const QStringList& identifiers) {
    const SpotlightIndexer indexer = indexer_;
    return answerLater<QList<QVariantMap>>(
        [indexer, identifiers = plain(identifiers)] { return indexer.items(identifiers); },
        [](std::vector<SpotlightIndexer::Item> items) {
            QList<QVariantMap> metas;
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
        });
}

// Both predicates are asked again, since a result listed earlier may no longer be allowed by the
// time it is opened.
void SpotlightSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    if (onContinue_ && shows_ && shows_(identifier.toStdString()) && (!keeps_ || keeps_(identifier.toStdString())))
        onContinue_(std::string(SpotlightIndexer::activityType),
                    {{std::string(SpotlightIndexer::activityIdentifierKey), identifier.toStdString()}});
}

void SpotlightSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    if (onLaunchSearch_) onLaunchSearch_(terms.join(' ').toStdString());
}

} // namespace orvane
