/*
 * Ties a switch to a bound value: the value is read at construction, after a click and at each
 * showing, and written only on a click.
 */
#include "Orvane/Settings/Rows/ToggleRow.h"

#include "Orvane/Settings/Rows/SwitchToggle.h"

namespace orvane {

// Delegates so that the new switch exists before the base is built: the base places it and toggle_
// keeps the same pointer.
ToggleRow::ToggleRow(const QString& title, const std::optional<QString>& subtitle, Binding<bool> isOn,
                     bool showsDivider, QWidget* parent)
    : ToggleRow(title, subtitle, std::move(isOn), showsDivider, new SwitchToggle, parent) {}

ToggleRow::ToggleRow(const QString& title, const std::optional<QString>& subtitle, Binding<bool> isOn,
                     bool showsDivider, SwitchToggle* toggle, QWidget* parent)
    : SettingsRow(title, subtitle, showsDivider, toggle, parent), isOn_(std::move(isOn)), toggle_(toggle) {
    toggle_->setAccessibleName(title);
    toggle_->setChecked(isOn_.get());
    // Only the user's clicks reach the binding; showing the stored value writes nothing back.
    connect(toggle_, &SwitchToggle::clicked, this, [this](bool checked) {
        isOn_.set(checked);
        // Reads back what the owner holds, so a change it did not take does not stay on show.
        toggle_->setChecked(isOn_.get());
    });
}

void ToggleRow::showEvent(QShowEvent* event) {
    toggle_->setChecked(isOn_.get());
    SettingsRow::showEvent(event);
}

} // namespace orvane
