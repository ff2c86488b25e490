#pragma once
#include <QWidget>

class QComboBox;
class QPushButton;

namespace orvane {

class PrivacyControls;
class SwitchToggle;

// The Wipe section of the privacy settings: "Wipe Now" with the wipe's shortcut, how long private
// captures live before they go to the Trash, and keeping the application's data out of backups.
// Changes go through the hub, which asks for the owner first when the application is locked and
// the change would protect less.
class WipeSection : public QWidget {
    Q_OBJECT

  public:
    explicit WipeSection(PrivacyControls& controller, QWidget* parent = nullptr);

    QPushButton* wipeButton() const { return wipeButton_; }
    QComboBox* lifetimePicker() const { return lifetimePicker_; }
    SwitchToggle* backupToggle() const { return backupToggle_; }

  private:
    QWidget* wipeRow(PrivacyControls& controller);
    QWidget* lifetimeRow(PrivacyControls& controller);
    QWidget* backupRow(PrivacyControls& controller);

    QPushButton* wipeButton_ = nullptr;
    QComboBox* lifetimePicker_ = nullptr;
    SwitchToggle* backupToggle_ = nullptr;
};

} // namespace orvane
