/*
 * Maps each compare mode to its translated title; a value outside the switch's cases gives an
 * empty string, as there is no default branch.
 */
#include "Orvane/Tools/CompareMode.h"

#include <QCoreApplication>

namespace orvane {

QString compareModeTitle(CompareMode mode) {
    switch (mode) {
    case CompareMode::slider: return QCoreApplication::translate("CompareMode", "Slider", "Compare mode");
    case CompareMode::onion: return QCoreApplication::translate("CompareMode", "Onion skin", "Compare mode");
    case CompareMode::difference: return QCoreApplication::translate("CompareMode", "Difference", "Compare mode");
    }
    return {};
}

} // namespace orvane
