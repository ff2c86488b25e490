#pragma once
#include "Orvane/Settings/SettingsPane.h"

#include <QAbstractButton>

namespace orvane {

// One pane in the settings sidebar: its symbol in white on a tinted rounded square, then its title;
// the selected row sits on the accent colour. Selection is the window's to set: a click only
// reports itself, and the row shows as checked (selected) for accessibility.
class SidebarRow : public QAbstractButton {
    Q_OBJECT

public:
    explicit SidebarRow(SettingsPane pane, QWidget* parent = nullptr);

    SettingsPane pane() const { return pane_; }
    void setSelected(bool selected) { setChecked(selected); }
    bool isSelected() const { return isChecked(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}

private:
    SettingsPane pane_;
};

} // namespace orvane
