#pragma once
#include <QWidget>

#include <vector>

namespace orvane {

class SettingsHub;
class ShortcutRecorder;
class SwitchToggle;

// The six global shortcuts, each recorded, changed or removed in its own row, "Paste for me", and
// a reference of the keys and gestures that work on the strip itself.
class ShortcutsPane : public QWidget {
    Q_OBJECT

public:
    explicit ShortcutsPane(SettingsHub& controller, QWidget* parent = nullptr);

    // In the order of the rows: show or hide, clipboard, search, quick paste, veil, wipe.
    const std::vector<ShortcutRecorder*>& recorders() const { return recorders_; }
    SwitchToggle* pasteForMe() const { return pasteForMe_; }

private:
    QWidget* shortcutRows(SettingsHub& controller);
    QWidget* gestureRows();

    std::vector<ShortcutRecorder*> recorders_;
    SwitchToggle* pasteForMe_ = nullptr;
};

} // namespace orvane
