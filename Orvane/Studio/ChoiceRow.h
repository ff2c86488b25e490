#pragma once
#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;

namespace orvane {

class StudioButton;

// A row of equal buttons, one per choice, the chosen one filled with the accent colour. The row
// reports the index of a clicked choice; the owner sets the selection from the look. A selection
// outside the row marks nothing.
class ChoiceRow final : public QWidget {
    Q_OBJECT
public:
    ChoiceRow(const QStringList& titles, int selection, std::function<void(int)> action, QWidget* parent = nullptr);

    void setSelection(int index);
    int selection() const { return selection_; }
    StudioButton* choice(int index) const { return choices_.at(std::size_t(index)); }
    int count() const { return int(choices_.size()); }

private:
    std::vector<StudioButton*> choices_;
    int selection_ = -1;
};

} // namespace orvane
