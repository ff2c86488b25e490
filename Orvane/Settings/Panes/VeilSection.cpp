/*
 * Builds two veil switches with a footnote below that names the current shortcut. A switch writes
 * through the privacy binding to the hub, and the settings' change signals bring the stored value
 * back to the switch or the footnote. The controller and its settings are kept by address in the
 * connections, so both must outlive this widget.
 */
#include "Orvane/Settings/Panes/VeilSection.h"

#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Panes/PrivacyBinding.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/Panes/ShortcutText.h"
#include "Orvane/Settings/SettingsHub.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvane {

VeilSection::VeilSection(PrivacyControls& controller, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(veilRows(controller));
    auto* footnote = new QLabel;
    // Holds the label and the hub's address by value because it runs again long after the
    // constructor has returned. It reads the shortcut anew on each run, so the text can't go
    // stale.
    const auto showShortcut = [footnote, hub = &controller] {
        footnote->setText(
            tr("Shortcut %1, or Veil Captures in the Orvane icon’s menu.").arg(shortcutText(hub->settings().veilShortcut())));
    };
    showShortcut();
    footnote->setFont(SystemFonts::regular(11));
    // A palette role instead of a fixed colour, so the footnote follows a change of theme.
    footnote->setForegroundRole(QPalette::PlaceholderText);
    footnote->setContentsMargins(6, 0, 0, 0);
    // Wider than the pane on one line in a language that says it at length.
    footnote->setWordWrap(true);
    // The label was made without a parent; adding it to the column makes this widget its owner.
    column->addWidget(footnote);

    // The switches follow the settings changed elsewhere (the veil shortcut, the menu).
    AppSettings& settings = controller.settings();
    // The toggles dereferenced here were set by veilRows above, so the rows must be built before
    // these connections are made.
    connect(&settings, &AppSettings::veilOnChanged, this, [this, &settings] { veilToggle_->setChecked(settings.veilOn()); });
    connect(&settings, &AppSettings::veilWhenWatchedChanged, this,
            [this, &settings] { watchedToggle_->setChecked(settings.veilWhenWatched()); });
    connect(&settings, &AppSettings::veilShortcutChanged, footnote, showShortcut);
}

QWidget* VeilSection::veilRows(PrivacyControls& controller) {
    auto* veil = new ToggleRow(tr("Veil captures until pointed at"),
                               tr("Every lantern and copied text shows blurred. Rest the pointer on one to see it; the "
                                  "others stay veiled."),
                               privacyBinding(controller, &PrivacyChoices::veilOn), true);
    // X11 lets any program read the screen without a trace: calls and recordings cannot be seen.
    auto* watched = new ToggleRow(tr("Veil while the screen is shared or mirrored"),
                                  tr("This desktop cannot tell when a call shares your screen or a recording runs, so "
                                     "only a display mirroring this one turns the veil on by itself."),
                                  privacyBinding(controller, &PrivacyChoices::veilWhenWatched), false);
    // The rows own the switches; these pointers are only borrowed and are null until this point.
    veilToggle_ = veil->toggle();
    watchedToggle_ = watched->toggle();
    return new SettingsSection(tr("Veil"), {veil, watched});
}

} // namespace orvane
