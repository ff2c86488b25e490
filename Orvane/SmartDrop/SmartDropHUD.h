#pragma once
#include <QPoint>
#include <QPointer>

#include <string>

class QLabel;
class QWidget;

namespace orvane {

// The label beside the pointer during a smart drag: a small dark pill, never focused, that the
// pointer passes through. Main thread only.
class SmartDropHUD {
public:
    SmartDropHUD();
    ~SmartDropHUD();
    SmartDropHUD(const SmartDropHUD&) = delete;
    SmartDropHUD& operator=(const SmartDropHUD&) = delete;

    // Below and to the right of the point; the text is laid out again only when it changed.
    void show(const std::string& text, QPoint point);
    void hide();
    const std::string& text() const { return text_; }
    QWidget* panel() const { return panel_; }

private:
    QPointer<QWidget> panel_;
    QLabel* label_ = nullptr;
    std::string text_;
};

} // namespace orvane
