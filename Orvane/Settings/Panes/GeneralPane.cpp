/*
 * Builds the general settings page as a column of sections, one method for each group of rows.
 * Rows read their state through getters on the hub and write through setters, and every closure
 * holds the hub by a guarded pointer, so a control that outlives it does nothing. Where the hub
 * may refuse a change or make it later, the page listens to the settings' signals and shows what
 * is stored. Joining the pins of other computers is a conversation: the hub answers with an
 * outcome, and one of those outcomes asks the user to choose and then calls the hub again.
 */
#include "Orvane/Settings/Panes/GeneralPane.h"

#include "Orvane/App/AppDelegate.h"
#include "Orvane/App/Relaunch.h"
#include "Orvane/App/Updater.h"
#include "Orvane/Cloud/CloudPinsJoin.h"
#include "Orvane/Launcher/CommandLine.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Panes/AppActionsSection.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"
#include "Orvane/Settings/Rows/LanguageRow.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace orvane {

namespace {

// The stored spelling of a placement, kept as item data in the picker and turned back with fromRaw
// when an item is chosen. The length is passed along, so the text needs no terminating zero.
QString rawText(PinnedPlacement placement) {
    const auto raw = toRaw(placement);
    return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
}

} // namespace

GeneralPane::GeneralPane(GeneralControls* controller, QWidget* parent)
    : QWidget(parent) {
    // The application's own settings where there are: another object over the same file would
    // write every change of the run on this thread as it opens and at the language's change.
    if (!controller)
        defaults_ = std::make_unique<QSettings>(QString::fromStdString(AppDelegate::defaultSettingsFile().string()),
                                                QSettings::IniFormat);
    // Built before the branch below because both forms of the page show it; only the settings
    // object behind it differs.
    language_ = new LanguageRow(
        controller ? controller->settings().defaults() : *defaults_, [](AppLanguage language) { return AppLanguages::isPending(language); },
        [](AppLanguage language) { return AppLanguages::ships(language, AppLanguages::shippedLocalizations()); },
        &relaunchApp);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // Without a hub the sections below are never built, so their row and button pointers stay null
    // and the accessors return null. Callers must check before using them.
    if (!controller) {
        column->addWidget(new SettingsSection(std::nullopt, {language_}, this));
        column->addWidget(new UnavailablePane(this));
        return;
    }
    column->addWidget(firstSection(*controller));
    column->addWidget(placementSection(*controller));
    column->addWidget(presentingSection(*controller));
    column->addWidget(cloudSection(*controller));
    column->addWidget(new AppActionsSection({}, this));
}

// Defined here, where QSettings is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
GeneralPane::~GeneralPane() = default;

QWidget* GeneralPane::firstSection(GeneralControls& controller) {
    QPointer<GeneralControls> hub(&controller);
    // The switch always ends showing the login item as it really is, whatever the flip did.
    login_ = new ToggleRow(tr("Open at login"), std::nullopt,
                           {[hub] { return hub && hub->opensAtLogin(); },
                            [hub](const bool&) {
                                // The position the switch was moved to is not passed on; the hub
                                // is only asked to flip. The getter above then tells which state
                                // it ended in.
                                if (hub) hub->flipOpenAtLogin();
                            }},
                           true);
    sound_ = new ToggleRow(tr("Sound when a capture arrives"), std::nullopt,
                           bindSetting(hub->settings(), Setting::soundEnabled),
                           true);
    // The updater hears of the setting only while a feed is ready (the desktop shell follows it).
    const QString updatesNote = Updater::isFeedReady()
                                    ? tr("Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.")
                                    : tr("No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.");
    updates_ = new ToggleRow(tr("Check for updates automatically"), updatesNote,
                             bindSetting(hub->settings(), Setting::checkForUpdates),
                             false);
    return new SettingsSection(std::nullopt, {language_, login_, sound_, updates_}, this);
}

