/*
 * Routes update requests to a framework when the feed flag is set and the matching callback
 * exists. Otherwise a requested check ends in an alert, while a change of the automatic switch is
 * dropped without being stored.
 */
#include "Orvane/App/Updater.h"

#include "Orvane/Layers/NonModalAlert.h"

#include <QCoreApplication>
#include <QVariant>

namespace orvane {

Updater& Updater::shared() {
    static Updater updater;
    return updater;
}

bool Updater::isFeedReady() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application) return false;
    const QVariant flag = application->property("OrvaneUpdateFeedReady");
    // The type is tested first because toBool would also convert a string such as "true"; a
    // missing property gives an invalid variant and fails here too.
    return flag.typeId() == QMetaType::Bool && flag.toBool();
}

void Updater::setAutomaticChecks(bool on) {
    if (isFeedReady() && framework_.setAutomaticChecks) framework_.setAutomaticChecks(on);
}

void Updater::checkForUpdates() {
    // A feed without a framework to read it is no update either: the alert says so.
    if (isFeedReady() && framework_.checkForUpdates) {
        framework_.checkForUpdates();
        return;
    }
    NonModalAlert::show(QCoreApplication::translate("Updater", "Updates are not set up in this build yet.").toStdString(),
                        std::nullopt, NonModalAlert::Style::informational, nullptr,
                        {{QCoreApplication::translate("Updater", "OK").toStdString(), {}}});
}

} // namespace orvane
