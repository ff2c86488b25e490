/*
 * Maps each lantern size to its title, translated anew on every call; a value outside the three
 * named gives an empty string.
 */
#include "Orvane/Settings/LanternSizeTitle.h"

#include <QCoreApplication>

namespace orvane {

QString lanternSizeTitle(LanternSize size) {
    switch (size) {
    case LanternSize::small: return QCoreApplication::translate("LanternSize", "Small");
    case LanternSize::medium: return QCoreApplication::translate("LanternSize", "Medium");
    case LanternSize::large: return QCoreApplication::translate("LanternSize", "Large");
    }
    return {};
}

} // namespace orvane
