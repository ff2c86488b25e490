/*
 * Keeps one process-wide hub pointer, neither owned nor locked here.
 */
#include "Orvane/Automation/StripHub.h"

namespace orvane {

namespace {
StripHub* runningHub = nullptr;
}

StripHub* currentController() { return runningHub; }
void setCurrentController(StripHub* hub) { runningHub = hub; }

} // namespace orvane
