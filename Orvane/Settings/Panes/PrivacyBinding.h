#pragma once
#include "Orvane/Settings/Rows/Binding.h"
#include "OrvaneCore/Privacy/PrivacyChoices.h"

namespace orvane {

class PrivacyControls;

// A switch bound to one of the guarded privacy choices: it shows the setting and hands every change
// to the hub, which asks for the owner first when the application is locked and the change would
// protect less.
Binding<bool> privacyBinding(PrivacyControls& controller, bool PrivacyChoices::*choice);

} // namespace orvane
