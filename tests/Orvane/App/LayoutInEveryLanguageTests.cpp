// The windows in every language the build ships: a text longer than its English, or written
// without spaces, makes its row grow or wrap; no label, button or list a person reads is cut.
#include "Orvane/App/AppLanguage.h"
#include "Orvane/Settings/Window/SettingsPanes.h"
#include "Orvane/Settings/Window/SettingsView.h"
#include "Orvane/Settings/Window/SidebarRow.h"
#include "Orvane/WidgetApplication.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// What a person reads of the widget, for the message.
QString shown(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) return list->currentText();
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

// Each shipped language's translations installed for the life of the scope, as at start.
class InLanguage {
public:
    explicit InLanguage(const QString& localization) : translators_(AppLanguages::translators(localization)) {
        if (translators_)
            for (const auto& translator : *translators_) QCoreApplication::installTranslator(translator.get());
    }
    ~InLanguage() {
        if (translators_)
            for (const auto& translator : *translators_) QCoreApplication::removeTranslator(translator.get());
    }
    bool loaded() const { return translators_.has_value(); }

private:
    std::optional<std::vector<std::unique_ptr<QTranslator>>> translators_;
};

} // namespace

TEST(LayoutInEveryLanguage, EverySettingsPaneShowsItsTextsWholeAtTheWindowsSize) {
    orvane::testing::ensureWidgetApplication();
    for (const QString& localization : AppLanguages::shippedLocalizations()) {
        InLanguage language(localization);
        ASSERT_TRUE(language.loaded()) << localization.toStdString();
        for (SettingsPane pane : allSettingsPanes) {
            SettingsView view(pane);
            // The size the window opens at.
            view.resize(860, 620);
            view.show();
            QCoreApplication::processEvents();
            const std::string cut = cutTexts(view);
            EXPECT_EQ(titlesCutWhenDrawn(view), "") << localization.toStdString();
            EXPECT_TRUE(cut.empty()) << localization.toStdString() << ", pane "
                                     << SettingsPanes::title(pane).toStdString() << ":" << cut;
        }
    }
}
