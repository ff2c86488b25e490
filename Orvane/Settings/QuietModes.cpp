/*
 * Describes a quiet mode in words and puts it into effect through the settings and the hub.
 */
#include "Orvane/Settings/QuietModes.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/SettingsHub.h"

#include <QCoreApplication>
#include <QStringList>

namespace orvane {

QString OrvaneFocusFilter::subtitle() const {
    // The separator appears only between two pieces, so a single active wish stands alone.
    QStringList pieces;
    if (quietStrip) pieces << QCoreApplication::translate("OrvaneFocusFilter", "Strip stays up");
    if (pauseClipboard) pieces << QCoreApplication::translate("OrvaneFocusFilter", "Clipboard paused");
    if (pieces.isEmpty()) return QCoreApplication::translate("OrvaneFocusFilter", "No change");
    return pieces.join(QStringLiteral(" \u00B7 "));
}

void OrvaneFocusFilter::perform(SettingsHub& controller) const {
    AppSettings& settings = controller.settings();
    // False is written as well as true, which lets a later filter clear an earlier one.
    settings.setFocusQuietStrip(quietStrip);
    settings.setFocusPausesClipboard(pauseClipboard);
    controller.applyRevealSettings();
    controller.updateClipboardWatcher();
}

} // namespace orvane
