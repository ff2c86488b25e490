/*
 * Stacks the privacy sections in one column and hands each the same PrivacyControls. The sections
 * are built here but wired up in their own classes; the pane itself adds only the sharing switch,
 * bound to scrubMetadata, and follows that setting's change signal so the switch also shows
 * changes made elsewhere.
 */
#include "Orvane/Settings/Panes/PrivacyPane.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/ApplicationNames.h"
#include "Orvane/Settings/Panes/LockSection.h"
#include "Orvane/Settings/Panes/PrivacyBinding.h"
#include "Orvane/Settings/Panes/PrivacyReportSection.h"
#include "Orvane/Settings/Panes/PrivateCapturesSection.h"
#include "Orvane/Settings/Panes/VeilSection.h"
#include "Orvane/Settings/Panes/WipeSection.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"

#include <QVBoxLayout>

namespace orvane {

PrivacyPane::PrivacyPane(PrivacyControls& controller, std::function<std::optional<std::string>()> chooseApp,
                         QWidget* parent)
    : QWidget(parent) {
    // window() is asked when the chooser runs, not here, since the pane may not sit in its final
    // window yet while it is being built.
    if (!chooseApp) chooseApp = [this] { return chooseApplication(window()); };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(veil_ = new VeilSection(controller, this));
    column->addWidget(privateCaptures_ = new PrivateCapturesSection(controller, std::move(chooseApp), this));
    column->addWidget(lock_ = new LockSection(controller, this));
    column->addWidget(wipe_ = new WipeSection(controller, this));
    column->addWidget(sharingSection(controller));
    column->addWidget(report_ = new PrivacyReportSection(controller, this));
}

QWidget* PrivacyPane::sharingSection(PrivacyControls& controller) {
    PrivacyControls* hub = &controller;
    auto* row =
        new ToggleRow(tr("Remove location and device details"),
                      tr("Copies, shares and drags into other apps leave without GPS, camera model or serial "
                         "numbers. The file manager, the Desktop and the Trash get the original file."),
                      privacyBinding(controller, &PrivacyChoices::scrubMetadata), false);
    scrubToggle_ = row->toggle();
    // The switch is the receiver, so the connection ends with it. The value is read from the
    // settings again, so the switch shows what is stored, whatever was last clicked.
    connect(&controller.settings(), &AppSettings::scrubMetadataChanged, scrubToggle_,
            [this, hub] { scrubToggle_->setChecked(hub->settings().scrubMetadata()); });
    return new SettingsSection(tr("Sharing"), {row}, this);
}

} // namespace orvane
