/*
 * Gives queueSummaries and forgetLanternData empty bodies, so calling either does nothing.
 */
#include "Orvane/AppController.h"

namespace orvane {

void AppController::queueSummaries() {}

void AppController::forgetLanternData() {}

} // namespace orvane
