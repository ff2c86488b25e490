#pragma once
#include <QAbstractButton>

namespace orvane {

// A small switch: a capsule track with a round knob, the accent colour while on. Qt has no switch
// of its own; this one is a checkable button, so keyboard and accessibility treat it as one.
class SwitchToggle : public QAbstractButton {
    Q_OBJECT

public:
    explicit SwitchToggle(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvane
