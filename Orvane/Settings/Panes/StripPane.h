#pragma once
#include <QWidget>

namespace orvane {

class AppController;
class ShortcutRecorder;
class StripPreview;
class StripsSection;

// The Strip page of the settings window as this build has it: the strip preview at its top, the
// user's strips when the hub is there, then the note that the strip's other settings are not
// available yet.
class StripPane : public QWidget {
    Q_OBJECT

public:
    explicit StripPane(AppController* controller = nullptr, QWidget* parent = nullptr);

    StripPreview* preview() const { return preview_; }
    StripsSection* strips() const { return strips_; }
    ShortcutRecorder* toggleRecorder() const { return toggleRecorder_; }

private:
    QWidget* toggleShortcutRow(AppController& controller);

    StripPreview* preview_;
    StripsSection* strips_ = nullptr;
    ShortcutRecorder* toggleRecorder_ = nullptr;
};

} // namespace orvane
