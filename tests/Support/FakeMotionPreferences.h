#pragma once
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <memory>

namespace orvane::test {

// Motion preferences a test sets itself; a change is announced as the desktop's would be.
class FakeMotionPreferences final : public MotionPreferences {
public:
    bool reduceMotion() const override { return reduceMotion_; }
    bool lowPower() const override { return lowPower_; }

    void setReduceMotion(bool value) {
        if (reduceMotion_ == value) return;
        reduceMotion_ = value;
        emit reduceMotionChanged(value);
    }
    void setLowPower(bool value) {
        if (lowPower_ == value) return;
        lowPower_ = value;
        emit lowPowerChanged(value);
    }

private:
    bool reduceMotion_ = false;
    bool lowPower_ = false;
};

// Puts a fresh fake in place of the shared preferences for the life of the object, so a test
// starts as a new run would: motion on, power not saved, nothing asked yet.
class SharedMotionPreferences {
public:
    SharedMotionPreferences()
        : fake_(std::make_shared<FakeMotionPreferences>()), previous_(MotionPreferences::replaceShared(fake_)) {}
    ~SharedMotionPreferences() { MotionPreferences::replaceShared(previous_); }
    SharedMotionPreferences(const SharedMotionPreferences&) = delete;
    SharedMotionPreferences& operator=(const SharedMotionPreferences&) = delete;

    FakeMotionPreferences& fake() { return *fake_; }

private:
    std::shared_ptr<FakeMotionPreferences> fake_;
    std::shared_ptr<MotionPreferences> previous_;
};

} // namespace orvane::test
