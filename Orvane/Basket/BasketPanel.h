#pragma once
#include <QWidget>

namespace orvane {

// The basket's window: frameless, above normal windows on every desktop, out of the task bar and
// the pager, and, unlike the strip, able to take the keyboard for its search field. It says when
// it stops being the window with the keyboard. Translucent with a compositing manager; without
// one its rounded shape is cut out of an opaque window.
class BasketPanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr double cornerRadius = 16;

    BasketPanel();

    // Shows it in front with the keyboard.
    void makeKeyAndOrderFront();
    void orderOut() { hide(); }

signals:
    // Another window took the keyboard.
    void resignedKey();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool translucent_;
};

} // namespace orvane