QWidget* GeneralPane::placementSection(GeneralControls& controller) {
    QPointer<GeneralControls> hub(&controller);
    placement_ = new QComboBox;
    placement_->addItem(tr("At the start"), rawText(PinnedPlacement::front));
    placement_->addItem(tr("Where they were"), rawText(PinnedPlacement::inPlace));
    placement_->setAccessibleName(tr("Place pinned lanterns"));
    placement_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The indexes follow the order of the two addItem calls above: 0 is the start, 1 is in place.
    // Reordering the items means changing this line too.
    placement_->setCurrentIndex(controller.settings().pinnedPlacement() == PinnedPlacement::inPlace ? 1 : 0);
    // The activated signal comes only from a choice by the user, so setting the index above does
    // not write the setting back.
    connect(placement_, &QComboBox::activated, this, [this, hub](int index) {
        if (!hub) return;
        // The choice is read from the item's data rather than its translated label. Text that
        // names no placement changes nothing.
        const auto placement = fromRaw<PinnedPlacement>(placement_->itemData(index).toString().toStdString());
        if (!placement) return;
        // Stored before the call below is queued, so the hub finds the new value when that call
        // runs.
        hub->settings().setPinnedPlacement(*placement);
        // The move of the pinned lanterns follows on its own turn; the picker does not wait for it.
        QMetaObject::invokeMethod(hub.data(), [hub] { if (hub) hub->applyPinnedPlacement(); }, Qt::QueuedConnection);
    });
    return new SettingsSection(tr("Pinned lanterns"),
                               {new SettingsRow(tr("Place pinned lanterns"), std::nullopt, false, placement_)}, this);
}

QWidget* GeneralPane::presentingSection(GeneralControls& controller) {
    QPointer<GeneralControls> hub(&controller);
    // X11 hands the whole screen to any program that asks, so no window can keep itself out of a
    // shared screen or a screenshot: the row says so, with no switch that could never turn on, and
    // points to the veil.
    screenSharing_ = new SettingsRow(
        tr("Hide Orvane from screen sharing and screenshots"),
        tr("Not available on this desktop: any program can read the whole screen, so no window can keep out "
           "of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until "
           "pointed at” in Privacy; a display mirroring this one veils them by itself."),
        true, nullptr);
    // Only the intent sets the quiet mode, and no desktop calls it by itself: the row hands over the
    // command that does, for a script or a keyboard shortcut of the desktop.
    focus_ = new QPushButton(tr("Copy Command"));
    // The tooltip shows the same command that a click copies, so it can be read before it is
    // pasted anywhere.
    focus_->setToolTip(QString::fromStdString(CommandLine::quietModeCommand()));
    connect(focus_, &QPushButton::clicked, this,
            [] { QGuiApplication::clipboard()->setText(QString::fromStdString(CommandLine::quietModeCommand())); });
    auto* quiet = new SettingsRow(
        tr("Quiet mode"),
        tr("Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut "
           "of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the "
           "same command ending in false false. While it lasts, the strip stays up and the clipboard history "
           "pauses."),
        false, focus_);
    return new SettingsSection(tr("Presenting"), {screenSharing_, quiet}, this);
}

QWidget* GeneralPane::cloudSection(GeneralControls& controller) {
    QPointer<GeneralControls> hub(&controller);
    // Kept as a member for joinPins, which is called from a click long after this method has
    // returned. It is set only here, so on a page without a hub joinPins returns at once.
    hub_ = hub;
    // The switch only asks for the change. Syncing may start later or not at all, so the row
    // relies on the connection below to bring the switch back in line with the stored setting.
    cloud_ = new ToggleRow(tr("Sync pinned lanterns through the cloud folder"),
                           tr("Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default."),
                           {[hub] { return hub && hub->settings().iCloudSyncEnabled(); },
                            [hub](const bool& on) {
                                if (hub) hub->turnCloudSync(on);
                            }},
                           true);
    // Turned on only once the owner let it, or turned off by a pass: the switch shows what is in force.
    connect(&controller.settings(), &AppSettings::iCloudSyncEnabledChanged, cloud_,
            [this, hub] { if (hub) cloud_->toggle()->setChecked(hub->settings().iCloudSyncEnabled()); });
    // Without a usable folder nothing can sync or be shared, so the row says so instead of a path.
    const auto folderText = [hub] {
        // A hub that is gone counts as having no folder. The same closure gives the row its first
        // text and its text after each change, so the two cannot differ in wording.
        const auto folder = hub ? hub->cloudFolder() : std::filesystem::path();
        return folder.empty() ? tr("None chosen: sync and shared strips are off.") : QString::fromStdString(folder.string());
    };
    chooseCloudFolder_ = new QPushButton(tr("Choose…"));
    cloudFolder_ = new SettingsRow(tr("Cloud folder"), folderText(), false, chooseCloudFolder_);
    // The question is held in a function member, so that setFolderPicker can put another in place
    // of the dialog without touching the click handler.
    pickFolder_ = [](QWidget* parent, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, tr("Cloud folder"), start);
    };
    connect(chooseCloudFolder_, &QPushButton::clicked, this, [this, hub] {
        if (!hub) return;
        const auto current = hub->cloudFolder();
        // The dialog opens at the folder in use, or at the home folder when none is chosen yet.
        const QString chosen = pickFolder_(this, current.empty() ? QDir::homePath() : QString::fromStdString(current.string()));
        // The row's text is not touched here: it changes when the settings announce the new
        // folder, so a folder the hub turns down never appears as chosen.
        if (!chosen.isEmpty()) hub->chooseCloudFolder(chosen.toStdString());
    });
    // The row itself is the context object, so the connection ends with the label it writes to.
    connect(&controller.settings(), &AppSettings::cloudFolderChanged, cloudFolder_,
            [this, folderText] { cloudFolder_->subtitleLabel()->setText(folderText()); });
    // One person's computers keep one list of pins when they write as one user in the folder.
    joinPins_ = new QPushButton(tr("Join Pins in Folder"));
    cloudPins_ = new SettingsRow(tr("Pins of your other computers"),
                                 tr("Join the pinned lanterns your other computers already keep in this folder, "
                                    "so that every one of them keeps the same pins."),
                                 false, joinPins_);
    // The menu shows a shortened label, while each action carries the full user name as data, and
    // that name is what gets returned. It opens at the button's lower left corner and blocks until
    // it closes; closing it without a choice gives no action and so an empty result.
    pickUser_ = [](QWidget* anchor, const std::vector<std::pair<std::string, QString>>& users) -> std::optional<std::string> {
        QMenu menu(anchor);
        for (const auto& [user, label] : users) menu.addAction(label)->setData(QString::fromStdString(user));
        const QAction* picked = menu.exec(anchor->mapToGlobal(QPoint(0, anchor->height())));
        if (!picked) return std::nullopt;
        return picked->data().toString().toStdString();
    };
    // The first request names no user, which leaves it to the hub to say whether a choice is
    // needed.
    connect(joinPins_, &QPushButton::clicked, this, [this] { joinPins(std::nullopt); });
    return new SettingsSection(tr("Cloud folder"), {cloud_, cloudFolder_, cloudPins_}, this);
}

