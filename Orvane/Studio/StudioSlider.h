#pragma once
#include <QWidget>

#include <functional>

class QLabel;
class QSlider;

namespace orvane {

// One number of the look as a control reads and writes it.
struct NumberBinding {
    std::function<double()> get;
    std::function<void(double)> set;
};

// A titled slider over a range of numbers with its value written beside the title. The slider
// moves continuously: its thousand steps span the range, and every step of a drag is written
// through the binding at once. It shows the binding's value, whatever wrote it, from the start.
class StudioSlider final : public QWidget {
    Q_OBJECT
public:
    static constexpr int steps = 1000;

    StudioSlider(const QString& title, NumberBinding value, double minimum, double maximum,
                 std::function<QString(double)> label, QWidget* parent = nullptr);

    // Reads the binding again: the knob and the value text follow it.
    void refresh();

    QSlider* slider() const { return slider_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* valueLabel() const { return value_; }

private:
    int position(double value) const;
    double valueAt(int position) const;

    NumberBinding binding_;
    double minimum_, maximum_;
    std::function<QString(double)> label_;
    QLabel* title_ = nullptr;
    QLabel* value_ = nullptr;
    QSlider* slider_ = nullptr;
};

} // namespace orvane
