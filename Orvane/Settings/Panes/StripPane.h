#pragma once
#include <QWidget>

class QAbstractButton;
class QComboBox;

namespace orvane {

class StripControls;
class ShortcutRecorder;
class StripActionsSection;
class StripPreview;
class StripsSection;
class ToggleRow;

// The Strip page of the settings window: the strip's picture, its actions, when it drops and how
// it is summoned, how its lanterns look and what a new capture does, and the user's strips. Every
// control stores its setting first and then has the hub apply it at once. Without a hub it shows
// the picture and says the rest is not available.
class StripPane : public QWidget {
    Q_OBJECT

public:
    explicit StripPane(StripControls* controller = nullptr, QWidget* parent = nullptr);

    StripPreview* preview() const { return preview_; }
    StripActionsSection* actions() const { return actions_; }
    StripsSection* strips() const { return strips_; }
    ShortcutRecorder* toggleRecorder() const { return toggleRecorder_; }
    // The notch row while a screen has a camera housing; none otherwise.
    ToggleRow* notchRow() const { return notchRow_; }
    // The lantern size's segments, small to large.
    const std::vector<QAbstractButton*>& sizeSegments() const { return sizeSegments_; }
    QComboBox* capacityPicker() const { return capacityPicker_; }
    QComboBox* animationPicker() const { return animationPicker_; }

private:
    QWidget* showingSection(StripControls& controller);
    QWidget* appearanceSection(StripControls& controller);
    QWidget* sizePicker(StripControls& controller);
    // The pickers and segments show the stored values.
    void showChoices(StripControls& controller);

    StripPreview* preview_;
    StripActionsSection* actions_ = nullptr;
    StripsSection* strips_ = nullptr;
    ShortcutRecorder* toggleRecorder_ = nullptr;
    ToggleRow* notchRow_ = nullptr;
    std::vector<QAbstractButton*> sizeSegments_;
    QComboBox* capacityPicker_ = nullptr;
    QComboBox* animationPicker_ = nullptr;
};

} // namespace orvane