// Asks the hub to join and writes its answer under the row. With no user given and several in the
// folder, the answer is choose: the menu opens, and the picked user goes through this same method
// a second time, now with a name.
void GeneralPane::joinPins(const std::optional<std::string>& chosen) {
    if (!hub_) return;
    // The answer may arrive after the settings window has closed, so the callback holds the pane
    // by a guarded pointer and checks it before touching a label.
    QPointer<GeneralPane> self(this);
    hub_->joinCloudPins(chosen, [self](const CloudPinsJoin& join) {
        if (!self) return;
        // Each answer replaces the row's subtitle, the explanation shown at first included, so the
        // row tells the latest outcome only.
        const auto say = [self](const QString& text) { self->cloudPins_->subtitleLabel()->setText(text); };
        using Outcome = CloudPinsJoin::Outcome;
        switch (join.outcome) {
        case Outcome::joined:
            return say(tr("Joined: this computer now keeps the same pinned lanterns as your other computers "
                          "in the folder (other computers: %1).").arg(join.computers));
        case Outcome::alreadyJoined:
            return say(tr("Already joined: this computer keeps the same pinned lanterns as your other computers "
                          "in the folder (other computers: %1).").arg(join.computers));
        case Outcome::nobodyElse:
            return say(tr("No other computer keeps pinned lanterns in this folder yet. Once this one has synced, "
                          "join it from the others."));
        case Outcome::sharesStrips:
            return say(tr("Not joined: this computer's shared strips go by its own name in the folder, and "
                          "joining would leave them behind. Stop sharing them first."));
        case Outcome::noFolder:
            return say(tr("Not joined: the cloud folder is not chosen or not there now."));
        case Outcome::choose: {
            // Written before the menu opens, so the request stands under the row while the user
            // chooses, and stays there if the menu is dismissed.
            say(tr("Several people keep pinned lanterns in this folder: choose the one that is you."));
            std::vector<std::pair<std::string, QString>> users;
            // Labels use the first eight characters of the name: a user "a1b2c3d4e5f6" with two
            // devices reads "a1b2c3d4… (computers: 2)". Two users alike in those characters still
            // differ in the full name kept beside the label.
            for (const auto& user : join.choices)
                users.emplace_back(user.user, tr("%1 (computers: %2)")
                                                  .arg(QString::fromStdString(user.user.substr(0, 8)) + QStringLiteral("…"))
                                                  .arg(user.devices.size()));
            if (const auto picked = self->pickUser_(self->joinPins_, users)) self->joinPins(*picked);
            return;
        }
        }
    });
}

} // namespace orvane
