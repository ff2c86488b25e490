#pragma once
// The Tools pane's sections of features, each handed what it shows or changes, made of the
// running hub (ViewContexts.cpp).
#include "Orvane/Ask/AskSettingsSection.h"
#include "Orvane/Context/ContextSettingsSection.h"
#include "Orvane/ShieldFeature/ShieldSettingsSection.h"

namespace orvane {

class AppController;

AskSettingsSection::Context askSectionContext(AppController& hub);
ContextSettingsSection::Context contextSectionContext(AppController& hub);
ShieldSettingsSection::Context shieldSectionContext(AppController& hub);

} // namespace orvane
