#include "Orvane/Settings/Panes/VeilSection.h"

#include "Orvane/Hub/AppController.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

QString shortcutText(const std::optional<KeyCombo>& combo) {
    return combo ? nativeText(*combo) : QStringLiteral("\u2014");
}

} // namespace

VeilSection::VeilSection(AppController& controller, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(veilRows(controller));
    auto* footnote = new QLabel(tr("Shortcut %1, or Veil Captures in the menu bar.")
                                    .arg(shortcutText(controller.settings().veilShortcut())));
    footnote->setFont(SystemFonts::regular(11));
    footnote->setForegroundRole(QPalette::PlaceholderText);
    footnote->setContentsMargins(6, 0, 0, 0);
    column->addWidget(footnote);
    column->addSpacing(6);
    column->addWidget(wipeRow(controller));

    // The switches follow the settings changed elsewhere (the veil shortcut, the menu).
    AppSettings& settings = controller.settings();
    connect(&settings, &AppSettings::veilOnChanged, this, [this, &settings] { veilToggle_->setChecked(settings.veilOn()); });
    connect(&settings, &AppSettings::veilWhenWatchedChanged, this,
            [this, &settings] { watchedToggle_->setChecked(settings.veilWhenWatched()); });
}

QWidget* VeilSection::veilRows(AppController& controller) {
    AppController* hub = &controller;
    auto* veil = new ToggleRow(tr("Veil captures until pointed at"),
                               tr("Every lantern and copied text shows blurred. Rest the pointer on one to see it; the "
                                  "others stay veiled."),
                               {[hub] { return hub->settings().veilOn(); },
                                [hub](const bool& on) {
                                    PrivacyChoices next = hub->privacyChoices();
                                    next.veilOn = on;
                                    hub->changePrivacy(next);
                                }},
                               true);
    // X11 lets any program read the screen without a trace: calls and recordings cannot be seen.
    auto* watched = new ToggleRow(tr("Veil while the screen is shared or mirrored"),
                                  tr("This desktop cannot tell when a call shares your screen or a recording runs, so "
                                     "only a display mirroring this one turns the veil on by itself."),
                                  {[hub] { return hub->settings().veilWhenWatched(); },
                                   [hub](const bool& on) {
                                       PrivacyChoices next = hub->privacyChoices();
                                       next.veilWhenWatched = on;
                                       hub->changePrivacy(next);
                                   }},
                                  false);
    veilToggle_ = veil->toggle();
    watchedToggle_ = watched->toggle();
    return new SettingsSection(tr("Veil"), {veil, watched});
}

QWidget* VeilSection::wipeRow(AppController& controller) {
    wipeButton_ = new QPushButton(tr("Wipe Now"));
    AppController* hub = &controller;
    // A wipe still inside its undo time ignores the press.
    connect(wipeButton_, &QPushButton::clicked, this, [hub] { hub->wipe(); });
    const QString subtitle = tr("Sends the strips, the basket and snoozed captures to the Trash and clears the copied "
                                "text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds "
                                "to undo.")
                                 .arg(shortcutText(controller.settings().wipeShortcut()));
    auto* row = new SettingsRow(tr("Wipe everything"), subtitle, true, wipeButton_);
    return new SettingsSection(tr("Wipe"), {row});
}

} // namespace orvane
