/*
 * Maps a number in a range onto a slider with whole steps and back, going through a pair of
 * functions and keeping no value of its own. A move of the knob writes to the binding and reads it
 * again for the text. refresh() goes the other way and sets the knob without writing.
 */
#include "Orvane/Studio/StudioSlider.h"

#include "Orvane/Studio/StudioStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane {

StudioSlider::StudioSlider(const QString& title, NumberBinding value, double minimum, double maximum,
                           std::function<QString(double)> label, QWidget* parent)
    : QWidget(parent), binding_(std::move(value)), minimum_(minimum), maximum_(maximum), label_(std::move(label)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    title_ = new QLabel(title);
    title_->setFont(StudioStyle::font(12));
    row->addWidget(title_);
    row->addStretch(1);
    value_ = new QLabel;
    value_->setFont(StudioStyle::font(11));
    QPalette p = value_->palette();
    p.setColor(QPalette::WindowText, StudioStyle::secondary(*this));
    value_->setPalette(p);
    row->addWidget(value_);
    column->addLayout(row);
    slider_ = new QSlider(Qt::Horizontal);
    slider_->setRange(0, steps);
    // With tracking off, valueChanged would come only when the knob is let go, and the look would
    // not follow the drag.
    slider_->setTracking(true);
    slider_->setAccessibleName(title);
    column->addWidget(slider_);
    connect(slider_, &QSlider::valueChanged, this, [this](int at) {
        binding_.set(valueAt(at));
        // The look may clamp what was written; the text shows what it holds.
        value_->setText(label_(binding_.get()));
    });
    // Shows the starting value; although the handler is already connected, refresh() keeps it from
    // running.
    refresh();
}

void StudioSlider::refresh() {
    const double value = binding_.get();
    value_->setText(label_(value));
    // Moving the knob here must not write back. In a range of 0 to 3 a value of 1 lands on step
    // 333, which reads as 0.999, so merely showing the value would alter it.
    const QSignalBlocker quiet(slider_);
    slider_->setValue(position(value));
}

int StudioSlider::position(double value) const {
    // An empty or reversed range has no position to compute, and dividing by its width could mean
    // dividing by zero.
    if (maximum_ <= minimum_) return 0;
    // Values outside the range rest at the nearer end. In a range of 0 to 40, the value 10 is a
    // quarter of the way and gives step 250.
    return int(std::lround(std::clamp((value - minimum_) / (maximum_ - minimum_), 0.0, 1.0) * steps));
}

double StudioSlider::valueAt(int position) const {
    // The inverse of position(), up to the size of a step: step 250 of 0 to 40 gives 10, and
    // neighbouring steps are 0.04 apart.
    return minimum_ + (maximum_ - minimum_) * double(position) / steps;
}

} // namespace orvane
