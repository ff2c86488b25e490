// The windows in every language the build ships: a text longer than its English, or written
// without spaces, makes its row grow or wrap; no label, button or list a person reads is cut.
#include "Orvane/App/AppLanguage.h"
#include "Orvane/App/OnboardingView.h"
#include "Orvane/Basket/BasketView.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Privacy/WipeHUD.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverView.h"
#include "Orvane/Settings/Window/SettingsPanes.h"
#include "Orvane/Settings/Window/SettingsView.h"
#include "Orvane/Settings/Window/SidebarRow.h"
#include "Orvane/Strip/StripControlsView.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/WidgetApplication.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QThreadPool>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace orvane;

namespace {

// What a person reads of the widget, for the message.
QString shown(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) return list->currentText();
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget))
        return field->text().isEmpty() ? field->placeholderText() : field->text();
    return widget.objectName();
}

// The widgets under `root` whose text does not fit the room they were given: a label on one line
// narrower than its text, a wrapping one shorter than its lines, a button or a list narrower than
// what it asks for. Hidden ones and the empty are skipped.
std::string cutTexts(const QWidget& root) {
    std::string cut;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root) || widget->width() <= 0) continue;
        const QSize wanted = widget->sizeHint();
        bool fits = true;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
            fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height() + 1
                                     : wanted.width() <= label->width() + 1;
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            // Qt elides an empty field's hint that does not fit: its whole text stays in the tooltip.
            const QString hint = field->placeholderText();
            if (hint.isEmpty() || !field->text().isEmpty()) continue;
            fits = field->fontMetrics().horizontalAdvance(hint) <= field->width() || field->toolTip() == hint;
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            if (button->text().isEmpty()) continue;
            // The style asks a wider box than a short text needs ("1", "5"): what counts is the
            // text, with its icon and the button's margins and frame.
            const QStyle& style = *button->style();
            const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) +
                               (button->icon().isNull() ? 0 : button->iconSize().width() + 4) +
                               2 * (style.pixelMetric(QStyle::PM_ButtonMargin) + style.pixelMetric(QStyle::PM_DefaultFrameWidth));
            fits = std::min(wanted.width(), needed) <= widget->width() + 1;
        } else if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)) {
            if (shown(*widget).isEmpty()) continue;
            fits = wanted.width() <= widget->width() + 1;
        } else {
            continue;
        }
        if (!fits)
            cut += "\n  " + std::string(widget->metaObject()->className()) + " \"" + shown(*widget).toStdString() +
                   "\" " + std::to_string(widget->width()) + "×" + std::to_string(widget->height()) + " for " +
                   std::to_string(wanted.width()) + "×" + std::to_string(wanted.height());
    }
    return cut;
}

// The text widgets under `root` that a person cannot read whole because of where they lie: past
// the root's sides (a row wider than its pane runs out of the window), outside the widget that
// holds them, or over a neighbour that shows a text too.
std::string misplacedTexts(const QWidget& root) {
    std::string misplaced;
    const auto readable = [&root](const QWidget* widget) {
        if (!widget->isVisibleTo(&root) || widget->width() <= 0 || widget->height() <= 0) return false;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return !label->text().isEmpty() && label->pixmap().isNull();
        if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
            qobject_cast<const QLineEdit*>(widget))
            return !shown(*widget).isEmpty() || qobject_cast<const QLineEdit*>(widget);
        return false;
    };
    const auto name = [](const QWidget& widget) {
        return std::string(widget.metaObject()->className()) + " \"" + shown(widget).toStdString() + "\"";
    };
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!readable(widget)) continue;
        const QRect inRoot(widget->mapTo(&root, QPoint(0, 0)), widget->size());
        if (inRoot.left() < 0 || inRoot.right() >= root.width())
            misplaced += "\n  " + name(*widget) + " runs past the window's side (" + std::to_string(inRoot.left()) +
                         ".." + std::to_string(inRoot.right()) + " of " + std::to_string(root.width()) + ")";
        else if (widget->parentWidget() != &root && !widget->parentWidget()->rect().contains(widget->geometry()))
            misplaced += "\n  " + name(*widget) + " lies outside its " +
                         widget->parentWidget()->metaObject()->className();
        for (const QObject* other : widget->parentWidget()->children()) {
            const auto* neighbour = qobject_cast<const QWidget*>(other);
            if (!neighbour || neighbour <= widget || !readable(neighbour)) continue;
            if (widget->geometry().intersects(neighbour->geometry()))
                misplaced += "\n  " + name(*widget) + " lies over " + name(*neighbour);
        }
    }
    return misplaced;
}

