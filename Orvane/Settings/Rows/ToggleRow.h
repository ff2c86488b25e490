#pragma once
#include "Orvane/Settings/Rows/Binding.h"
#include "Orvane/Settings/Rows/SettingsRow.h"

namespace orvane {

class SwitchToggle;

// The most common settings row: a switch on the right bound to a setting.
class ToggleRow : public SettingsRow {
    Q_OBJECT

public:
    ToggleRow(const QString& title, const std::optional<QString>& subtitle, Binding<bool> isOn, bool showsDivider,
              QWidget* parent = nullptr);

    SwitchToggle* toggle() const { return toggle_; }

protected:
    // The switch shows the bound value afresh whenever the row is shown.
    void showEvent(QShowEvent* event) override;

private:
    ToggleRow(const QString& title, const std::optional<QString>& subtitle, Binding<bool> isOn, bool showsDivider,
              SwitchToggle* toggle, QWidget* parent);

    Binding<bool> isOn_;
    SwitchToggle* toggle_;
};

} // namespace orvane
