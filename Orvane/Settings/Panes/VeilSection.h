#pragma once
#include <QWidget>

class QPushButton;

namespace orvane {

class AppController;
class SwitchToggle;

// The privacy settings of the veil and the wipe: the veil switch, the veil while the screen may be
// watched (which this desktop can tell only from a mirrored display, as its subtitle says), the
// veil's shortcut, and "Wipe Now" with the wipe's shortcut. Changes go through the hub, which asks
// for the owner first when the application is locked and the change would protect less.
class VeilSection : public QWidget {
    Q_OBJECT

public:
    explicit VeilSection(AppController& controller, QWidget* parent = nullptr);

    SwitchToggle* veilToggle() const { return veilToggle_; }
    SwitchToggle* watchedToggle() const { return watchedToggle_; }
    QPushButton* wipeButton() const { return wipeButton_; }

private:
    QWidget* veilRows(AppController& controller);
    QWidget* wipeRow(AppController& controller);

    SwitchToggle* veilToggle_ = nullptr;
    SwitchToggle* watchedToggle_ = nullptr;
    QPushButton* wipeButton_ = nullptr;
};

} // namespace orvane
