#pragma once
#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace orvane {

class SettingsHub;
class LanguageModelSection;
class MacExtrasSection;
class SensitiveChip;
class ToggleRow;

// The top of the Tools page: text recognition, the kinds of sensitive content "Hide & Copy"
// offers to hide and how, the on-device extras, the language model they use, the look of Shift-drag and "Beautify & Copy", and
// the user's shortcut run for every new capture. Each control stores its setting first; the hub
// follows the settings it applies.
class IntelligenceSettings : public QWidget {
    Q_OBJECT

public:
    explicit IntelligenceSettings(SettingsHub& controller, QWidget* parent = nullptr);

    // Switching a kind on puts it last; off removes every copy of it. Other names, known or not,
    // keep their order.
    static std::vector<std::string> withKind(std::vector<std::string> kinds, const std::string& kind, bool on);

    // The five children, top to bottom.
    const std::vector<QWidget*>& sections() const { return sections_; }
    ToggleRow* recognitionRow() const { return recognition_; }
    ToggleRow* joinLinesRow() const { return joinLines_; }
    const std::vector<SensitiveChip*>& chips() const { return chips_; }
    QComboBox* redactionPicker() const { return redaction_; }
    MacExtrasSection* extras() const { return extras_; }
    LanguageModelSection* languageModel() const { return languageModel_; }
    QComboBox* presetPicker() const { return preset_; }
    QLineEdit* shortcutField() const { return shortcut_; }

private:
    QWidget* textSection();
    QWidget* sensitiveSection();
    QWidget* automationSection();
    void showStoredChoices();

    SettingsHub& controller_;
    std::vector<QWidget*> sections_;
    ToggleRow* recognition_ = nullptr;
    ToggleRow* joinLines_ = nullptr;
    std::vector<SensitiveChip*> chips_;
    QComboBox* redaction_ = nullptr;
    MacExtrasSection* extras_ = nullptr;
    LanguageModelSection* languageModel_ = nullptr;
    QComboBox* preset_ = nullptr;
    QLineEdit* shortcut_ = nullptr;
};

} // namespace orvane
