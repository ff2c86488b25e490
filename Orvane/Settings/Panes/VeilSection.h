#pragma once
#include <QWidget>

namespace orvane {

class PrivacyControls;
class SwitchToggle;

// The privacy settings of the veil: the veil switch, the veil while the screen may be watched
// (which this desktop can tell only from a mirrored display, as its subtitle says) and the veil's
// shortcut. Changes go through the hub, which asks for the owner first when the application is
// locked and the change would protect less.
class VeilSection : public QWidget {
    Q_OBJECT

public:
    explicit VeilSection(PrivacyControls& controller, QWidget* parent = nullptr);

    SwitchToggle* veilToggle() const { return veilToggle_; }
    SwitchToggle* watchedToggle() const { return watchedToggle_; }

private:
    QWidget* veilRows(PrivacyControls& controller);

    SwitchToggle* veilToggle_ = nullptr;
    SwitchToggle* watchedToggle_ = nullptr;
};

} // namespace orvane
