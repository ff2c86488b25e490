#pragma once
#include <QWidget>

namespace orvane {

class SettingsHub;
class ToggleRow;

// "On this computer": the three switches for work done on the device itself, namely titles and
// descriptions of captures, the desktop search index, and the copy each application gets when a
// lantern is dragged out. Each switch stores its setting, and the first two ask the hub to apply it.
class MacExtrasSection : public QWidget {
    Q_OBJECT

public:
    explicit MacExtrasSection(SettingsHub& controller, QWidget* parent = nullptr);

    ToggleRow* titlesRow() const { return titles_; }
    ToggleRow* spotlightRow() const { return spotlight_; }
    ToggleRow* smartDropRow() const { return smartDrop_; }

private:
    ToggleRow* titles_;
    ToggleRow* spotlight_;
    ToggleRow* smartDrop_;
};

} // namespace orvane
