// The capture tools the settings and the status menu start that this build does not have yet:
// scrolling capture says so when asked.
#include "Orvane/Hub/AppController.h"

#include <QCoreApplication>

namespace orvane {

namespace {

std::string notAvailable(const char* what) {
    return QCoreApplication::translate("HubStatusMenu", "%1 is not available in this build yet.")
        .arg(QCoreApplication::translate("HubStatusMenu", what))
        .toStdString();
}

} // namespace

void AppController::startScrollingCapture() {
    showAlert(notAvailable(QT_TRANSLATE_NOOP("HubStatusMenu", "Scrolling capture")));
}

} // namespace orvane
