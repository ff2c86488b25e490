#pragma once
#include "Orvane/Strip/StripChoice.h"

#include <QWidget>

namespace orvane {

class StripPicker;

// One tab of the strip picker: the shared mark, the strip's name (cut at 140 points) and its
// image count on a rounded plate, lit for the current strip and outlined while a lantern drag
// hovers over it. It takes clicks, right clicks and drops of files. Main thread only.
class StripTab final : public QWidget {
    Q_OBJECT

public:
    StripTab(StripPicker& picker, StripChoice choice);

    const StripChoice& choice() const { return choice_; }
    void setChoice(const StripChoice& choice);
    // Drawn as a drop target: targeted and not the current strip.
    bool showsDropTarget() const;
    QString elidedName() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QFont nameFont() const;
    QFont countFont() const;

    StripPicker& picker_;
    StripChoice choice_;
};

} // namespace orvane
