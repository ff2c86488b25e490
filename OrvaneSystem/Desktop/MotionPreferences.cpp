/*
 * Holds the one shared preferences object, created when first asked for and replaceable at run
 * time.
 */
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include "OrvaneSystem/Desktop/DesktopMotionPreferences.h"

namespace orvane {

namespace {

std::shared_ptr<MotionPreferences>& sharedPreferences() {
    static std::shared_ptr<MotionPreferences> preferences;
    return preferences;
}

} // namespace

bool MotionPreferences::lowPowerAtFirstAsk() {
    // The answer is kept in this object, so preferences put in its place ask afresh.
    if (!firstLowPower_) firstLowPower_ = lowPower();
    return *firstLowPower_;
}

MotionPreferences& MotionPreferences::shared() {
    auto& preferences = sharedPreferences();
    if (!preferences) preferences = std::make_shared<DesktopMotionPreferences>();
    // The reference does not keep the object alive: after replaceShared, it lasts only as long as
    // someone holds the pointer handed back.
    return *preferences;
}

std::shared_ptr<MotionPreferences> MotionPreferences::replaceShared(std::shared_ptr<MotionPreferences> preferences) {
    return std::exchange(sharedPreferences(), std::move(preferences));
}

} // namespace orvane
