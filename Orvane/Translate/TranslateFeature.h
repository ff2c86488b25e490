#pragma once
#include "Orvane/Hub/Feature.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace orvane {

// Image translation's feature object: the languages this computer translates into, fetched once
// a run from the installed Apertium pairs and sorted by their names in the interface language.
// The list stays once filled; a fetch that finds none leaves it empty so the next request tries
// again. Main thread only; the fetch itself reads the pairs' folder on a pool thread.
class TranslateFeature final : public QObject, public Feature {
    Q_OBJECT

public:
    // The language codes some installed pair translates into, in any order; called off the main thread.
    using Fetch = std::function<QStringList()>;

    explicit TranslateFeature(Fetch fetch = installedLanguages());

    // Apertium's installed pairs' target languages.
    static Fetch installedLanguages();
    // What the fetch gives, sorted by name in the interface language; runs where it is called.
    static QStringList sortedLanguages(const Fetch& fetch);

    const QStringList& languages() const { return languages_; }
    bool loading() const { return loading_; }

    // Starts the fetch unless the list is filled or a fetch is in flight.
    void loadLanguages();

signals:
    void languagesChanged();

private:
    Fetch fetch_;
    QStringList languages_;
    bool loading_ = false;
};

} // namespace orvane