// The sidebar's rows draw their titles themselves, eliding what does not fit: a row drawn at its
// width shows the same title as one drawn with room to spare.
std::string titlesCutWhenDrawn(const SettingsView& view) {
    std::string cut;
    for (SidebarRow* row : view.findChildren<SidebarRow*>()) {
        const QSize size = row->size();
        const QImage atItsWidth = row->grab().toImage();
        row->resize(size.width() + 300, size.height());
        const QImage roomy = row->grab().toImage();
        row->resize(size);
        // The title's part, left of the right padding where a selected row's rounded corner is.
        const QRect title(0, 0, atItsWidth.width() - 10 * atItsWidth.devicePixelRatio(), atItsWidth.height());
        if (atItsWidth.copy(title) != roomy.copy(title)) cut += "\n  " + row->text().toStdString();
    }
    return cut;
}

// The English texts lengthened by nearly half, as the longest of the shipped languages run, with
// every placeholder, mnemonic and tag kept: a layout that holds them holds a language still to come.
class LongerEnglish final : public QTranslator {
public:
    static constexpr const char* code = "en-longer";

    LongerEnglish() : english_(std::move(AppLanguages::translators(AppLanguages::development)->front())) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
        QString text = english_->translate(context, sourceText, disambiguation, n);
        if (text.isEmpty()) text = QString::fromUtf8(sourceText);
        // Key names stay as a keyboard prints them: each shipped language's own are checked as
        // they are, and a whole shortcut is one word that never wraps.
        if (qstrcmp(context, "QShortcut") == 0) return text;
        QString longer;
        bool inTag = false;
        for (qsizetype i = 0; i < text.size();) {
            const QChar c = text[i];
            if (c == '<') inTag = true;
            if (c == '>') inTag = false;
            if (inTag || !c.isLetter() || (i > 0 && (text[i - 1] == '%' || text[i - 1] == '&'))) {
                longer += c;
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < text.size() && text[end].isLetter()) ++end;
            const QString word = text.mid(i, end - i);
            longer += word;
            // An entity ("&amp;") stays as it is; a word grows by 45 % of its letters.
            if (end >= text.size() || text[end] != ';') longer += QString(int(std::lround(word.size() * 0.45)), QChar(0xE9));
            i = end;
        }
        return longer;
    }
    bool isEmpty() const override { return false; }

private:
    std::unique_ptr<QTranslator> english_;
};

// The languages a layout is checked in: each the build ships, and the longer English.
QStringList checkedLanguages() { return AppLanguages::shippedLocalizations() << LongerEnglish::code; }

// A language's translations installed for the life of the scope, as at start, and the locale that
// writes its numbers and sizes.
class InLanguage {
public:
    explicit InLanguage(const QString& localization)
        : translators_(localization == LongerEnglish::code ? std::optional(longer())
                                                            : AppLanguages::translators(localization)) {
        if (translators_)
            for (const auto& translator : *translators_) QCoreApplication::installTranslator(translator.get());
        AppLanguages::useLocale(localization == LongerEnglish::code ? QString(AppLanguages::development) : localization,
                                QLocale("en_US"));
    }
    ~InLanguage() {
        if (translators_)
            for (const auto& translator : *translators_) QCoreApplication::removeTranslator(translator.get());
        AppLanguages::useLocale(AppLanguages::development, QLocale("en_US"));
        QLocale::setDefault(previous_);
    }
    bool loaded() const { return translators_.has_value(); }

private:
    static std::vector<std::unique_ptr<QTranslator>> longer() {
        std::vector<std::unique_ptr<QTranslator>> all;
        all.push_back(std::make_unique<LongerEnglish>());
        return all;
    }

