/*
 * Maps each layout to its translated title; the switch has no default, so a value outside its
 * cases falls through to an empty string.
 */
#include "Orvane/Tools/CombineLayout.h"

#include <QCoreApplication>

namespace orvane {

QString combineLayoutTitle(CombineLayout layout) {
    switch (layout) {
    case CombineLayout::vertical: return QCoreApplication::translate("CombineLayout", "Vertical", "Combine layout");
    case CombineLayout::horizontal: return QCoreApplication::translate("CombineLayout", "Horizontal", "Combine layout");
    case CombineLayout::grid: return QCoreApplication::translate("CombineLayout", "Grid", "Combine layout");
    }
    return {};
}

} // namespace orvane
