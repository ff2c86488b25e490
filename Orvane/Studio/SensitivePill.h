#pragma once
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace orvane {

class EditorDocument;

// A capsule over the editor's canvas that tells the person the image shows sensitive items (e-mail
// addresses, card numbers, tokens, faces, …), covers them all with pixelate marks in one step, says
// what it did and goes away 3 seconds later. It only reads and clears the document's finding; the
// search ran when the window opened. Absent while there is no finding. Main thread only.
class SensitivePill final : public QWidget {
    Q_OBJECT
public:
    static constexpr int clearDelayMs = 3000;

    explicit SensitivePill(EditorDocument& document, QWidget* parent = nullptr);

    QLabel* textLabel() const { return text_; }
    QPushButton* hideButton() const { return hide_; }
    QToolButton* dismissButton() const { return dismiss_; }
    // Runs while a hidden finding waits to be cleared.
    QTimer* clearTimer() const { return clear_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void clearHidden();

    EditorDocument& document_;
    QLabel* symbol_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* hide_ = nullptr;
    QToolButton* dismiss_ = nullptr;
    QTimer* clear_ = nullptr;
    // The count the clear was started for: a new count starts it over.
    std::optional<std::optional<int>> timedFor_;
};

} // namespace orvane
