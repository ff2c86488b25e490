/*
 * Builds three rows, for wiping at once, for the lifetime of private captures and for backups, in
 * one titled section. Each row builder makes its control, keeps a pointer to it and connects it
 * both ways: the user's action goes to the hub, and the settings' change signal refreshes what is
 * shown. The controls show what is stored, not what was asked for, since the hub may hold a change
 * back.
 */
#include "Orvane/Settings/Panes/WipeSection.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Panes/MinuteChoiceLabel.h"
#include "Orvane/Settings/Panes/PrivacyBinding.h"
#include "Orvane/Settings/Panes/ShortcutText.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"
#include "OrvaneCore/Privacy/PrivacyChoices.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

WipeSection::WipeSection(PrivacyControls& controller, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SettingsSection(
        tr("Wipe"), {wipeRow(controller), lifetimeRow(controller), backupRow(controller)}, this));
}

QWidget* WipeSection::wipeRow(PrivacyControls& controller) {
    //: Wipes at once, with 5 seconds to undo
    wipeButton_ = new QPushButton(tr("Wipe Now"));
    // The lambdas outlive this call, so they copy a pointer to the hub, which must outlive the
    // section.
    PrivacyControls* hub = &controller;
    // A wipe still inside its undo time ignores the press.
    connect(wipeButton_, &QPushButton::clicked, this, [hub] { hub->askToWipe(); });
    // A function and not a string, because the shortcut in place of %1 can change while the pane
    // is open; the connection below then builds the whole text again.
    const auto subtitle = [hub] {
        return tr("Sends the strips, the basket and snoozed captures to the Trash and clears the copied "
                  "text. Pinned "
                  "captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.")
            .arg(shortcutText(hub->settings().wipeShortcut()));
    };
    auto* row = new SettingsRow(tr("Wipe everything"), subtitle(), true, wipeButton_);
    // With the row as context, the connection ends when the row is destroyed.
    connect(&controller.settings(), &AppSettings::wipeShortcutChanged, row,
            [row, subtitle] { row->subtitleLabel()->setText(subtitle()); });
    return row;
}

QWidget* WipeSection::lifetimeRow(PrivacyControls& controller) {
    // Each item carries its minutes as data next to the label, so the handler below reads the
    // number back without parsing translated text.
    lifetimePicker_ = new QComboBox;
    for (std::int64_t minutes : PrivacyRules::lifetimeChoices)
        lifetimePicker_->addItem(minuteChoiceLabel(minutes), qint64(minutes));
    lifetimePicker_->setAccessibleName(tr("Private captures go to the Trash after"));
    PrivacyControls* hub = &controller;
    const auto showLifetime = [this, hub] {
        selectMinuteChoice(*lifetimePicker_, hub->settings().privateLifetimeMinutes());
    };
    showLifetime();
    // The activated signal comes only from the user's own choice, not from a selection made in
    // code, so showLifetime can't set off another change.
    connect(lifetimePicker_, &QComboBox::activated, this, [this, hub, showLifetime](int index) {
        // Starts from a copy of all current choices and alters one field, so the other privacy
        // settings go back to the hub as they were.
        PrivacyChoices next = hub->privacyChoices();
        next.privateLifetimeMinutes = lifetimePicker_->itemData(index).toLongLong();
        hub->changePrivacy(next);
        // Shows what holds now; a longer time that waits for the owner shows once it is made.
        showLifetime();
    });
    // Moves the picker when the value really changes. If 60 is stored and the user picks 1440
    // while the hub waits, the picker returns to 60, and this signal takes it to 1440 once it is
    // stored.
    connect(&controller.settings(), &AppSettings::privateLifetimeMinutesChanged, lifetimePicker_,
            showLifetime);
    return new SettingsRow(tr("Private captures go to the Trash after"),
                           tr("Counted from when a capture becomes private. Pinned ones stay."), true,
                           lifetimePicker_);
}

QWidget* WipeSection::backupRow(PrivacyControls& controller) {
    PrivacyControls* hub = &controller;
    auto* row =
        new ToggleRow(tr("Keep Orvane out of backups"),
                      tr("Captures, pins, the river and the database are not backed up. The system screenshot "
                         "folder is not affected."),
                      privacyBinding(controller, &PrivacyChoices::excludeFromBackups), false);
    backupToggle_ = row->toggle();
    connect(&controller.settings(), &AppSettings::excludeFromBackupsChanged, backupToggle_,
            [this, hub] { backupToggle_->setChecked(hub->settings().excludeFromBackups()); });
    return row;
}

} // namespace orvane
