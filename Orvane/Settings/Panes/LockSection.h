#pragma once
#include <QWidget>

class QComboBox;
class QPushButton;
class QVBoxLayout;

namespace orvane {

class PrivacyControls;
class SwitchToggle;

// The application lock's rows of the settings: the lock switch (by what can confirm the owner),
// the idle time, and below them "Lock Orvane Now" while the lock is on or "Orvane is locked" while
// locked. Every change goes through the hub, which asks for the owner first when the application
// is locked and the change would protect less. Redrawn whenever the settings or the lock change.
class LockSection : public QWidget {
    Q_OBJECT

public:
    explicit LockSection(PrivacyControls& controller, QWidget* parent = nullptr);

    SwitchToggle* lockToggle() const { return lockToggle_; }
    QComboBox* idlePicker() const { return idlePicker_; }
    // "Unlock Orvane…" while locked, "Lock" while the lock is on; none otherwise.
    QPushButton* lockNowButton() const { return lockNowButton_; }

private:
    void rebuild();
    QWidget* lockRows();
    QWidget* lockNowRow();

    PrivacyControls& controller_;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
    SwitchToggle* lockToggle_ = nullptr;
    QComboBox* idlePicker_ = nullptr;
    QPushButton* lockNowButton_ = nullptr;
};

} // namespace orvane
