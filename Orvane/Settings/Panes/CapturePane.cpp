/*
 * Builds the screenshot settings as a column of sections and keeps their changing parts in step
 * with the stored settings and the hub. The row builders create the widgets and store pointers to
 * those that change later; refresh() then writes current values into them, so it may run only
 * after all the builders have. It runs at the end of construction, on three settings signals, when
 * the pane is shown and after a basket choice. Click handlers hold a guarded pointer to the hub
 * and do nothing once it is gone, while refresh() uses the plain reference and needs a living hub.
 */
#include "Orvane/Settings/Panes/CapturePane.h"

#include "Orvane/Rules/RuleRows.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Panes/CaptureToolsSection.h"
#include "Orvane/Settings/Panes/FlowLayout.h"
#include "Orvane/Settings/Panes/RiverSettingsSection.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "OrvaneCore/Model/LanternList.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// The green card that says Orvane keeps the screenshots, with its dot.
class InboxBanner final : public QWidget {
public:
    explicit InboxBanner(const QString& text, QWidget* parent = nullptr) : QWidget(parent) {
        auto* line = new QHBoxLayout(this);
        // The left margin clears the dot that paintEvent() draws: it starts at 12 and is 8 wide,
        // so it ends at 20, and a gap of 10 puts the text at 30. Moving or resizing the dot means
        // changing both places.
        line->setContentsMargins(12 + 8 + 10, 12, 12, 12);
        auto* label = SettingsStyle::label(text, SettingsStyle::font(13), SettingsStyle::primaryText(), this);
        label->setWordWrap(true);
        line->addWidget(label, 1, Qt::AlignTop);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor green(52, 199, 89);
        QPainterPath card;
        // The pen is 0.5 wide and centred on the path, so half of it, 0.25, falls outside.
        // Insetting by that much keeps the whole edge inside the widget instead of being clipped.
        card.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 10, 10);
        QColor fill = green;
        fill.setAlphaF(0.12f);
        QColor edge = green;
        edge.setAlphaF(0.35f);
        painter.fillPath(card, fill);
        painter.setPen(QPen(edge, 0.5));
        painter.drawPath(card);
        // Without this the dot would be outlined with the pen still set from the card's edge.
        painter.setPen(Qt::NoPen);
        painter.setBrush(green);
        // Level with the first line of text.
        painter.drawEllipse(QRectF(12, 12 + 5, 8, 8));
    }
};

// Blocks in a modal dialog and compares the button that closed it with Restore. Dismissing the
// dialog with Escape counts as Cancel, the only button with the reject role, so the answer is then
// false.
bool askToRestore(QWidget* parent) {
    QMessageBox alert(parent);
    alert.setText(CapturePane::tr("Restore the original screenshot settings?"));
    QPushButton* restore = alert.addButton(CapturePane::tr("Restore"), QMessageBox::AcceptRole);
    alert.addButton(CapturePane::tr("Cancel"), QMessageBox::RejectRole);
    alert.setDefaultButton(restore);
    alert.exec();
    return alert.clickedButton() == restore;
}

} // namespace

CapturePane::CapturePane(CaptureControls& controller, ConfirmRestore confirmRestore, QWidget* parent)
    : QWidget(parent), controller_(controller), confirmRestore_(std::move(confirmRestore)) {
    // The fallback is made here rather than as a default argument because the dialog needs this
    // pane as its parent. A caller's own function replaces the dialog entirely.
    if (!confirmRestore_) confirmRestore_ = [this] { return askToRestore(this); };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(makeBanner());
    column->addWidget(keepRows());
    tools_ = new CaptureToolsSection(controller, this);
    column->addWidget(tools_);
    column->addWidget(basketRows());
    column->addWidget(new RiverSettingsSection(controller, this));
    column->addWidget(restoreRows());

    AppSettings& settings = controller.settings();
    // One loop can connect these signals because they share a type; a signal with other parameters
    // would not fit the list and needs its own connect().
    for (auto changed : {&AppSettings::inboxEnabledChanged, &AppSettings::inboxFolderBookmarkChanged,
                         &AppSettings::basketDaysChanged})
        connect(&settings, changed, this, &CapturePane::refresh);
    refresh();
}

QWidget* CapturePane::makeBanner() {
    banner_ = new InboxBanner(tr("Orvane is keeping your screenshots: your screenshot tool saves them in Orvane's folder."),
                              this);
    return banner_;
}

