#pragma once
#include <QObject>

#include <memory>
#include <optional>

namespace orvane {

// What the desktop asks of the strip's motion: Reduce Motion (motions are skipped and their end
// state is set at once) and Low Power (the breathing light and the breeze stop). Read at the
// moment a motion would start; the signals tell those who keep something running. Main thread only.
class MotionPreferences : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool reduceMotion() const = 0;
    virtual bool lowPower() const = 0;

    // Low Power as it was the first time anyone asked through these preferences, kept for their
    // life: the breathing light decides once per run.
    bool lowPowerAtFirstAsk();

    // The preferences the strip obeys: the desktop's, made on first use, unless others were put
    // in their place.
    static MotionPreferences& shared();
    // Puts `preferences` in place of the shared ones (none brings back the desktop's on next use)
    // and hands back those that were in place.
    static std::shared_ptr<MotionPreferences> replaceShared(std::shared_ptr<MotionPreferences> preferences);

signals:
    void reduceMotionChanged(bool reduceMotion);
    void lowPowerChanged(bool lowPower);

private:
    std::optional<bool> firstLowPower_;
};

} // namespace orvane
