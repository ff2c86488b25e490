#include "Orvane/Settings/Panes/RiverSettingsSection.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/ByteCountText.h"
#include "Orvane/Settings/Panes/FlowLayout.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"
#include "OrvaneCore/Model/LanternID.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Capture/OrvaneDirectories.h"
#include "OrvaneSystem/Support/DiskUsage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

RiverSettingsSection::RiverSettingsSection(CaptureControls& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    CaptureControls* hub = &controller;
    auto* toggle =
        new ToggleRow(tr("Let expired captures drift down to the river"),
                      tr("Instead of the Trash, images leaving the basket are kept in Orvane's Archive "
                         "folder, where you can still search them."),
                      // An open river window shows or drops its off state at once.
                      bindSetting(hub->settings(), Setting::riverEnabled, [hub] { hub->refreshRiver(); }),
                      true);
    riverToggle_ = toggle->toggle();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SettingsSection(tr("River"), {toggle, daysRow(), usageRow()}, this));
    connect(&controller.settings(), &AppSettings::riverDaysChanged, this, &RiverSettingsSection::showDays);
}

QWidget* RiverSettingsSection::daysRow() {
    daysPicker_ = new QComboBox;
    daysPicker_->addItem(tr("3 months"), qint64(dayChoices[0]));
    daysPicker_->addItem(tr("1 year"), qint64(dayChoices[1]));
    daysPicker_->addItem(tr("Forever"), qint64(dayChoices[2]));
    daysPicker_->setAccessibleName(tr("Keep on the river"));
    showDays();
    CaptureControls* hub = &controller_;
    connect(daysPicker_, &QComboBox::activated, this, [this, hub](int index) {
        const std::int64_t days = daysPicker_->itemData(index).toLongLong();
        // The hub trims the river as soon as the days change: captures past the new limit go at once.
        hub->changeKeepingLimit(hub->settings().riverDays(), days, [hub, days] {
            hub->settings().setRiverDays(days);
            hub->refreshRiver();
        });
        // Shows what holds now; a shorter time that waits for the owner shows once it is made.
        showDays();
    });
    return new SettingsRow(tr("Keep on the river"), tr("Older captures go to the Trash."), true, daysPicker_);
}

// Days the picker does not offer (written by hand or by an older version) select no choice.
void RiverSettingsSection::showDays() {
    daysPicker_->setCurrentIndex(daysPicker_->findData(qint64(controller_.settings().riverDays())));
}

QWidget* RiverSettingsSection::usageRow() {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 9, 12, 9);
    line->setSpacing(8);
    usageLabel_ = SettingsStyle::label({}, SettingsStyle::font(13), SettingsStyle::primaryText(), row);
    usageLabel_->setObjectName("RiverUsage");
    // Beside the buttons, the counts and the size wrap where a language writes them at length.
    usageLabel_->setWordWrap(true);
    line->addWidget(usageLabel_, 1);
    openFolder_ = new QPushButton(tr("Open Folder"), row);
    viewRiver_ = new QPushButton(tr("View River"), row);
    // The buttons wrap under each other where a language names them too long for one line.
    auto* buttons = new FlowLayout(8);
    buttons->addWidget(openFolder_);
    buttons->addWidget(viewRiver_);
    line->addLayout(buttons);
    const std::filesystem::path archive = controller_.directories().archive();
    CaptureControls* hub = &controller_;
    // The desktop's file manager shows the folder; a desktop that cannot open it says nothing here.
    connect(openFolder_, &QPushButton::clicked, this, [hub, archive] { hub->openCapturesFolder(archive); });
    connect(viewRiver_, &QPushButton::clicked, this, [hub] { hub->showRiver(std::nullopt); });
    showUsage();
    return row;
}

void RiverSettingsSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    measure();
}

void RiverSettingsSection::measure() {
    const int measuring = ++measuring_;
    QPointer<RiverSettingsSection> self(this);
    runInBackground(
        [self, measuring, count = controller_.riverCounter(), archive = controller_.directories().archive()] {
            const std::int64_t bytes = DiskUsage::treeSize(archive);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, measuring, count = count(), bytes] {
                    if (!self || measuring != self->measuring_) return;
                    self->usage_ = Usage{count, bytes};
                    self->showUsage();
                },
                Qt::QueuedConnection);
        });
}

void RiverSettingsSection::showUsage() {
    if (!usage_) {
        usageLabel_->setText(tr("On the river now: …"));
        return;
    }
    usageLabel_->setText(tr("On the river now: %Ln capture(s) · %1", nullptr, int(usage_->count))
                             .arg(byteCountText(usage_->bytes)));
}

} // namespace orvane
