#include "Orvane/Settings/Panes/AppActionsSection.h"

#include "Orvane/App/Relaunch.h"
#include "Orvane/App/Updater.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

AppActionsSection::AppActionsSection(Actions actions, QWidget* parent) : QWidget(parent) {
    if (!actions.checkForUpdates) actions.checkForUpdates = [] { Updater::shared().checkForUpdates(); };
    if (!actions.quit) actions.quit = [] { terminateApp(); };
    check_ = new QPushButton(tr("Check Now"));
    quit_ = new QPushButton(tr("Quit"));
    connect(check_, &QPushButton::clicked, this, actions.checkForUpdates);
    connect(quit_, &QPushButton::clicked, this, actions.quit);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The status menu's own words for the same actions.
    const auto statusMenuText = [](const char* text) { return QCoreApplication::translate("orvane::StatusItemController", text); };
    column->addWidget(new SettingsSection(
        QStringLiteral("Orvane"),
        {new SettingsRow(statusMenuText("Check for Updates…"), std::nullopt, true, check_),
         new SettingsRow(statusMenuText("Quit Orvane"),
                         tr("While Orvane is closed, new screenshots are saved the way the desktop saved them before."),
                         false, quit_)},
        this));
}

} // namespace orvane
