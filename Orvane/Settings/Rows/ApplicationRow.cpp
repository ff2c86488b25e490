/*
 * Turns an application's presentation data into a divided settings row, with a subtitle only when
 * it is not installed.
 */
#include "Orvane/Settings/Rows/ApplicationRow.h"

#include "Orvane/Settings/Rows/SettingsRow.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>

namespace orvane {

SettingsRow* applicationRow(const AppPresentation& shown, QWidget* accessory) {
    const std::optional<QString> note =
        shown.installed ? std::nullopt : std::optional(QCoreApplication::translate("ApplicationRow", "Not installed here"));
    auto* row = new SettingsRow(QString::fromStdString(shown.name), note, true, accessory);
    const QString icon = QString::fromStdString(shown.icon);
    // An absolute path loads that file; a bare name such as "firefox" is looked up in the icon
    // theme.
    row->setIcon(QDir::isAbsolutePath(icon) ? QIcon(icon) : QIcon::fromTheme(icon));
    return row;
}

} // namespace orvane
