/*
 * Takes an image's stored text lines through translation to a picture drawn with the result. The
 * strip's key and the lantern menu go through translate, which floats the lantern first; the
 * panel's own items go through toggle or the language menu, and these ways meet in run. The state
 * of a translation lives in the panel's extras, while the feature holds the callbacks and the
 * language list. Slow work leaves the main thread and its results are queued back, with guarded
 * pointers because the feature or the panel may be gone by then.
 */
#include "Orvane/Translate/TranslateFeature.h"

#include "Orvane/Floating/FloatingExtras.h"
#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanternView.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "Orvane/Translate/TranslationLanguageName.h"
#include "OrvaneCore/Analysis/TranslationTarget.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneSystem/Assistant/LanguageDetector.h"
#include "OrvaneSystem/Assistant/LineTranslator.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "OrvaneSystem/Imaging/TranslationRenderer.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <iterator>

namespace orvane {

namespace {

using Phase = TranslationPhase::Kind;

QString languageName(const std::string& code) {
    return translationLanguageName(QString::fromStdString(code));
}

// Goes by whole code points, so letters outside the basic plane, which take two UTF-16 units, are
// recognised. A line such as "12:30" has no letter.
bool hasLetter(const std::string& text) {
    const QString line = QString::fromStdString(text);
    for (const char32_t c : line.toUcs4())
        if (QChar::isLetter(c) || QChar::isMark(c)) return true;
    return false;
}

// Trimmed of blanks and line breaks, nothing is left.
bool isBlank(const std::string& text) {
    return QString::fromStdString(text).trimmed().isEmpty();
}

// A missing index and a failed read both come back as none, so callers treat them like an image
// without stored text.
std::optional<LanternAnalysis> storedAnalysis(const std::shared_ptr<SQLiteAnalysisIndex>& index,
                                              const LanternID& id) {
    if (!index) return std::nullopt;
    try {
        return index->analysis(id);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Wording for the log, so it is not localized; what the user sees is chosen in run.
std::string errorText(LineTranslation::Error error) {
    switch (error) {
    case LineTranslation::Error::incomplete:
        return "no line came back translated";
    case LineTranslation::Error::failed:
        return "the translator stopped without an answer";
    case LineTranslation::Error::unsupportedPair:
        return "the language pair is not installed";
    case LineTranslation::Error::cancelled:
        return "cancelled";
    }
    return "unknown error";
}

} // namespace

// Leaves the callbacks empty: handleKey then declines and addMenuItems adds nothing, while the
// language list still works.
TranslateFeature::TranslateFeature(Fetch fetch) : fetch_(std::move(fetch)) {}

TranslateFeature::TranslateFeature(Context context, Fetch fetch) : context_(std::move(context)), fetch_(std::move(fetch)) {}

// The key itself is not looked at here, so the caller has to pass on the right one. With a target
// the answer is true even when the lantern is no longer found.
bool TranslateFeature::handleKey(const QKeyEvent&, const std::optional<LanternID>& target) {
    if (!context_.lantern || !target) return false;
    if (const auto lantern = context_.lantern(*target)) translate(*lantern);
    return true;
}

void TranslateFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>&) {
    if (context_.lantern) addTranslateItem(menu, lantern);
}

// The translator is created inside the returned function, so the lookup runs on the thread that
// calls it, not where the function is made.
TranslateFeature::Fetch TranslateFeature::installedLanguages() {
    return [] {
        QStringList codes;
        for (const std::string& code : LineTranslator().supportedLanguageCodes()) codes << QString::fromStdString(code);
        return codes;
    };
}

QStringList TranslateFeature::sortedLanguages(const Fetch& fetch) {
    QStringList codes = fetch();
    // Several pairs can lead into the same language, which should be listed once.
    codes.removeDuplicates();
    return sortedByLanguageName(codes);
}

// Fetching and sorting both happen on the pool thread; the members change on the main thread only,
// so they need no lock.
void TranslateFeature::loadLanguages() {
    if (!languages_.isEmpty() || loading_) return;
    loading_ = true;
    QPointer<TranslateFeature> self(this);
    runInBackground([self, fetch = fetch_] {
        QStringList sorted = sortedLanguages(fetch);
        // Queued to the application object, which does not depend on this feature being alive;
        // self is checked on arrival.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, sorted = std::move(sorted)] {
                if (!self) return;
                // Both members are set before the signal, so a receiver that asks for the list or
                // the loading state sees the finished fetch.
                self->loading_ = false;
                self->languages_ = sorted;
                emit self->languagesChanged();
            },
            Qt::QueuedConnection);
    });
}

