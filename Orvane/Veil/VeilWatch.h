#pragma once
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QTimer;

namespace orvane {

class ScreenWatchDetecting;

// The veil's watch of whether someone may be seeing the screen (it is shared, recorded or
// mirrored): asked every second while the veil follows it, on every fifth tick only while the strip
// is hidden, and stopped, with the screen counted as unwatched, while the veil does not follow it.
// Main thread only.
class VeilWatch final : public QObject {
    Q_OBJECT

  public:
    struct Context {
        // None: nobody is ever found watching.
        std::shared_ptr<ScreenWatchDetecting> detector;
        std::function<bool()> stripShown;
        // The privacy screen's: whether the veil follows the watch, whether the screen counts as
        // watched, and a change of that, which the privacy screen then applies everywhere.
        std::function<bool()> follows;
        std::function<bool()> watched;
        std::function<void(bool)> setWatched;
    };

    static constexpr int interval = 1000;
    // While the strip is hidden the detector is asked on every fifth tick only.
    static constexpr long long hiddenTickStride = 5;

    explicit VeilWatch(Context context, QObject* parent = nullptr);
    ~VeilWatch() override;

    // Starts the watch (asking at once) or stops it, as the veil's setting now says.
    void update();
    // Asks the detector, unless the strip is hidden and this is not a fifth tick; `force` always asks.
    void tick(bool force);
    // Ticking while the watch runs.
    QTimer* timer() const { return timer_; }

  private:
    Context context_;
    QPointer<QTimer> timer_;
    long long ticks_ = 0;
};

} // namespace orvane
