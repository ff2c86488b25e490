#pragma once
#include <QTimer>
#include <QWidget>

namespace orvane {

// A spinning progress indicator for work whose length is unknown. It turns only while it is shown,
// so a hidden one costs nothing.
class BusySpinner final : public QWidget {
    Q_OBJECT

public:
    explicit BusySpinner(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer turn_;
    int step_ = 0;
};

} // namespace orvane