// Reads the index on the calling thread at each call, so newly stored text is noticed the next
// time.
bool TranslateFeature::hasTranslatableText(const Lantern& lantern) const {
    const auto analysis = storedAnalysis(context_.analysis, lantern.id);
    return analysis &&
           std::ranges::any_of(analysis->lines, [](const TextLine& line) { return hasLetter(line.text); });
}

void TranslateFeature::prepare(FloatingLanternPanel& panel, const Lantern& lantern) {
    FloatingLanternView& view = panel.content();
    FloatingExtras& extras = view.extras();
    // run needs this copy to find the stored text and does nothing on a panel without it.
    extras.lantern = lantern;
    // addFloatingItems goes by this flag instead of reading the index again.
    extras.canTranslate = lantern.kind == LanternKind::image && hasTranslatableText(lantern);
    extras.showsMicrophone = true;
    view.updateTranslatePill();
    // The menu's languages are ready by the time it is opened.
    if (extras.canTranslate)
        loadLanguages();
}

void TranslateFeature::addTranslateItem(QMenu& menu, const Lantern& lantern) {
    if (lantern.kind != LanternKind::image || !hasTranslatableText(lantern)) return;
    QPointer<TranslateFeature> self(this);
    // The action keeps its own copy of the lantern, since the caller's reference may end before
    // the item is chosen.
    QAction* item = menu.addAction(tr("Translate Image", "Image translation"), [self, lantern] {
        if (self) self->translate(lantern);
    });
    item->setShortcut(QKeySequence(Qt::Key_T));
}

// Something other than an image is ignored silently, while an image without letters gets the beep.
void TranslateFeature::translate(const Lantern& lantern) {
    if (lantern.kind != LanternKind::image) return;
    if (!hasTranslatableText(lantern)) {
        if (context_.beep) context_.beep();
        return;
    }
    // Started early so that the panel's language menu has a chance to be filled when it opens.
    loadLanguages();
    QPointer<TranslateFeature> self(this);
    context_.floatLantern(lantern, [self](FloatingLanternPanel& panel) {
        // A translation already on show is left as it is; one still being worked on is turned away
        // by run.
        if (!self || panel.content().extras().translation.is(Phase::shown)) return;
        self->run(panel);
    });
}

void TranslateFeature::toggle(FloatingLanternPanel& panel) {
    FloatingLanternView& view = panel.content();
    FloatingExtras& extras = view.extras();
    switch (extras.translation.kind) {
    case Phase::working:
        return;
    case Phase::shown:
        // lastTranslation is not cleared here, so run can put the same translation back when the
        // user switches it on again.
        extras.translation = TranslationPhase::off();
        view.updateTranslatedLayer();
        view.updateTranslatePill();
        return;
    case Phase::off:
        run(panel);
        return;
    }
}

