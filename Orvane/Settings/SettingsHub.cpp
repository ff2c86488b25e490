/*
 * Defines the base destructor that the panes' control interfaces build on.
 */
#include "Orvane/Settings/SettingsHub.h"

namespace orvane {

SettingsHub::~SettingsHub() = default;

} // namespace orvane
