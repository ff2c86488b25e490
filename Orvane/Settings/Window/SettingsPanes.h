#pragma once
#include "Orvane/Settings/SettingsPane.h"

#include <QColor>
#include <QStringList>

#include <string_view>

namespace orvane::SettingsPanes {

// What the settings window shows of a pane and finds it by. Texts are looked up in the
// application's translations each time they are read.
QString title(SettingsPane pane);
// The labels of the rows inside the pane, so that the sidebar search finds a pane by what it holds.
QStringList searchTerms(SettingsPane pane);
// The symbol of its sidebar icon (a name of the one symbol table) and the icon's tint.
std::string_view symbolName(SettingsPane pane);
QColor tint(SettingsPane pane);

} // namespace orvane::SettingsPanes
