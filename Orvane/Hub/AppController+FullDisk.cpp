// A full disk refuses captures and copied texts alike: both wait (the captures in the refused
// list, the texts in the history's list) and are tried again. The person hears of it once, not
// once a capture, and hears again when everything that waited is kept.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/HubText.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"

namespace orvane {

void AppController::noteWaitingForSpace() {
    if (std::exchange(toldDiskFull_, true)) return;
    if (services_.logNotice) services_.logNotice("The disk is full: captures and copied texts wait for space");
    if (!services_.notify) return;
    services_.notify(hubText("The disk is full", "Notification").toStdString(),
                     hubText("New captures and copied texts wait for space on the disk. They are kept as soon as "
                             "there is room again.",
                             "Notification")
                         .toStdString());
}

void AppController::noteKeptAfterSpace() {
    if (!toldDiskFull_ || !refused_.empty() || (services_.clips && services_.clips->hasUnsaved())) return;
    toldDiskFull_ = false;
    if (services_.logNotice) services_.logNotice("The captures and copied texts that waited for space are kept");
    if (!services_.notify) return;
    services_.notify(hubText("Captures and copied texts are kept", "Notification").toStdString(),
                     hubText("There is room on the disk again: what waited for it is kept.", "Notification").toStdString());
}

} // namespace orvane
