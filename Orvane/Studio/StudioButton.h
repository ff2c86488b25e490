#pragma once
#include <QAbstractButton>

namespace orvane {

// The base of the studio's painted buttons (swatches, choices, anchor cells, aspect and look
// tiles): a plain button that shows whether its option is the chosen one. It never changes that by
// itself on a click; the owner sets it from the look, so the mark always tells what the look holds.
// Assistive technologies read the chosen one as selected.
class StudioButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit StudioButton(QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

private:
    bool selected_ = false;
};

} // namespace orvane
