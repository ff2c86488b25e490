/*
 * Builds the clipboard settings as a column: switches for what is kept, the actions section, the
 * history's storage and limit, and the list of excluded applications. Handlers write a setting and
 * then call the hub to apply it, or leave both to the hub. The settings' change signals lead back
 * here: showChoices() sets the pickers and the pause button from the stored values, and
 * rebuildExcluded() replaces the whole application list. The pane therefore shows what is stored,
 * not what was last clicked.
 */
#include "Orvane/Settings/Panes/ClipboardPane.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/ApplicationNames.h"
#include "Orvane/Settings/Panes/ClipboardActionsSection.h"
#include "Orvane/Settings/Panes/ShortcutText.h"
#include "Orvane/Settings/Rows/ApplicationRow.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Strip/StripOverlayModel.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// The largest entry must agree with the cap of 500 in showChoices(), or limits above it would no
// longer select the last choice.
constexpr std::int64_t limitChoices[] = {20, 50, 100, 200, 500};

} // namespace

ClipboardPane::ClipboardPane(ClipboardControls& controller, ChooseApplication chooser, QWidget* parent)
    : QWidget(parent), controller_(controller), chooseApplication_(std::move(chooser)) {
    if (!chooseApplication_) chooseApplication_ = [this] { return orvane::chooseApplication(this); };
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(14);
    column_->addWidget(copiedRows());
    actions_ = new ClipboardActionsSection(controller, this);
    column_->addWidget(actions_);
    column_->addWidget(historyRows());
    // Called last on purpose: the first call appends its section to the column, so it lands at the
    // bottom. Later calls swap the new section into the same place.
    rebuildExcluded();

    AppSettings& settings = controller.settings();
    connect(&settings, &AppSettings::excludedAppsChanged, this, &ClipboardPane::rebuildExcluded);
    // Connected after the widgets exist, since the handler uses both pickers, the pause button and
    // actions_.
    for (auto changed : {&AppSettings::clipboardStorageChanged, &AppSettings::clipboardLimitChanged,
                         &AppSettings::clipboardPausedUntilChanged, &AppSettings::clipboardHistoryEnabledChanged,
                         &AppSettings::hangCopiedLinksChanged})
        connect(&settings, changed, this, [this] {
            showChoices();
            actions_->refresh();
        });
}

QWidget* ClipboardPane::copiedRows() {
    QPointer<ClipboardControls> hub(&controller_);
    auto* images = new ToggleRow(
        tr("Hang copied images"),
        tr("A capture copied to the clipboard, or an image copied in another application, lights up on the strip."),
        {[hub] { return hub && hub->settings().hangCopiedImages(); },
         [hub](const bool&) {
             // The new switch position is ignored because the hub flips the stored value itself.
             if (hub) hub->toggleHangCopiedImages();
         }},
        true);
    auto* history = new ToggleRow(
        tr("Keep a history of copied text"),
        tr("Text and hex colors, on the Text line (%1). Styled text keeps its style.")
            .arg(shortcutText(controller_.settings().clipboardShortcut())),
        bindSetting(hub->settings(), Setting::clipboardHistoryEnabled, [this] { applyTextLine(); }),
        true);
    auto* links = new ToggleRow(tr("Keep copied links"),
                                tr("Each web address with its site, on the Text line. Double-click opens it."),
                                bindSetting(hub->settings(), Setting::hangCopiedLinks, [this] { applyTextLine(); }),
                                false);
    return new SettingsSection(std::nullopt, {images, history, links}, this);
}

// Only a strip that is showing the copied texts is moved to images, and only when the hub no
// longer offers that mode. In any other case the mode stays as it is, and just the watcher and the
// overlay are brought up to date.
void ClipboardPane::applyTextLine() {
    ClipboardControls& hub = controller_;
    // The copied texts leave the strip when nothing offers them any more.
    if (!hub.offersClipboardMode() && hub.stripOverlay().mode() == StripMode::clipboard)
        hub.setStripMode(StripMode::images);
    hub.updateClipboardWatcher();
    hub.configureStripOverlay();
}

