#include "Orvane/AppController.h"

namespace orvane {

void AppController::runSearch() {}

} // namespace orvane
