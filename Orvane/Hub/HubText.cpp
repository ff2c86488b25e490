/*
 * Looks every text up under one fixed translation context, whichever function asks.
 */
#include "Orvane/Hub/HubText.h"

#include <QCoreApplication>

namespace orvane {

QString hubText(const char* english, const char* comment, int n) {
    return QCoreApplication::translate("orvane::AppController", english, comment, n);
}

} // namespace orvane
