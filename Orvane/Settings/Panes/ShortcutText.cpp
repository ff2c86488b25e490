/*
 * Lets callers print an optional shortcut without checking first whether one is set.
 */
#include "Orvane/Settings/Panes/ShortcutText.h"

#include "OrvaneSystem/HotKeys/KeyComboQt.h"

namespace orvane {

QString shortcutText(const std::optional<KeyCombo>& combo) {
    return combo ? nativeText(*combo) : QStringLiteral("\u2014");
}

} // namespace orvane
