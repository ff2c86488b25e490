/*
 * Builds the toolbar's list of swatches from the fixed colours, plus plain black and white,
 * pairing each with its name in the user's language.
 */
#include "Orvane/Editor/EditorColors.h"

#include <QCoreApplication>

namespace orvane::EditorColors {

std::vector<std::pair<QColor, QString>> palette() {
    // Names are looked up on each call, so a list fetched after a language change has the new
    // ones.
    return {{systemRed, QCoreApplication::translate("EditorColors", "Red", "Editor color")},
            {systemOrange, QCoreApplication::translate("EditorColors", "Orange", "Editor color")},
            {systemYellow, QCoreApplication::translate("EditorColors", "Yellow", "Editor color")},
            {systemGreen, QCoreApplication::translate("EditorColors", "Green", "Editor color")},
            {systemBlue, QCoreApplication::translate("EditorColors", "Blue", "Editor color")},
            {systemPurple, QCoreApplication::translate("EditorColors", "Purple", "Editor color")},
            {Qt::black, QCoreApplication::translate("EditorColors", "Black", "Editor color")},
            {Qt::white, QCoreApplication::translate("EditorColors", "White", "Editor color")}};
}

} // namespace orvane::EditorColors
