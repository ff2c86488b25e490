/*
 * Turns the stored privacy choices into two rule toggles and a list of applications, and sends
 * edits of that list back as a changed copy of all the choices. The edit methods never touch the
 * widgets: a change in the settings queues a rebuild, which replaces the whole section. The
 * pointers to toggles, rows and button therefore belong to the latest build only and should be
 * read afresh after a change.
 */
#include "Orvane/Settings/Panes/PrivateCapturesSection.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/ApplicationNames.h"
#include "Orvane/Settings/Panes/PrivacyBinding.h"
#include "Orvane/Settings/Rows/ApplicationRow.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"
#include "OrvaneCore/Privacy/PrivacyChoices.h"

#include <QDir>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

PrivateCapturesSection::PrivateCapturesSection(PrivacyControls& controller,
                                               std::function<std::optional<std::string>()> chooseApp,
                                               QWidget* parent)
    : QWidget(parent), controller_(controller), chooseApp_(std::move(chooseApp)),
      layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    rebuild();
    AppSettings& settings = controller.settings();
    // Queued because a rebuild discards the very toggle or Remove button whose click may have
    // caused the change; its handler returns first. Two signals from one edit simply rebuild
    // twice.
    for (auto changed : {&AppSettings::privateFromContentChanged, &AppSettings::privateFromAppsChanged,
                         &AppSettings::privateAppsChanged})
        connect(&settings, changed, this, &PrivateCapturesSection::rebuild, Qt::QueuedConnection);
}

void PrivateCapturesSection::addPrivateApp() {
    // An empty function counts as a cancelled choice, so the button then does nothing.
    const auto chosen = chooseApp_ ? chooseApp_() : std::nullopt;
    if (!chosen) return;
    PrivacyChoices next = controller_.privacyChoices();
    // An application already listed ends here, before the hub is asked for any change.
    if (std::find(next.privateApps.begin(), next.privateApps.end(), *chosen) != next.privateApps.end())
        return;
    next.privateApps.push_back(*chosen);
    controller_.changePrivacy(next);
}

void PrivateCapturesSection::removePrivateApps(const std::vector<std::string>& ids) {
    PrivacyChoices next = controller_.privacyChoices();
    // Erases by value, not position: removing "a" from a, b, a leaves b, and an id that is not
    // listed is passed over.
    for (const auto& id : ids) std::erase(next.privateApps, id);
    controller_.changePrivacy(next);
}

void PrivateCapturesSection::rebuild() {
    auto* content = new ToggleRow(tr("Captures with passwords, keys or card numbers are private"),
                                  tr("Found by the text recognition on this computer. Private captures stay "
                                     "veiled, open only with your password or fingerprint, and "
                                     "never reach desktop search, the cloud folder or the assistants."),
                                  privacyBinding(controller_, &PrivacyChoices::privateFromContent), true);
    auto* apps = new ToggleRow(tr("Captures taken in these apps are private"), std::nullopt,
                               privacyBinding(controller_, &PrivacyChoices::privateFromApps), true);
    contentToggle_ = content->toggle();
    appsToggle_ = apps->toggle();
    std::vector<QWidget*> rows{content, apps};
    // The old rows go away with the old section below, so their pointers are dropped before the
    // new ones are collected.
    appRows_.clear();
    const bool fromApps = controller_.settings().privateFromApps();
    for (const ListedApplication& app : listedApplications(controller_.settings().privateApps())) {
        auto* remove = new QPushButton(tr("Remove"));
        // The ids are copied into the handler, since the listed application lives only as long as
        // this loop. One row may stand for several ids, and its button removes them all.
        connect(remove, &QPushButton::clicked, this, [this, ids = app.ids] { removePrivateApps(ids); });
        auto* row = applicationRow(app.shown, remove);
        row->setEnabled(fromApps);
        appRows_.push_back(row);
        rows.push_back(row);
    }
    addButton_ = new QPushButton(tr("Add App…"));
    connect(addButton_, &QPushButton::clicked, this, &PrivateCapturesSection::addPrivateApp);
    // Choosing apps works while the rule is off, so the list is ready when it is turned on.
    rows.push_back(new SettingsRow(tr("Mark any capture with L on the strip or Mark as Private in its menu."),
                                   std::nullopt, false, addButton_));

    auto* section = new SettingsSection(tr("Private captures"), rows, this);
    // Nothing is there to replace on the first call, made by the constructor. Later the old
    // section leaves the layout at once but is deleted from the event loop.
    if (content_) {
        layout_->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = section;
    layout_->addWidget(content_);
}

} // namespace orvane
