#pragma once
#include <QWidget>

#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace orvane {

class CaptureControls;
class SwitchToggle;

// The river's settings in the capture pane: whether expired captures drift down to the river, how
// long they stay there, what the river holds now, and the ways to its folder and its window. What
// it holds is measured each time the section is shown, the folder walked off the main thread.
class RiverSettingsSection : public QWidget {
    Q_OBJECT

  public:
    explicit RiverSettingsSection(CaptureControls& controller, QWidget* parent = nullptr);

    // The river's days by the picker's order: 3 months, 1 year, forever (0).
    static constexpr std::int64_t dayChoices[] = {90, 365, 0};

    SwitchToggle* riverToggle() const { return riverToggle_; }
    QComboBox* daysPicker() const { return daysPicker_; }
    QLabel* usageLabel() const { return usageLabel_; }
    QPushButton* openFolderButton() const { return openFolder_; }
    QPushButton* viewRiverButton() const { return viewRiver_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Usage {
        std::int64_t count = 0;
        std::int64_t bytes = 0;
    };

    QWidget* daysRow();
    QWidget* usageRow();
    void showDays();
    void measure();
    void showUsage();

    CaptureControls& controller_;
    SwitchToggle* riverToggle_ = nullptr;
    QComboBox* daysPicker_ = nullptr;
    QLabel* usageLabel_ = nullptr;
    QPushButton* openFolder_ = nullptr;
    QPushButton* viewRiver_ = nullptr;
    std::optional<Usage> usage_;
    // Which measuring is the latest: an earlier walk that ends later is not shown.
    int measuring_ = 0;
};

} // namespace orvane