    QLocale previous_;
    std::optional<std::vector<std::unique_ptr<QTranslator>>> translators_;
};

// With ORVANE_LAYOUT_GRABS set to a folder, each window checked is also saved there as drawn, to be
// looked at by eye.
void keepGrab(QWidget& window, const QString& localization, const QString& what) {
    const QString folder = qEnvironmentVariable("ORVANE_LAYOUT_GRABS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    const QString scale = QString::number(window.devicePixelRatioF());
    window.grab().save(folder + "/" + what + "-" + localization + "@" + scale + "x.png");
}

// Both checks on a window shown at its size, with what it was and in which language for the message.
void expectWhole(QWidget& window, const QString& localization, const QString& what) {
    // What the window measures on a worker as it shows (a folder's size) is in, and the new
    // layout it asks for made, before the texts are measured.
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    // Each layout made can ask its parent's anew, a level a pass.
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    keepGrab(window, localization, what);
    const std::string cut = cutTexts(window);
    const std::string misplaced = misplacedTexts(window);
    EXPECT_TRUE(cut.empty()) << localization.toStdString() << ", " << what.toStdString() << ":" << cut;
    EXPECT_TRUE(misplaced.empty()) << localization.toStdString() << ", " << what.toStdString() << ":" << misplaced;
}

} // namespace

// Each pane over a running hub, with every row it shows, at the size the window opens at and at
// the smallest it can be made.
TEST(LayoutInEveryLanguage, EverySettingsPaneShowsItsTextsWholeAtTheWindowsSize) {
    orvane::testing::ensureWidgetApplication();
    // Orvane keeps the screenshots in a folder of the person's choosing: every row of the
    // Screenshots pane shows, the banner and the button back to Orvane's folder among them.
    orvane::testing::Hub h("inboxEnabled=true\ninboxFolderBookmark=@ByteArray(/tmp/Captures)\n");
    AppController& hub = h.started();
    for (const QString& localization : checkedLanguages()) {
        InLanguage language(localization);
        ASSERT_TRUE(language.loaded()) << localization.toStdString();
        for (SettingsPane pane : allSettingsPanes)
            for (const QSize size : {QSize(860, 620), QSize(760, 520)}) {
                SettingsView view(pane, settingsPaneMaker(hub));
                view.resize(size);
                view.show();
                expectWhole(view, localization,
                            QStringLiteral("settings-%1-%2").arg(QString::fromUtf8(toRaw(pane).data())).arg(size.width()));
                EXPECT_EQ(titlesCutWhenDrawn(view), "") << localization.toStdString();
            }
    }
}

// The strip's row of controls in each arrangement it has: the tabs, the text line's pause button and
// message, and the open search with its field, counts and chips.
TEST(LayoutInEveryLanguage, TheStripsControlsShowTheirTextsWhole) {
    orvane::testing::ensureWidgetApplication();
    const std::vector<std::pair<const char*, std::function<void(StripOverlayModel&)>>> arrangements{
        {"tabs", [](StripOverlayModel& model) { model.setShowsModeSwitch(true); }},
        {"text-line",
         [](StripOverlayModel& model) {
             model.setShowsModeSwitch(true);
             model.setMode(StripMode::clipboard);
         }},
        {"text-line-paused",
         [](StripOverlayModel& model) {
             model.setShowsModeSwitch(true);
             model.setMode(StripMode::clipboard);
             model.setClipboardPaused(true);
             model.setClipCount(4);
             model.setSkippedSecrets(3);
         }},
        {"search",
         [](StripOverlayModel& model) {
             model.setShowsModeSwitch(true);
             model.setSearching(true);
             model.setQuery("invoice");
             model.setMatchCount(12);
             model.setClipMatchCount(3);
         }},
        {"search-text-line",
         [](StripOverlayModel& model) {
             model.setShowsModeSwitch(true);
             model.setMode(StripMode::clipboard);
             model.setSearching(true);
             model.setClipMatchCount(3);
         }},
    };
    for (const QString& localization : checkedLanguages()) {
        InLanguage language(localization);
        ASSERT_TRUE(language.loaded()) << localization.toStdString();
        for (const auto& [what, arrange] : arrangements) {
            StripOverlayModel model;
            arrange(model);
            StripControlsView view(model);
            view.show();
            expectWhole(view, localization, QStringLiteral("strip-controls-") + what);
        }
    }
}

