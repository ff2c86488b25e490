/*
 * Puts the strip's main actions and the snoozed lanterns into one section, each button calling
 * straight into the hub. What it shows is read from the hub in refresh, which runs at the end of
 * construction, after a click that shows, hides or puts back, and on a one-second timer while the
 * window is visible. That one refresh also drives the snoozed list, which has no timer of its own.
 */
#include "Orvane/Settings/Panes/StripActionsSection.h"

#include "Orvane/Settings/Panes/SnoozedSection.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/SettingsHub.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane {

// The buttons and the count take the status menu's own words for the same actions.
StripActionsSection::StripActionsSection(StripControls& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), timeline_(new QTimer(this)), toggle_(new QPushButton),
      putBack_(new QPushButton(QCoreApplication::translate("orvane::StatusItemController", "Put Back"))),
      removeAll_(new QPushButton(QCoreApplication::translate("orvane::StatusItemController", "Remove All"))),
      search_(new QPushButton(tr("Search…"))) {
    // Each click checks this guarded pointer first, so a click after the hub is gone does nothing.
    QPointer<StripControls> hub(&controller);
    connect(toggle_, &QPushButton::clicked, this, [this, hub] {
        if (!hub) return;
        hub->toggleStrip();
        refresh();
    });
    connect(putBack_, &QPushButton::clicked, this, [this, hub] {
        if (!hub) return;
        hub->putBack();
        refresh();
    });
    // This button and the search do not refresh here; the next tick picks up what changed.
    connect(removeAll_, &QPushButton::clicked, this, [hub] {
        if (hub) hub->removeAllFromStrip();
    });
    connect(search_, &QPushButton::clicked, this, [hub] {
        if (hub) hub->beginSearch(StripMode::images);
    });

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (QPushButton* button : {toggle_, putBack_, removeAll_}) row->addWidget(button);
    countRow_ = new SettingsRow(QString(), std::nullopt, true, buttons);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(new SettingsSection(
        tr("On the strip now"),
        {countRow_, new SettingsRow(tr("Search in Images…"), std::nullopt, false, search_)}, this));
    snoozed_ = new SnoozedSection(controller, this);
    column->addWidget(snoozed_);

    // Ticks while its window is on screen; the hub's state moves without telling the settings.
    timeline_->setInterval(1000);
    // The timer itself runs on while the window is hidden and only the drawing is skipped, so
    // after reopening, the next tick brings the section up to date.
    connect(timeline_, &QTimer::timeout, this, [this] {
        if (window()->isVisible()) refresh();
    });
    timeline_->start();
    // Must come last: refresh writes to countRow_ and snoozed_, and it gives the count row and the
    // toggle their first text.
    refresh();
}

void StripActionsSection::refresh() {
    // One count feeds both the title and Remove All: at 0 the button is greyed, from 1 on it can
    // be pressed.
    const int count = static_cast<int>(controller_.lanterns().size());
    countRow_->titleLabel()->setText(QCoreApplication::translate("orvane::StatusItemController",
                                                                 "%Ln images on the strip", nullptr, count));
    toggle_->setText(controller_.isStripShown()
                         ? QCoreApplication::translate("orvane::StatusItemController", "Hide Strip")
                         : QCoreApplication::translate("orvane::StatusItemController", "Show Strip"));
    putBack_->setEnabled(controller_.canPutBack());
    removeAll_->setEnabled(count > 0);
    snoozed_->refresh();
}

} // namespace orvane
