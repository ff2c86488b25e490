#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Model/Lantern.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QImage;

namespace orvane {

class FloatingLanternPanel;
class SQLiteAnalysisIndex;
struct TranslatedImage;

// Translating an image's recognised text on this computer and drawing the translation over it on
// a floating lantern, with the lantern menu's, the strip's and the floating lantern's ways in.
// The languages this computer translates into are fetched once
// a run from the installed Apertium pairs and sorted by their names in the interface language.
// The list stays once filled; a fetch that finds none leaves it empty so the next request tries
// again. Main thread only; the fetch itself reads the pairs' folder on a pool thread.
class TranslateFeature final : public QObject, public Feature {
    Q_OBJECT

public:
    // The language codes some installed pair translates into, in any order; called off the main thread.
    using Fetch = std::function<QStringList()>;

    struct Context {
        // Where the recognised text of a capture is read.
        std::shared_ptr<SQLiteAnalysisIndex> analysis;
        // The lantern as the strip holds it now; none when it is not there.
        std::function<std::optional<Lantern>(const LanternID&)> lantern;
        // Floats the lantern's picture; `done` runs with its panel once it is up.
        std::function<void(const Lantern&, std::function<void(FloatingLanternPanel&)>)> floatLantern;
        // The language the settings translate into (empty: chosen for the text), and its change.
        std::function<std::string()> target;
        std::function<void(const std::string&)> setTarget;
        // The interface language, the target when the settings leave it to the text.
        std::function<std::string()> interfaceLanguage;
        // Runs a job on the worker of large pictures.
        std::function<void(std::function<void()>)> onPictureWorker;
        std::function<void(const std::string&)> copyText;
        // Hangs a picture the application made as a new capture under this title.
        std::function<void(const QImage&, const std::string&)> hangImage;
        std::function<void()> beep;
        std::function<void(const std::string&)> showAlert;
        std::function<void(const std::string&)> logError;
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

    // Whether the stored recognised text has a line with a letter.
    bool hasTranslatableText(const Lantern& lantern) const;
    // A new floating lantern's translate pill and microphone, as its lantern allows.
    void prepare(FloatingLanternPanel& panel, const Lantern& lantern);
    // "Translate Image" (T) for an image whose text has letters.
    void addTranslateItem(QMenu& menu, const Lantern& lantern);
    // Floats the image and translates it; a beep when its text has no letters.
    void translate(const Lantern& lantern);
    // Starts a translation, goes back to the original, or waits for the running one.
    void toggle(FloatingLanternPanel& panel);
    // The floating lantern's translation items, after its Copy.
    void addFloatingItems(QMenu& menu, FloatingLanternPanel& panel);

    bool handleKey(const QKeyEvent& event, const std::optional<LanternID>& target) override;
    void addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) override;

signals:
    void languagesChanged();

private:
    // One translation of the panel's capture into the language the settings and the text call for.
    void run(FloatingLanternPanel& panel);
    // "Translate Into": Automatic and the installed languages, the chosen one marked.
    QMenu* intoMenu(QMenu& parent, FloatingLanternPanel& panel);
    // The shown translation's lines, one a line, on the clipboard.
    void copyTranslation(FloatingLanternPanel& panel, const TranslatedImage& translated);
    // The translation drawn over the original file, hung as a new capture.
    void hangTranslatedImage(FloatingLanternPanel& panel, const TranslatedImage& translated);

    Context context_;
    Fetch fetch_;
    QStringList languages_;
    bool loading_ = false;
};

} // namespace orvane
