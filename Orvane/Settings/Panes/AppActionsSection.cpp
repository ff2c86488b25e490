/*
 * Builds a settings section with two buttons that run injected callbacks, one for the update check
 * and one for quitting. The constructor settles which callbacks apply, wires them to the buttons
 * and lays both out as rows. No state is read back or refreshed afterwards.
 */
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
    // An empty std::function throws when called, so each missing action gets its default here,
    // before connect() copies it. The two are filled separately, so a caller may replace just one.
    if (!actions.checkForUpdates) actions.checkForUpdates = [] { Updater::shared().checkForUpdates(); };
    if (!actions.quit) actions.quit = [] { terminateApp(); };
    check_ = new QPushButton(tr("Check Now"));
    quit_ = new QPushButton(tr("Quit"));
    connect(check_, &QPushButton::clicked, this, actions.checkForUpdates);
    connect(quit_, &QPushButton::clicked, this, actions.quit);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Becomes the subtitle of the quit row.
    const QString whileClosed =
        tr("While Orvane is closed, new screenshots are saved the way the desktop saved them before.");
    // The rows take the status menu's own words for the same actions.
    const QString checkTitle =
        QCoreApplication::translate("orvane::StatusItemController", "Check for Updates…");
    const QString quitTitle = QCoreApplication::translate("orvane::StatusItemController", "Quit Orvane");
    column->addWidget(new SettingsSection(QStringLiteral("Orvane"),
                                          {new SettingsRow(checkTitle, std::nullopt, true, check_),
                                           new SettingsRow(quitTitle, whileClosed, false, quit_)},
                                          this));
}

} // namespace orvane
