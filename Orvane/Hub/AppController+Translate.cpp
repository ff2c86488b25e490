// Translating an image's recognised text on this computer and drawing the translation over it on
// a floating lantern, with the lantern menu's, the strip's and the floating lantern's ways in.
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/AppLanguage.h"
#include "Orvane/Floating/FloatingExtras.h"
#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanternView.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Hub/WorkPools.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Translate/TranslateFeature.h"
#include "Orvane/Translate/TranslationLanguageName.h"
#include "OrvaneCore/Analysis/TranslationTarget.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneSystem/Assistant/LanguageDetector.h"
#include "OrvaneSystem/Assistant/LineTranslator.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "OrvaneSystem/Imaging/TranslationRenderer.h"

#include <QMenu>
#include <QPointer>

namespace orvane {

namespace {

using Phase = TranslationPhase::Kind;

QString languageName(const std::string& code) {
    return translationLanguageName(QString::fromStdString(code));
}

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

std::optional<LanternAnalysis> storedAnalysis(const std::shared_ptr<SQLiteAnalysisIndex>& index,
                                              const LanternID& id) {
    if (!index) return std::nullopt;
    try {
        return index->analysis(id);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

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

void AppController::installTranslate() {
    QPointer<AppController> self(this);
    TranslateFeature::Context context;
    context.translate = [self](const LanternID& id) {
        if (!self) return;
        if (const auto lantern = self->lantern(id)) self->translateLantern(*lantern);
    };
    context.menuItems = [self](QMenu& menu, const Lantern& lantern) {
        if (self) self->addTranslateItem(menu, lantern);
    };
    premium_->install(PremiumState::Slot::translate, std::make_unique<TranslateFeature>(std::move(context)));
}

TranslateFeature* AppController::translateFeature() const {
    return dynamic_cast<TranslateFeature*>(premium_->feature(PremiumState::Slot::translate));
}

bool AppController::hasTranslatableText(const Lantern& lantern) const {
    const auto analysis = storedAnalysis(services_.analysis, lantern.id);
    return analysis &&
           std::ranges::any_of(analysis->lines, [](const TextLine& line) { return hasLetter(line.text); });
}

void AppController::prepareTranslation(FloatingLanternPanel& panel, const Lantern& lantern) {
    FloatingLanternView& view = panel.content();
    FloatingExtras& extras = view.extras();
    extras.lantern = lantern;
    extras.canTranslate = lantern.kind == LanternKind::image && hasTranslatableText(lantern);
    extras.showsMicrophone = true;
    view.updateTranslatePill();
    // The menu's languages are ready by the time it is opened.
    if (extras.canTranslate)
        if (TranslateFeature* feature = translateFeature()) feature->loadLanguages();
}

void AppController::addTranslateItem(QMenu& menu, const Lantern& lantern) {
    if (lantern.kind != LanternKind::image || !hasTranslatableText(lantern)) return;
    QPointer<AppController> self(this);
    QAction* item = menu.addAction(hubText("Translate Image", "Image translation"), [self, lantern] {
        if (self) self->translateLantern(lantern);
    });
    item->setShortcut(QKeySequence(Qt::Key_T));
}

void AppController::translateLantern(const Lantern& lantern) {
    if (lantern.kind != LanternKind::image) return;
    if (!hasTranslatableText(lantern)) {
        if (services_.beep) services_.beep();
        return;
    }
    if (TranslateFeature* feature = translateFeature()) feature->loadLanguages();
    QPointer<AppController> self(this);
    floatLantern(lantern, [self](FloatingLanternPanel& panel) {
        if (!self || panel.content().extras().translation.is(Phase::shown)) return;
        self->runTranslation(panel);
    });
}

void AppController::toggleTranslation(FloatingLanternPanel& panel) {
    FloatingLanternView& view = panel.content();
    FloatingExtras& extras = view.extras();
    switch (extras.translation.kind) {
    case Phase::working:
        return;
    case Phase::shown:
        extras.translation = TranslationPhase::off();
        view.updateTranslatedLayer();
        view.updateTranslatePill();
        return;
    case Phase::off:
        runTranslation(panel);
        return;
    }
}

void AppController::runTranslation(FloatingLanternPanel& panel) {
    FloatingLanternView& view = panel.content();
    FloatingExtras& extras = view.extras();
    if (extras.translation.is(Phase::working) || !extras.lantern) return;
    const auto analysis = storedAnalysis(services_.analysis, extras.lantern->id);
    if (!analysis) return;
    std::vector<TextLine> kept;
    std::ranges::copy_if(analysis->lines, std::back_inserter(kept),
                         [](const TextLine& line) { return !isBlank(line.text); });
    if (kept.empty()) return;
    std::vector<std::string> texts;
    std::string joined;
    for (const TextLine& line : kept) {
        if (!texts.empty()) joined += '\n';
        joined += line.text;
        texts.push_back(line.text);
    }
    // A guessed language would decide the target and the pair: only a certain one counts, and
    // the translator chooses its pair when there is none.
    const auto source = LanguageDetector::certainLanguage(joined);
    const auto chosen = TranslationTarget::target(settings_.translationTarget(),
                                                  AppLanguages::bundleLocalization().toStdString(), source);
    if (!chosen) {
        view.flashNote(hubText("The text is already in %1", "Image translation").arg(languageName(*source)),
                       2.4);
        return;
    }
    if (extras.lastTranslation && TranslationTarget::sameLanguage(extras.lastTranslation->target, *chosen)) {
        view.setTranslationPhase(*extras.lastTranslation);
        return;
    }
    if (!extras.translator) extras.translator = std::make_unique<LineTranslator>();
    const std::string target = *chosen;
    extras.translation = TranslationPhase::working(target);
    view.updateTranslatePill();

    QPointer<FloatingLanternView> weakView(&view);
    QPointer<AppController> self(this);
    const QImage shown = view.image();
    // The view's translator answers on this thread; an unsupported pair answers at once.
    extras.translator->translate(
        texts, source, target,
        [self, weakView, kept, shown, target](std::vector<std::string> results,
                                              std::optional<LineTranslation::Error> error) {
            const auto fail = [self, weakView, target](LineTranslation::Error error) {
                if (error != LineTranslation::Error::cancelled &&
                    error != LineTranslation::Error::unsupportedPair && self)
                    self->logError("Translation failed: " + errorText(error));
                if (!weakView) return;
                weakView->extras().translation = TranslationPhase::off();
                weakView->updateTranslatePill();
                switch (error) {
                case LineTranslation::Error::cancelled:
                    return;
                case LineTranslation::Error::unsupportedPair:
                    weakView->flashNote(
                        hubText("Translation into %1 isn’t available for this text", "Image translation")
                            .arg(languageName(target)),
                        2.6);
                    return;
                default:
                    weakView->flashNote(hubText("Couldn’t translate this image", "Image translation"), 2.6);
                    return;
                }
            };
                if (error) return fail(*error);
            if (!self || !weakView) return;
            std::vector<TranslatedLine> lines;
            for (std::size_t i = 0; i < std::min(kept.size(), results.size()); ++i)
                lines.push_back({kept[i].box, kept[i].text, results[i]});
            // Drawing the lines is text layout over the whole picture: off the main thread.
            self->pools_->start(WorkPools::Kind::largePictures, [self, weakView, lines, shown, target, fail] {
                std::optional<QImage> rendered;
                try {
                    rendered = TranslationRenderer::render(lines, shown);
                } catch (const std::exception&) {
                }
                QMetaObject::invokeMethod(
                    self.data(),
                    [weakView, lines, rendered = std::move(rendered), target, fail] {
                        if (!rendered) return fail(LineTranslation::Error::incomplete);
                        if (weakView)
                            weakView->setTranslationPhase(TranslatedImage{target, lines, *rendered});
                    },
                    Qt::QueuedConnection);
            });
        });
}

void AppController::addFloatingTranslationItems(QMenu& menu, FloatingLanternPanel& panel) {
    const FloatingExtras& extras = panel.content().extras();
    if (!extras.canTranslate) return;
    QPointer<AppController> self(this);
    QPointer<FloatingLanternPanel> weak(&panel);
    const auto toggle = [self, weak] {
        if (self && weak) self->toggleTranslation(*weak);
    };
    menu.addSeparator();
    const auto& phase = extras.translation;
    if (phase.is(Phase::shown)) {
        menu.addAction(hubText("Show Original", "Image translation"), toggle)
            ->setShortcut(QKeySequence(Qt::Key_T));
    } else {
        QAction* translate = menu.addAction(hubText("Translate Image", "Image translation"), toggle);
        translate->setShortcut(QKeySequence(Qt::Key_T));
        translate->setEnabled(!phase.is(Phase::working));
    }
    menu.addMenu(translateIntoMenu(menu, panel));
    if (!phase.is(Phase::shown) || !phase.translated) return;
    const TranslatedImage shown = *phase.translated;
    menu.addAction(hubText("Copy Translation", "Image translation"), [self, weak, shown] {
        if (self && weak) self->copyTranslation(*weak, shown);
    });
    menu.addAction(hubText("Hang Translated Image", "Image translation"), [self, weak, shown] {
        if (self && weak) self->hangTranslatedImage(*weak, shown);
    });
}

QMenu* AppController::translateIntoMenu(QMenu& parent, FloatingLanternPanel& panel) {
    auto* submenu = new QMenu(hubText("Translate Into", "Image translation"), &parent);
    QPointer<AppController> self(this);
    QPointer<FloatingLanternPanel> weak(&panel);
    const std::string chosen = settings_.translationTarget();
    const auto choose = [self, weak](const std::string& code) {
        return [self, weak, code] {
            if (!self) return;
            self->settings_.setTranslationTarget(code);
            if (weak) self->runTranslation(*weak);
        };
    };
    QAction* automatic = submenu->addAction(hubText("Automatic", "Image translation"), choose(""));
    automatic->setCheckable(true);
    automatic->setChecked(chosen.empty());
    submenu->addSeparator();
    TranslateFeature* feature = translateFeature();
    const QStringList languages = feature ? feature->languages() : QStringList();
    if (languages.isEmpty()) {
        if (feature) feature->loadLanguages();
        submenu->addAction(hubText("Loading Languages…", "Image translation"))->setEnabled(false);
        return submenu;
    }
    for (const QString& code : languages) {
        QAction* item = submenu->addAction(translationLanguageName(code), choose(code.toStdString()));
        item->setCheckable(true);
        item->setChecked(!chosen.empty() && TranslationTarget::sameLanguage(chosen, code.toStdString()));
    }
    return submenu;
}

void AppController::copyTranslation(FloatingLanternPanel& panel, const TranslatedImage& translated) {
    copyString(translated.joinedText(), std::nullopt);
    panel.content().flashCopied();
}

void AppController::hangTranslatedImage(FloatingLanternPanel& panel, const TranslatedImage& translated) {
    const auto& lantern = panel.content().extras().lantern;
    if (!lantern) return;
    QPointer<AppController> self(this);
    const std::string title =
        hubText("Translated to %1", "Image translation").arg(languageName(translated.target)).toStdString();
    pools_->start(
        WorkPools::Kind::largePictures, [self, file = lantern->fileURL, lines = translated.lines, title] {
            std::optional<QImage> drawn;
            try {
                if (const auto original = loadImage(file, 16384, false))
                    drawn = TranslationRenderer::render(lines, *original);
            } catch (const std::exception&) {
            }
            QMetaObject::invokeMethod(
                self.data(),
                [self, drawn = std::move(drawn), title] {
                    if (!self) return;
                    if (!drawn)
                        self->showAlert(
                            hubText("Couldn’t read the original image.", "Image translation").toStdString());
                    else
                        self->saveMadeImage(*drawn, title);
                },
                Qt::QueuedConnection);
        });
}

} // namespace orvane