// Works from the stored text to a target, then either restores the last translation or starts a
// new one. The phase goes from working to shown on success and back to off on failure. A panel
// already working is left alone, so two translations cannot overlap on it.
void TranslateFeature::run(FloatingLanternPanel& panel) {
    FloatingLanternView& view = panel.content();
    FloatingExtras& extras = view.extras();
    if (extras.translation.is(Phase::working) || !extras.lantern) return;
    const auto analysis = storedAnalysis(context_.analysis, extras.lantern->id);
    if (!analysis) return;
    std::vector<TextLine> kept;
    // Blank lines are dropped before the texts are built, so the texts and kept share their
    // indexes and an answer can be matched to its box. "Hello", " " and "World" give two texts.
    std::ranges::copy_if(analysis->lines, std::back_inserter(kept),
                         [](const TextLine& line) { return !isBlank(line.text); });
    if (kept.empty()) return;
    std::vector<std::string> texts;
    // Used for detecting the language only: the lines together give more to judge by than one
    // alone. The translator gets them separately.
    std::string joined;
    for (const TextLine& line : kept) {
        if (!texts.empty()) joined += '\n';
        joined += line.text;
        texts.push_back(line.text);
    }
    // A guessed language would decide the target and the pair: only a certain one counts, and
    // the translator chooses its pair when there is none.
    const auto source = LanguageDetector::certainLanguage(joined);
    // Three things decide the target: the language in the settings, the interface language and the
    // detected source, if there is one.
    const auto chosen = TranslationTarget::target(context_.target(), context_.interfaceLanguage(), source);
    if (!chosen) {
        view.flashNote(tr("The text is already in %1", "Image translation").arg(languageName(*source)),
                       2.4);
        return;
    }
    // The target is worked out first, so a change in the settings is noticed here; with the same
    // language the kept result returns without asking the translator.
    if (extras.lastTranslation && TranslationTarget::sameLanguage(extras.lastTranslation->target, *chosen)) {
        view.setTranslationPhase(*extras.lastTranslation);
        return;
    }
    // The translator belongs to the panel's extras and is reused by later runs there.
    if (!extras.translator) extras.translator = std::make_unique<LineTranslator>();
    const std::string target = *chosen;
    // Has to come before the call to the translator. An unsupported pair answers at once and sets
    // the phase to off; setting it to working afterwards would leave the panel there, and run
    // would refuse it from then on.
    extras.translation = TranslationPhase::working(target);
    view.updateTranslatePill();

    QPointer<FloatingLanternView> weakView(&view);
    QPointer<TranslateFeature> self(this);
    // Held from the start, so the lines are drawn over the picture this run began with, even if
    // the view changes meanwhile.
    const QImage shown = view.image();
    // The view's translator answers on this thread; an unsupported pair answers at once.
    extras.translator->translate(
        texts, source, target,
        [self, weakView, kept, shown, target](std::vector<std::string> results,
                                              std::optional<LineTranslation::Error> error) {
            // The one way out for errors from the translator and from drawing. The log comes
            // before the view check, so a failure is recorded even when the panel has been closed.
            // Cancelled and unsupported pairs are not logged; a cancelled run also shows no note.
            const auto fail = [self, weakView, target](LineTranslation::Error error) {
                if (error != LineTranslation::Error::cancelled &&
                    error != LineTranslation::Error::unsupportedPair && self)
                    self->context_.logError("Translation failed: " + errorText(error));
                if (!weakView) return;
                weakView->extras().translation = TranslationPhase::off();
                weakView->updateTranslatePill();
                switch (error) {
                case LineTranslation::Error::cancelled:
                    return;
                case LineTranslation::Error::unsupportedPair:
                    weakView->flashNote(
                        tr("Translation into %1 isn’t available for this text", "Image translation")
                            .arg(languageName(target)),
                        2.6);
                    return;
                default:
                    weakView->flashNote(tr("Couldn’t translate this image", "Image translation"), 2.6);
                    return;
                }
            };
                // Checked before the results are used, so an answer with an error draws nothing.
                if (error) return fail(*error);
            if (!self || !weakView) return;
            std::vector<TranslatedLine> lines;
            // Stops at the shorter list: five kept lines with three results give three drawn
            // lines, and the index stays valid in both.
            for (std::size_t i = 0; i < std::min(kept.size(), results.size()); ++i)
                lines.push_back({kept[i].box, kept[i].text, results[i]});
            // Drawing the lines is text layout over the whole picture: off the main thread.
            self->context_.onPictureWorker([self, weakView, lines, shown, target, fail] {
                // Stays empty when drawing throws. The exception ends on the worker, and the main
                // thread learns of it through the missing picture.
                std::optional<QImage> rendered;
                try {
                    rendered = TranslationRenderer::render(lines, shown);
                } catch (const std::exception&) {
                }
                QMetaObject::invokeMethod(
                    self.data(),
                    [weakView, lines, rendered = std::move(rendered), target, fail] {
                        // Runs back on the main thread, where the view may be touched. A missing
                        // picture is reported as incomplete, which resets the phase and shows the
                        // general failure note.
                        if (!rendered) return fail(LineTranslation::Error::incomplete);
                        if (weakView)
                            weakView->setTranslationPhase(TranslatedImage{target, lines, *rendered});
                    },
                    Qt::QueuedConnection);
            });
        });
}

