#pragma once
#include "Orvane/Hub/Feature.h"

#include <QObject>
#include <QPointer>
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

    struct Context {
        // Translates the lantern's picture (T on the strip).
        std::function<void(const LanternID&)> translate;
        // "Translate…" in the lantern's menu, when the lantern can be translated.
        std::function<void(QMenu&, const Lantern&)> menuItems;
    };

    explicit TranslateFeature(Fetch fetch = installedLanguages());
    // The hub's feature: T on the strip and the lantern menu's item reach its translation.
    explicit TranslateFeature(Context context, Fetch fetch = installedLanguages());

    // Apertium's installed pairs' target languages.
    static Fetch installedLanguages();
    // What the fetch gives, sorted by name in the interface language; runs where it is called.
    static QStringList sortedLanguages(const Fetch& fetch);

    const QStringList& languages() const { return languages_; }
    bool loading() const { return loading_; }

    // Starts the fetch unless the list is filled or a fetch is in flight.
    void loadLanguages();

    bool handleKey(const QKeyEvent& event, const std::optional<LanternID>& target) override;
    void addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) override;

signals:
    void languagesChanged();

private:
    Context context_;
    Fetch fetch_;
    QStringList languages_;
    bool loading_ = false;
};

} // namespace orvane
