#pragma once
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orvane {

class ClipboardControls;
class ClipboardActionsSection;
class SwitchToggle;

// Everything Orvane takes from the clipboard: copied images on the strip, the history of copied
// text and links, where that history is kept and how much of it, a 15-minute pause, clearing it,
// and the applications whose copies are never recorded. Every change is stored and then applied
// by the hub.
class ClipboardPane : public QWidget {
    Q_OBJECT

public:
    // The application chooser answers the id of the application picked, or none.
    using ChooseApplication = std::function<std::optional<std::string>()>;

    explicit ClipboardPane(ClipboardControls& controller, ChooseApplication chooseApplication = {},
                           QWidget* parent = nullptr);

    QComboBox* storagePicker() const { return storagePicker_; }
    QComboBox* limitPicker() const { return limitPicker_; }
    QPushButton* pauseButton() const { return pauseButton_; }
    QPushButton* addAppButton() const { return addApp_; }
    ClipboardActionsSection* actions() const { return actions_; }
    // The rows of the applications never recorded, in the stored order.
    QWidget* excludedSection() const { return excluded_; }

private:
    QWidget* copiedRows();
    QWidget* historyRows();
    void showChoices();
    void rebuildExcluded();
    // The history and links switches: what the strip offers follows them.
    void applyTextLine();

    ClipboardControls& controller_;
    ChooseApplication chooseApplication_;
    QVBoxLayout* column_ = nullptr;
    ClipboardActionsSection* actions_ = nullptr;
    QComboBox* storagePicker_ = nullptr;
    QComboBox* limitPicker_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    QPushButton* addApp_ = nullptr;
    QWidget* excluded_ = nullptr;
};

} // namespace orvane