void TranslateFeature::addFloatingItems(QMenu& menu, FloatingLanternPanel& panel) {
    const FloatingExtras& extras = panel.content().extras();
    if (!extras.canTranslate) return;
    QPointer<TranslateFeature> self(this);
    QPointer<FloatingLanternPanel> weak(&panel);
    // Serves both wordings of the item, since toggle goes by the phase at the moment of the click,
    // not the one the menu was built with.
    const auto toggle = [self, weak] {
        if (self && weak) self->toggle(*weak);
    };
    menu.addSeparator();
    const auto& phase = extras.translation;
    if (phase.is(Phase::shown)) {
        menu.addAction(tr("Show Original", "Image translation"), toggle)
            ->setShortcut(QKeySequence(Qt::Key_T));
    } else {
        QAction* translate = menu.addAction(tr("Translate Image", "Image translation"), toggle);
        translate->setShortcut(QKeySequence(Qt::Key_T));
        // The item stays visible but disabled during a translation; toggle would ignore it then
        // anyway.
        translate->setEnabled(!phase.is(Phase::working));
    }
    menu.addMenu(intoMenu(menu, panel));
    // Copying and hanging need a finished translation, so the menu ends here without one.
    if (!phase.is(Phase::shown) || !phase.translated) return;
    // A copy, so the two items act on the translation shown when the menu was built, even if the
    // phase changes while it is open.
    const TranslatedImage shown = *phase.translated;
    menu.addAction(tr("Copy Translation", "Image translation"), [self, weak, shown] {
        if (self && weak) self->copyTranslation(*weak, shown);
    });
    menu.addAction(tr("Hang Translated Image", "Image translation"), [self, weak, shown] {
        if (self && weak) self->hangTranslatedImage(*weak, shown);
    });
}

// The submenu is a child of the given menu and is deleted with it.
QMenu* TranslateFeature::intoMenu(QMenu& parent, FloatingLanternPanel& panel) {
    auto* submenu = new QMenu(tr("Translate Into", "Image translation"), &parent);
    QPointer<TranslateFeature> self(this);
    QPointer<FloatingLanternPanel> weak(&panel);
    const std::string chosen = context_.target();
    const auto choose = [self, weak](const std::string& code) {
        return [self, weak, code] {
            if (!self) return;
            // Stored before run, which reads the target from the settings again. The choice is
            // kept even when the panel has closed or is still working on another translation.
            self->context_.setTarget(code);
            if (weak) self->run(*weak);
        };
    };
    // The empty code stands for Automatic, so it is checked when the settings hold no language.
    QAction* automatic = submenu->addAction(tr("Automatic", "Image translation"), choose(""));
    automatic->setCheckable(true);
    automatic->setChecked(chosen.empty());
    submenu->addSeparator();
    const QStringList languages = languages_;
    // Asks for the list and shows a disabled line in its place; the languages appear when the menu
    // is built again after the fetch.
    if (languages.isEmpty()) {
        loadLanguages();
        submenu->addAction(tr("Loading Languages…", "Image translation"))->setEnabled(false);
        return submenu;
    }
    for (const QString& code : languages) {
        QAction* item = submenu->addAction(translationLanguageName(code), choose(code.toStdString()));
        item->setCheckable(true);
        // Compared as languages and not as plain strings. With an empty setting no language is
        // checked, only Automatic.
        item->setChecked(!chosen.empty() && TranslationTarget::sameLanguage(chosen, code.toStdString()));
    }
    return submenu;
}

void TranslateFeature::copyTranslation(FloatingLanternPanel& panel, const TranslatedImage& translated) {
    context_.copyText(translated.joinedText());
    panel.content().flashCopied();
}

// Draws the translated lines again over the picture loaded from the file, not over the one in the
// view. The job holds copies of the path, the lines and the title, so closing the panel does not
// stop it.
void TranslateFeature::hangTranslatedImage(FloatingLanternPanel& panel, const TranslatedImage& translated) {
    const auto& lantern = panel.content().extras().lantern;
    if (!lantern) return;
    QPointer<TranslateFeature> self(this);
    // Made here on the main thread, before the job starts, so the worker gets a finished string.
    const std::string title =
        tr("Translated to %1", "Image translation").arg(languageName(translated.target)).toStdString();
    context_.onPictureWorker([self, file = lantern->fileURL, lines = translated.lines, title] {
            // Stays empty when the file cannot be loaded and when loading or drawing throws; both
            // end in the same alert.
            std::optional<QImage> drawn;
            try {
                if (const auto original = loadImage(file, 16384, false))
                    drawn = TranslationRenderer::render(lines, *original);
            } catch (const std::exception&) {
            }
            QMetaObject::invokeMethod(
                self.data(),
                [self, drawn = std::move(drawn), title] {
                    // Just the feature has to be alive here, since the alert and the new capture
                    // go through its callbacks and not through the panel.
                    if (!self) return;
                    if (!drawn)
                        self->context_.showAlert(
                            tr("Couldn’t read the original image.", "Image translation").toStdString());
                    else
                        self->context_.hangImage(*drawn, title);
                },
                Qt::QueuedConnection);
        });
}

} // namespace orvane
