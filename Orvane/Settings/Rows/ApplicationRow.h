#pragma once
#include "Orvane/Settings/ApplicationNames.h"

class QWidget;

namespace orvane {

class SettingsRow;

// The row of an application in a list of them: its entry's name and icon, marked when it is not
// installed here. Names are the applications' own, never translated.
SettingsRow* applicationRow(const AppPresentation& shown, QWidget* accessory);

} // namespace orvane
