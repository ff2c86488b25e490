#pragma once
#include "Orvane/Settings/Rows/Binding.h"

#include <QAbstractButton>

namespace orvane {

// A small capsule that turns one choice on and off (the sensitive kinds the intelligence settings
// look for); a click flips the bound value, and the chip shows it as checked for accessibility.
class SensitiveChip : public QAbstractButton {
    Q_OBJECT

public:
    SensitiveChip(const QString& title, Binding<bool> isOn, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void nextCheckState() override;

private:
    Binding<bool> isOn_;
};

} // namespace orvane
