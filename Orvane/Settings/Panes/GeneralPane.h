#pragma once
#include <QPointer>

#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class QSettings;

namespace orvane {

class GeneralControls;
class LanguageRow;
class SettingsRow;
class ToggleRow;

// The first page of the settings: the interface language, opening at login, the capture sound,
// update checks, where pinned lanterns go, hiding from screen sharing, the pointer to the quiet
// mode, sync of pinned lanterns and the cloud folder it goes through, and the application's own actions. Each control stores
// its setting first and then asks the hub to apply it. Without a running hub only the language
// can be chosen.
class GeneralPane : public QWidget {
    Q_OBJECT

public:
    explicit GeneralPane(GeneralControls* controller = nullptr, QWidget* parent = nullptr);
    ~GeneralPane() override;

    LanguageRow* languageRow() const { return language_; }
    ToggleRow* loginRow() const { return login_; }
    ToggleRow* soundRow() const { return sound_; }
    ToggleRow* updatesRow() const { return updates_; }
    QComboBox* placementPicker() const { return placement_; }
    SettingsRow* screenSharingRow() const { return screenSharing_; }
    QPushButton* focusButton() const { return focus_; }
    ToggleRow* cloudRow() const { return cloud_; }
    SettingsRow* cloudFolderRow() const { return cloudFolder_; }
    QPushButton* cloudFolderButton() const { return chooseCloudFolder_; }
    SettingsRow* cloudPinsRow() const { return cloudPins_; }
    QPushButton* joinPinsButton() const { return joinPins_; }
    // The users offered when several keep pins in the folder, each its own entry: the one picked.
    void setUserPicker(std::function<std::optional<std::string>(QWidget*, const std::vector<std::pair<std::string, QString>>&)> picker) {
        pickUser_ = std::move(picker);
    }
    // What asks the user for a folder, given the one to start in; an empty answer is a cancel.
    // A folder dialog unless replaced.
    void setFolderPicker(std::function<QString(QWidget*, const QString&)> picker) { pickFolder_ = std::move(picker); }

private:
    QWidget* firstSection(GeneralControls& controller);
    QWidget* placementSection(GeneralControls& controller);
    QWidget* presentingSection(GeneralControls& controller);
    QWidget* cloudSection(GeneralControls& controller);

    std::unique_ptr<QSettings> defaults_;
    LanguageRow* language_;
    ToggleRow* login_ = nullptr;
    ToggleRow* sound_ = nullptr;
    ToggleRow* updates_ = nullptr;
    QComboBox* placement_ = nullptr;
    SettingsRow* screenSharing_ = nullptr;
    QPushButton* focus_ = nullptr;
    ToggleRow* cloud_ = nullptr;
    SettingsRow* cloudFolder_ = nullptr;
    QPushButton* chooseCloudFolder_ = nullptr;
    std::function<QString(QWidget*, const QString&)> pickFolder_;
    QPointer<GeneralControls> hub_;
    SettingsRow* cloudPins_ = nullptr;
    QPushButton* joinPins_ = nullptr;
    std::function<std::optional<std::string>(QWidget*, const std::vector<std::pair<std::string, QString>>&)> pickUser_;
    void joinPins(const std::optional<std::string>& chosen);
};

} // namespace orvane