namespace {

Lantern lanternAt(LanternState state, Date createdAt, const std::string& name) {
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = "/captures/" + name;
    lantern.state = state;
    lantern.createdAt = createdAt;
    lantern.extinguishedAt = createdAt;
    return lantern;
}

} // namespace

// The basket and the river at the sizes their windows open at (the river also at the smallest it
// can be made), empty and with a few captures.
TEST(LayoutInEveryLanguage, TheBasketAndTheRiverShowTheirTextsWhole) {
    orvane::testing::ensureWidgetApplication();
    const Date now{1'700'000'000};
    for (const QString& localization : checkedLanguages()) {
        InLanguage language(localization);
        ASSERT_TRUE(language.loaded()) << localization.toStdString();
        for (const bool empty : {true, false}) {
            BasketModel basket;
            basket.setStripIsFull(true);
            basket.setLeadsToRiver(!empty);
            basket.setOffersRiver(!empty);
            if (!empty)
                basket.setItems({{lanternAt(LanternState::basket, now.adding(-600), "a.png"), {}, {}, {}},
                                 {lanternAt(LanternState::basket, now.adding(-90'000), "b.png"), {}, {}, {}}});
            BasketView view(basket, [now] { return now; });
            view.resize(820, empty ? 200 : 2 * 170 + 110 + 2 * 30);
            view.show();
            expectWhole(view, localization, empty ? "basket-empty" : "basket");
        }
        for (const QSize size : {QSize(980, 680), QSize(600, 420)})
            for (const bool empty : {true, false}) {
                RiverModel river;
                river.setClock([now] { return now; });
                if (!empty) {
                    river.setDrifting(true);
                    river.setLanterns({lanternAt(LanternState::archived, now.adding(-60), "a.png"),
                                       lanternAt(LanternState::archived, now.adding(-200'000), "b.png")});
                }
                RiverView view(river, /*reduceMotion=*/true);
                view.resize(size);
                view.show();
                expectWhole(view, localization,
                            QStringLiteral("river-%1%2").arg(empty ? "empty-" : "").arg(size.width()));
            }
    }
}

// The first-run window at the size it opens at, with and without the open-at-login offer.
TEST(LayoutInEveryLanguage, TheFirstRunWindowShowsItsTextsWhole) {
    orvane::testing::ensureWidgetApplication();
    for (const QString& localization : checkedLanguages()) {
        InLanguage language(localization);
        ASSERT_TRUE(language.loaded()) << localization.toStdString();
        for (const bool offersLogin : {false, true}) {
            OnboardingView view(offersLogin, [](bool) {}, [](bool) {});
            view.setFixedSize(view.windowSize());
            view.show();
            expectWhole(view, localization, offersLogin ? "first-run-login" : "first-run");
        }
    }
}

// The capsule after a wipe, with its Undo button and while the wipe runs.
TEST(LayoutInEveryLanguage, TheWipeCapsuleShowsItsTextsWhole) {
    orvane::testing::ensureWidgetApplication();
    for (const QString& localization : checkedLanguages()) {
        InLanguage language(localization);
        ASSERT_TRUE(language.loaded()) << localization.toStdString();
        const auto hub = [](const char* text) { return QCoreApplication::translate("orvane::AppController", text); };
        for (const auto& [message, button] : {std::pair(hub("Wiped"), hub("Undo")), std::pair(hub("Wiping…"), QString())}) {
            WipeHUD hud;
            hud.show(message, button, false, true, [] {});
            ASSERT_TRUE(hud.panel());
            expectWhole(*hud.panel(), localization, button.isEmpty() ? "wipe-capsule-running" : "wipe-capsule");
        }
    }
}
