#pragma once
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace orvane {

class PrivacyControls;
class SettingsRow;
class SwitchToggle;

// The "Private captures" section of the privacy settings: captures private by their content, by the
// application they were taken in, and the list of those applications, each removable, with "Add
// App…" below. Every change goes through the hub, which asks for the owner first when the
// application is locked and the change would protect less. Redrawn whenever the settings change.
class PrivateCapturesSection : public QWidget {
    Q_OBJECT

  public:
    // `chooseApp` asks the user for an application and answers its id, or none when cancelled.
    PrivateCapturesSection(PrivacyControls& controller, std::function<std::optional<std::string>()> chooseApp,
                           QWidget* parent = nullptr);

    // Adds the application chosen by the user at the end of the list, unless it is listed already.
    void addPrivateApp();
    // Removes every entry of the application, the others kept in their order.
    void removePrivateApps(const std::vector<std::string>& ids);

    SwitchToggle* contentToggle() const { return contentToggle_; }
    SwitchToggle* appsToggle() const { return appsToggle_; }
    // The rows of the listed applications, in the stored order.
    const std::vector<SettingsRow*>& appRows() const { return appRows_; }
    QPushButton* addButton() const { return addButton_; }

  private:
    void rebuild();

    PrivacyControls& controller_;
    std::function<std::optional<std::string>()> chooseApp_;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
    SwitchToggle* contentToggle_ = nullptr;
    SwitchToggle* appsToggle_ = nullptr;
    std::vector<SettingsRow*> appRows_;
    QPushButton* addButton_ = nullptr;
};

} // namespace orvane
