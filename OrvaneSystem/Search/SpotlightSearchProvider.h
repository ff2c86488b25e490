#pragma once
#include "OrvaneSystem/Search/SpotlightIndexer.h"

#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <string>

namespace orvane {

// Offers the lantern items to the desktop's search: GNOME Shell's search-provider interface
// (org.gnome.Shell.SearchProvider2) over the indexer's items. Opening a result hands the desktop
// the same continuation a system search result gives, an activity of `SpotlightIndexer::activityType`
// whose user info names the item. Over the bus, the items are read and searched on a worker (a
// year of captures is an index of megabytes) and the answer follows from the main thread, where
// what may be shown is asked.
class SpotlightSearchProvider : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    static constexpr const char* objectPath = "/app/orvane/Orvane/SearchProvider";
    // The bus name it is offered under; owned once the items can be read.
    static constexpr const char* busName = "app.orvane.Orvane.SearchProvider";

    using Continue = std::function<bool(const std::string& activityType, const std::map<std::string, std::string>& userInfo)>;
    using SearchLauncher = std::function<void(const std::string& text)>;
    // Whether the item of this identifier may be shown now, asked at every answer: nothing the
    // application keeps to itself at that moment (everything while it is locked, a private capture
    // always) is found, described or opened.
    using Shows = std::function<bool(const std::string& identifier)>;
    // Whether the item's capture may be shown at all (kept, and not private): asked where the items
    // are read, a worker over the bus, as it looks each one up among a year of captures.
    using Keeps = std::function<bool(const std::string& identifier)>;

    SpotlightSearchProvider(SpotlightIndexer indexer, Continue onContinue, SearchLauncher onLaunchSearch,
                            Shows shows = [](const std::string&) { return true; }, Keeps keeps = {},
                            QObject* parent = nullptr);

    // Puts the object on the session bus and asks for `busName`; false when either fails.
    bool registerOnSessionBus();

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    std::vector<SpotlightIndexer::Item> shown(std::vector<SpotlightIndexer::Item> items) const;
    static std::vector<SpotlightIndexer::Item> kept(std::vector<SpotlightIndexer::Item> items, const Keeps& keeps);
    // Over the bus: `read` runs on a worker (an unreadable index reads as no items), then `answer`
    // makes the reply on the main thread from what may be shown. Else both at once, and the answer.
    template <class Answer>
    Answer answerLater(std::function<std::vector<SpotlightIndexer::Item>()> read,
                       std::function<Answer(std::vector<SpotlightIndexer::Item>)> answer);

    SpotlightIndexer indexer_;
    Continue onContinue_;
    SearchLauncher onLaunchSearch_;
    Shows shows_;
    Keeps keeps_;
};

} // namespace orvane
