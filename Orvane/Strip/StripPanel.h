#pragma once
#include <QRegion>
#include <QWidget>

#include <cstdint>

namespace orvane {

// The frameless window that hangs under the menu bar and holds the strip. It never activates the
// application when it shows, keeps above normal windows on every desktop and out of the task bar
// and the pager, and takes the keyboard only while the strip controller allows it. The pointer
// reaches it only inside its input region (empty at first): everywhere else clicks go to the
// windows below. With a compositing manager it is translucent; without one what it draws is
// opaque, on a dark fill. Main thread only.
class StripPanel final : public QWidget {
    Q_OBJECT

public:
    StripPanel();

    bool allowsKey() const { return allowsKey_; }
    // Without it the panel never takes the keyboard; taking it away from the panel while it has
    // the keyboard gives it back to the window that had it before.
    void setAllowsKey(bool allows);
    // Takes the keyboard now; only when allowed.
    void makeKey();
    bool isKey() const;

    bool isTranslucent() const { return translucent_; }
    const QRegion& inputRegion() const { return inputRegion_; }
    void setInputRegion(const QRegion& region);
    bool ignoresMouseEvents() const { return inputRegion_.isEmpty(); }

    // Shows without activating anything, or takes the panel off the screen.
    void orderFront();
    void orderOut();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void applyInputRegion();

    bool allowsKey_ = false;
    bool translucent_;
    QRegion inputRegion_;
    // The window that had the keyboard before the panel took it.
    std::uint32_t previousKeyWindow_ = 0;
};

} // namespace orvane