QWidget* ClipboardPane::historyRows() {
    QPointer<ClipboardControls> hub(&controller_);
    storagePicker_ = new QComboBox;
    storagePicker_->addItem(tr("Encrypted on this computer"), int(ClipboardStorage::encrypted));
    storagePicker_->addItem(tr("Only in memory"), int(ClipboardStorage::memory));
    storagePicker_->setAccessibleName(tr("Store history"));
    connect(storagePicker_, &QComboBox::activated, this, [this, hub](int index) {
        if (!hub) return;
        // The setting is written before the hub is told to apply the storage. The picker's data is
        // the enum value as an int, hence the casts both ways.
        hub->settings().setClipboardStorage(ClipboardStorage(storagePicker_->itemData(index).toInt()));
        hub->applyClipboardStorage();
    });
    limitPicker_ = new QComboBox;
    for (std::int64_t count : limitChoices) limitPicker_->addItem(QString::number(count), qint64(count));
    limitPicker_->setAccessibleName(tr("Items to keep"));
    connect(limitPicker_, &QComboBox::activated, this, [this, hub](int index) {
        if (!hub) return;
        const std::int64_t count = limitPicker_->itemData(index).toLongLong();
        // Fewer kept takes the oldest copied texts away at once.
        hub->changeKeepingLimit(hub->settings().clipboardLimit(), count, [hub, count] {
            if (!hub) return;
            hub->settings().setClipboardLimit(count);
            hub->applyClipboardStorage();
        });
        // Sets the picker back to the stored limit if the callback has not run.
        showChoices();
    });
    pauseButton_ = new QPushButton;
    pauseButton_->setObjectName("ClipboardPause");
    connect(pauseButton_, &QPushButton::clicked, this, [this, hub] {
        if (!hub) return;
        hub->toggleClipboardPause();
        // The button's text depends on the pause the hub has just set or ended, so it is worked
        // out again after the call.
        showChoices();
    });
    auto* clear = new QPushButton(tr("Clear…"));
    connect(clear, &QPushButton::clicked, this, [hub] {
        if (hub) hub->confirmClearClipboardHistory();
    });

    // Sealed texts kept in memory only, for want of a key, are said where the storage is chosen.
    auto* inMemory = new QLabel(QCoreApplication::translate("ClipboardPane",
                                                            "Copied texts are kept only until Orvane quits: no keyring was "
                                                            "made or unlocked for the key that seals them. Orvane asks "
                                                            "again at its next start."));
    inMemory->setObjectName("ClipHistoryInMemory");
    inMemory->setFont(SettingsStyle::font(13));
    inMemory->setWordWrap(true);
    inMemory->setVisible(controller_.clipHistoryInMemory());
    // Keeps the notice in step when the state changes while the pane exists.
    connect(&controller_, &ClipboardControls::clipHistoryInMemoryChanged, inMemory,
            [inMemory, hub] { if (hub) inMemory->setVisible(hub->clipHistoryInMemory()); });

    auto* box = new QWidget(this);
    auto* stack = new QVBoxLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    stack->addWidget(inMemory);
    stack->addWidget(new SettingsSection(
        tr("History"),
        {new SettingsRow(tr("Store history"), std::nullopt, true, storagePicker_),
         new SettingsRow(tr("Items to keep"), std::nullopt, true, limitPicker_),
         new SettingsRow(tr("Pause for 15 minutes"), tr("While sharing your screen."), true, pauseButton_),
         new SettingsRow(tr("Clear history"), std::nullopt, false, clear)},
        box));
    // The pause button has no text and the pickers stand on their first entries until this call.
    showChoices();
    return box;
}

// The pickers show the stored values, a limit above the largest choice as that choice; a value
// no choice names selects none.
void ClipboardPane::showChoices() {
    const AppSettings& settings = controller_.settings();
    storagePicker_->setCurrentIndex(storagePicker_->findData(int(settings.clipboardStorage())));
    // A stored limit of 1000 is looked up as 500 and selects the last entry; 75 is not found, so
    // findData() answers -1 and nothing is selected.
    limitPicker_->setCurrentIndex(limitPicker_->findData(qint64(std::min<std::int64_t>(settings.clipboardLimit(), 500))));
    const auto until = settings.clipboardPausedUntil();
    // A pause whose end has already passed counts as none, so the button reads Pause even though a
    // time is still stored. The hub's clock is used for the comparison.
    pauseButton_->setText(until && *until > controller_.now() ? tr("Resume") : tr("Pause"));
}

// Makes the section anew from the stored list, also after each change of that list. The buttons
// inside are new each time, so a pointer from addAppButton() or excludedSection() must not be kept
// across a change.
void ClipboardPane::rebuildExcluded() {
    QPointer<ClipboardControls> hub(&controller_);
    std::vector<QWidget*> rows;
    for (const ListedApplication& app : listedApplications(controller_.settings().excludedApps())) {
        auto* remove = new QPushButton(tr("Remove"));
        // One row can stand for several ids, so they are copied into the handler and all are
        // removed together. The list is read again at the click, not taken from the time the row
        // was built, so that other changes to it are kept.
        connect(remove, &QPushButton::clicked, this, [hub, ids = app.ids] {
            if (!hub) return;
            std::vector<std::string> apps = hub->settings().excludedApps();
            for (const auto& id : ids) std::erase(apps, id);
            hub->settings().setExcludedApps(apps);
            hub->updateClipboardWatcher();
        });
        rows.push_back(applicationRow(app.shown, remove));
    }
    addApp_ = new QPushButton(tr("Add App…"));
    connect(addApp_, &QPushButton::clicked, this, [this, hub] {
        const std::optional<std::string> id = chooseApplication_();
        // No id means nothing was picked, and the list stays untouched. The hub is tested after
        // the chooser returns, because it may have gone while the chooser was open.
        if (!id || !hub) return;
        std::vector<std::string> apps = hub->settings().excludedApps();
        apps.push_back(*id);
        hub->settings().setExcludedApps(apps);
        hub->updateClipboardWatcher();
    });
    rows.push_back(new SettingsRow(tr("Password managers marking items as secret are always skipped."), std::nullopt,
                                   false, addApp_));
    auto* section = new SettingsSection(tr("Never record from"), rows, this);
    if (excluded_) {
        column_->replaceWidget(excluded_, section);
        // Deletion waits for the event loop because this can run inside the click of a Remove or
        // Add App button that belongs to the old section. Deleting it at once would destroy the
        // button while its signal is still being delivered.
        excluded_->deleteLater();
    } else {
        column_->addWidget(section);
    }
    excluded_ = section;
}

} // namespace orvane
