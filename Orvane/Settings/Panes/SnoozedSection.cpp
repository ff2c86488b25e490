/*
 * Draws a titled list of the hub's snoozed lanterns, each with a button that lights it again, and
 * hides itself inside its parent when there are none. Everything goes through refresh, which
 * writes what it would show into one string, compares that with the last one drawn and rebuilds
 * the section only on a difference. A click changes the hub and then calls refresh itself, so the
 * list follows at once.
 */
#include "Orvane/Settings/Panes/SnoozedSection.h"

#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/SettingsHub.h"
#include "OrvaneCore/Model/Lantern.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

SnoozedSection::SnoozedSection(StripControls& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    refresh();
}

void SnoozedSection::refresh() {
    const std::vector<Lantern>& snoozed = controller_.snoozedLanterns();
    std::vector<std::pair<QString, QString>> rows;
    QString drawing;
    for (const Lantern& lantern : snoozed) {
        rows.emplace_back(controller_.snoozedName(lantern), controller_.snoozedWakeText(lantern));
        // The id is part of the key beside both texts, so another lantern with the same name and
        // wake text still counts as a change.
        drawing += QString::fromStdString(lantern.id.description()) + rows.back().first + rows.back().second + QChar('\n');
    }
    // Rebuilt only when what it shows changed, so a button is not taken from under the pointer.
    if (parentWidget()) setVisible(!snoozed.empty());
    if (content_ && drawing == drawn_) return;
    drawn_ = drawing;
    if (content_) {
        content_->hide();
        // Deferred, because a click on one of these buttons leads here while that button is still
        // emitting its signal.
        content_->deleteLater();
        content_ = nullptr;
    }
    lightButtons_.clear();
    title_.clear();
    if (snoozed.empty()) return;

    QPointer<StripControls> hub(&controller_);
    std::vector<QWidget*> widgets;
    for (std::size_t i = 0; i < snoozed.size(); ++i) {
        auto* light = new QPushButton(tr("Light Now"));
        // The id is copied, since the hub's list can change before the click comes.
        connect(light, &QPushButton::clicked, this, [this, hub, id = snoozed[i].id] {
            if (!hub) return;
            hub->lightAgainNow(id);
            refresh();
        });
        lightButtons_.push_back(light);
        widgets.push_back(new SettingsRow(rows[i].first, rows[i].second, i + 1 < snoozed.size(), light));
    }
    // The status menu's words for the same list.
    title_ = QCoreApplication::translate("orvane::AppController", "Lanterns to Light Again (%1)",
                                         "Status menu item: %1 is the count")
                 .arg(QLocale().toString(qlonglong(snoozed.size())));
    content_ = new SettingsSection(title_, widgets, this);
    layout()->addWidget(content_);
}

} // namespace orvane
