#pragma once
#include "Orvane/Settings/Rows/Binding.h"
#include "OrvaneCore/Input/KeyCombo.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QPushButton;
class QToolButton;

namespace orvane {

// Records one global shortcut: the shortcut as the desktop writes it (or "—"), "Change…" to type a
// new one and a button that removes it. While recording, every key press of the application comes
// here first and goes no further, so the keys typed neither fire the old shortcut (its hot key is
// let go for the time) nor any of the window's own keys. Every way out of a recording ends in
// `onFinish`, which registers the hot keys again.
class ShortcutRecorder : public QWidget {
    Q_OBJECT

public:
    using ReleaseHotKey = std::function<void(std::uint32_t)>;

    ShortcutRecorder(Binding<std::optional<KeyCombo>> combo, std::uint32_t hotKeyID, std::function<void()> onFinish,
                     ReleaseHotKey releaseHotKey, QWidget* parent = nullptr);
    ~ShortcutRecorder() override;

    bool isRecording() const { return recording_; }
    void startRecording();
    // Stopping twice finishes once.
    void stopRecording();
    // Shows the bound shortcut afresh.
    void refresh();

    QLabel* label() const { return label_; }
    QPushButton* changeButton() const { return change_; }
    QToolButton* removeButton() const { return remove_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void handleKeyPress(const QKeyEvent& event);
    void remove();

    Binding<std::optional<KeyCombo>> combo_;
    std::uint32_t hotKeyID_;
    std::function<void()> onFinish_;
    ReleaseHotKey releaseHotKey_;
    bool recording_ = false;
    bool monitoring_ = false;
    QLabel* label_;
    QPushButton* change_;
    QToolButton* remove_;
};

} // namespace orvane
