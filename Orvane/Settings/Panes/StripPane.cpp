#include "Orvane/Settings/Panes/StripPane.h"

#include "Orvane/Hub/AppController.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Panes/ShortcutRecorder.h"
#include "Orvane/Settings/Panes/StripPreview.h"
#include "Orvane/Settings/Panes/StripsSection.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"

#include <QPointer>
#include <QVBoxLayout>

namespace orvane {

StripPane::StripPane(AppController* controller, QWidget* parent) : QWidget(parent), preview_(new StripPreview(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(preview_);
    if (controller) {
        strips_ = new StripsSection(*controller, this);
        column->addWidget(strips_);
        column->addWidget(toggleShortcutRow(*controller));
    }
    column->addWidget(new UnavailablePane(this));
}

// The same recorder as the Shortcuts pane's first row: stored, the hub registers the hot keys afresh.
QWidget* StripPane::toggleShortcutRow(AppController& controller) {
    QPointer<AppController> hub(&controller);
    toggleRecorder_ = new ShortcutRecorder(
        {[hub]() -> std::optional<KeyCombo> { return hub ? hub->settings().toggleShortcut() : std::nullopt; },
         [hub](const std::optional<KeyCombo>& combo) {
             if (hub) hub->settings().setToggleShortcut(combo);
         }},
        AppController::toggleKey, [hub] { if (hub) hub->registerHotKeys(); },
        [hub](std::uint32_t id) { if (hub) hub->releaseHotKey(id); });
    connect(&controller.settings(), &AppSettings::toggleShortcutChanged, toggleRecorder_, &ShortcutRecorder::refresh);
    return new SettingsSection(
        std::nullopt, {new SettingsRow(tr("Shortcut to show or hide the strip"), std::nullopt, false, toggleRecorder_)},
        this);
}

} // namespace orvane
