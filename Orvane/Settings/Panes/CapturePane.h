#pragma once
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace orvane {

class CaptureControls;
class CaptureToolsSection;
class SwitchToggle;

// Where new screenshots are kept, whether each is also copied, whether recordings hang, how long
// put-out images wait in the basket, and giving the desktop's screenshot settings back. Each
// control reads and writes a setting or asks the hub to act; the folder path and the basket's
// count are read each time the pane is drawn.
class CapturePane : public QWidget {
    Q_OBJECT

public:
    // Asks whether to give the screenshot settings back; true for "Restore".
    using ConfirmRestore = std::function<bool()>;

    explicit CapturePane(CaptureControls& controller, ConfirmRestore confirmRestore = {}, QWidget* parent = nullptr);

    QWidget* banner() const { return banner_; }
    QLabel* folderPath() const { return folderPath_; }
    QPushButton* useOwnFolder() const { return useOwnFolder_; }
    QComboBox* basketPicker() const { return basketPicker_; }
    QLabel* basketCount() const { return basketCount_; }
    QPushButton* restoreButton() const { return restore_; }
    CaptureToolsSection* captureTools() const { return tools_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeBanner();
    QWidget* keepRows();
    QWidget* basketRows();
    QWidget* restoreRows();
    // Everything that follows the settings and the hub's state.
    void refresh();

    CaptureControls& controller_;
    ConfirmRestore confirmRestore_;
    QWidget* banner_ = nullptr;
    QLabel* folderPath_ = nullptr;
    QPushButton* useOwnFolder_ = nullptr;
    QComboBox* basketPicker_ = nullptr;
    QLabel* basketCount_ = nullptr;
    QPushButton* restore_ = nullptr;
    CaptureToolsSection* tools_ = nullptr;
};

} // namespace orvane
