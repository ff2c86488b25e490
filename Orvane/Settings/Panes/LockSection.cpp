/*
 * Builds the lock rows of the settings, and builds them afresh whenever the lock settings or the
 * privacy state change. Each build draws its rows from the current state; the one control
 * corrected in place is the idle picker, set to the stored time after a choice. Changes leave as a
 * full copy of the privacy choices with one field replaced, passed to changePrivacy. The widget
 * pointers refer to the latest build only.
 */
#include "Orvane/Settings/Panes/LockSection.h"

#include "OrvaneCore/Privacy/AppLock.h"
#include "Orvane/Settings/Panes/MinuteChoiceLabel.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"
#include "OrvaneCore/Privacy/PrivacyChoices.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

LockSection::LockSection(PrivacyControls& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    rebuild();
    AppSettings& settings = controller.settings();
    // Queued, so a rebuild runs after the handler that caused the change has returned. The idle
    // picker's handler still uses idlePicker_ after changePrivacy, and a direct rebuild would swap
    // the picker under it.
    for (auto changed : {&AppSettings::appLockEnabledChanged, &AppSettings::appLockIdleMinutesChanged})
        connect(&settings, changed, this, &LockSection::rebuild, Qt::QueuedConnection);
    connect(&controller, &PrivacyControls::privacyChanged, this, &LockSection::rebuild, Qt::QueuedConnection);
}

void LockSection::rebuild() {
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(lockRows());
    if (QWidget* row = lockNowRow()) column->addWidget(new SettingsSection(std::nullopt, {row}, content));
    // The new content is complete before the old one leaves. deleteLater puts the deletion off to
    // the event loop, so the old widgets are not destroyed in the middle of this call.
    if (content_) {
        layout_->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = content;
    layout_->addWidget(content_);
}

QWidget* LockSection::lockRows() {
    using Availability = OwnerAuthenticator::Availability;
    const Availability availability = controller_.ownerAvailability();
    const bool available = availability != Availability::unavailable;
    // Every availability but touchID gets the password title, unavailable too, where the subtitle
    // gives the reason the switch cannot be used.
    const QString title = availability == Availability::touchID ? tr("Lock Orvane with your fingerprint")
                                                                : tr("Lock Orvane with your password");
    const QString subtitle = available
                                 ? tr("Locks when the screen locks, the computer sleeps, the screen saver starts, and when "
                                      "Orvane opens. Locked, every capture and copied text is veiled.")
                                 : tr("This computer has no login password, so there is nothing to unlock with.");
    PrivacyControls* controller = &controller_;
    // With no way to confirm the owner, the switch reads off and is disabled, even if the stored
    // setting is on.
    auto* toggle = new ToggleRow(
        title, subtitle,
        {[controller, available] { return available && controller->settings().appLockEnabled(); },
         [controller](const bool& on) {
             PrivacyChoices next = controller->privacyChoices();
             next.appLockEnabled = on;
             controller->changePrivacy(next);
         }},
        true);
    toggle->setEnabled(available);
    lockToggle_ = toggle->toggle();

    idlePicker_ = new QComboBox;
    for (std::int64_t minutes : AppLock::idleChoices) idlePicker_->addItem(minuteChoiceLabel(minutes), qint64(minutes));
    selectMinuteChoice(*idlePicker_, controller_.settings().appLockIdleMinutes());
    idlePicker_->setAccessibleName(tr("Also lock after the computer is idle for"));
    // activated comes from the user's own choice, not from setCurrentIndex, so setting the picker
    // back below does not call this handler again.
    connect(idlePicker_, &QComboBox::activated, this, [this, controller](int index) {
        PrivacyChoices next = controller->privacyChoices();
        next.appLockIdleMinutes = idlePicker_->itemData(index).toLongLong();
        controller->changePrivacy(next);
        // Shows what holds now; a change that waits for the owner shows once it is made.
        selectMinuteChoice(*idlePicker_, controller->settings().appLockIdleMinutes());
    });
    auto* idle = new SettingsRow(tr("Also lock after the computer is idle for"), std::nullopt, false, idlePicker_);
    idle->setEnabled(controller_.settings().appLockEnabled());
    return new SettingsSection(tr("Lock"), {toggle, idle});
}

QWidget* LockSection::lockNowRow() {
    // Cleared first: the earlier button goes with the old content, and while the lock is neither
    // on nor closed no new one takes its place.
    lockNowButton_ = nullptr;
    PrivacyControls* controller = &controller_;
    // Asked before isLockEnabled, so a locked application offers to unlock whatever that returns.
    if (controller_.isLocked()) {
        lockNowButton_ = new QPushButton(tr("Unlock Orvane…"));
        connect(lockNowButton_, &QPushButton::clicked, this, [controller] { controller->authenticate(); });
        return new SettingsRow(tr("Orvane is locked"), std::nullopt, false, lockNowButton_);
    }
    if (!controller_.isLockEnabled()) return nullptr;
    lockNowButton_ = new QPushButton(tr("Lock"));
    connect(lockNowButton_, &QPushButton::clicked, this,
            [controller] { controller->lock(LockTrigger::of(LockTrigger::Kind::manual)); });
    return new SettingsRow(tr("Lock Orvane Now"), std::nullopt, false, lockNowButton_);
}

} // namespace orvane