QWidget* CapturePane::keepRows() {
    // The lambdas below are held by widgets and connections, so they capture a QPointer, which
    // turns null when the hub is destroyed, rather than the reference.
    QPointer<CaptureControls> hub(&controller_);
    // The hub takes the screenshot settings over (or gives them back) and stores the switch only
    // when that worked; the switch then shows what holds.
    auto* inbox = new ToggleRow(tr("Let Orvane keep captures instead of the screenshots folder"),
                                tr("Captures appear instantly on the strip"),
                                {[hub] { return hub && hub->settings().inboxEnabled(); },
                                 [hub](const bool& on) {
                                     if (hub) hub->setInboxEnabled(on);
                                 }},
                                true);
    // The switch has its own connection because refresh() does not touch it. It reads the stored
    // value again, so a change made elsewhere moves it too.
    connect(&controller_.settings(), &AppSettings::inboxEnabledChanged, inbox,
            [inbox, hub] { if (hub) inbox->toggle()->setChecked(hub->settings().inboxEnabled()); });

    auto* buttons = new QWidget;
    // The buttons wrap under each other where a language names them too long for one line.
    auto* line = new FlowLayout(6, buttons);
    useOwnFolder_ = new QPushButton(tr("Use Orvane's Folder"), buttons);
    auto* choose = new QPushButton(tr("Choose…"), buttons);
    auto* show = new QPushButton(tr("Show in Folder"), buttons);
    for (QPushButton* button : {useOwnFolder_, choose, show}) line->addWidget(button);
    // Two empty values stand for no chosen folder. The button is visible only while a folder
    // bookmark is stored, see refresh().
    connect(useOwnFolder_, &QPushButton::clicked, this, [hub] {
        if (hub) hub->setInboxFolder(std::nullopt, std::nullopt);
    });
    connect(choose, &QPushButton::clicked, this, [hub] {
        if (hub) hub->chooseInboxFolder();
    });
    // The desktop's file manager shows the folder; a desktop that cannot open it says nothing here.
    connect(show, &QPushButton::clicked, this, [hub] {
        if (hub) hub->openCapturesFolder(hub->capturesFolder());
    });
    auto* folder = new SettingsRow(tr("Save folder"), QString(), true, buttons);
    // The row starts with an empty subtitle, and refresh() writes the abbreviated path into this
    // label.
    folderPath_ = folder->subtitleLabel();

    auto* copy = new ToggleRow(
        tr("Copy each new screenshot"),
        tr("Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied."),
        bindSetting(hub->settings(), Setting::copyNewScreenshots),
        true);
    auto* recordings = new ToggleRow(tr("Screen recordings hang on the strip too"), std::nullopt,
                                     // The folder sources take the flag when they start.
                                     bindSetting(hub->settings(), Setting::recordingsOnStrip,
                                                 [hub] { if (hub) hub->restartCaptureSources(); }),
                                     false);
    return new SettingsSection(tr("Keep screenshots"), {inbox, folder, copy, recordings}, this);
}

QWidget* CapturePane::basketRows() {
    QPointer<CaptureControls> hub(&controller_);
    basketPicker_ = new QComboBox;
    // The days are stored as qint64, the type refresh() passes to findData() when it looks for the
    // current choice.
    basketPicker_->addItem(tr("1 day"), qint64(1));
    basketPicker_->addItem(tr("7 days"), qint64(7));
    basketPicker_->addItem(tr("30 days"), qint64(30));
    basketPicker_->setAccessibleName(tr("Keep in the basket"));
    // The activated signal comes only from a choice by the user, not from setCurrentIndex(), so
    // refresh() can set the picker without starting another change.
    connect(basketPicker_, &QComboBox::activated, this, [this, hub](int index) {
        if (!hub) return;
        const std::int64_t days = basketPicker_->itemData(index).toLongLong();
        // Captures past fewer days leave the basket at once.
        hub->changeKeepingLimit(hub->settings().basketDays(), days, [hub, days] {
            if (hub) hub->settings().setBasketDays(days);
        });
        // Puts the picker back on the stored number of days when the new one was not stored;
        // otherwise the box would go on showing a choice that does not hold.
        refresh();
    });
    auto* open = new QPushButton(tr("Open Basket"));
    connect(open, &QPushButton::clicked, this, [hub] {
        if (hub) hub->showBasket("");
    });
    auto* count = new SettingsRow(QString(), std::nullopt, false, open);
    basketCount_ = count->titleLabel();
    return new SettingsSection(tr("Put-out images"),
                               {new SettingsRow(tr("Keep in the basket"), std::nullopt, true, basketPicker_), count},
                               this);
}

QWidget* CapturePane::restoreRows() {
    restore_ = new QPushButton(tr("Restore…"));
    QPointer<CaptureControls> hub(&controller_);
    connect(restore_, &QPushButton::clicked, this, [this, hub] {
        // The question comes first and the hub is tested after it: the dialog runs its own event
        // loop, during which the hub could be destroyed.
        if (confirmRestore_() && hub) hub->turnOffInbox();
    });
    return new SettingsSection(
        tr("Restore"),
        {new SettingsRow(tr("Give back the original screenshot settings"),
                         tr("Your screenshot tool saves to the folder it used before Orvane again."), false,
                         restore_)},
        this);
}

void CapturePane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // No signal connected here reports a change in the basket's contents, so the count is brought
    // up to date when the pane comes into view.
    refresh();
}

void CapturePane::refresh() {
    const AppSettings& settings = controller_.settings();
    banner_->setVisible(settings.inboxEnabled());
    useOwnFolder_->setVisible(settings.inboxFolderBookmark().has_value());
    folderPath_->setText(abbreviatedPath(controller_.capturesFolder().string(), QDir::homePath().toStdString()));
    // A stored number of days past the longest choice shows as that choice; one no choice names, none.
    const std::int64_t days = std::min<std::int64_t>(settings.basketDays(), 30);
    // With 90 stored, days is 30 and the third entry is selected. With 14 stored, findData()
    // answers -1, which leaves the picker without a selection. The stored value itself is not
    // changed.
    basketPicker_->setCurrentIndex(basketPicker_->findData(qint64(days)));
    // The count is passed as the number for %Ln, which picks the plural form and writes it in the
    // locale's style.
    basketCount_->setText(tr("In the basket now: %Ln images", nullptr, int(controller_.basket().size())));
}

} // namespace orvane
