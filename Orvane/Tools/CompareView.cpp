/*
 * Shows two images against each other and keeps the mode, split and opacity in step between the
 * picker, the canvas and the sliders. A click, a slider move or a drag on the canvas goes through
 * the same setters a caller uses; they store the value, pass it to the canvas and bring the
 * control into line. The first switch to the difference mode starts a background computation,
 * whose result returns to the main thread, fills the canvas and the count label, and is kept.
 */
#include "Orvane/Tools/CompareView.h"

#include "Orvane/Tools/CompareCanvas.h"
#include "Orvane/Tools/DetachedWork.h"
#include "Orvane/Tools/SegmentedPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace orvane {
namespace {

// The sliders run over whole steps; these many make the 0…1 values look continuous.
constexpr int sliderSteps = 1000;

// An index into this array is also the picker's segment and the page in the controls stack, so the
// order here has to match the order in which makeControls adds its pages: divider, opacity, count.
constexpr CompareMode modes[] = {CompareMode::slider, CompareMode::onion, CompareMode::difference};

QSlider* fractionSlider(double value, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, sliderSteps);
    // Rounds to the nearest step instead of cutting off: 0.3337 becomes 333.7 and then 334.
    slider->setValue(int(std::lround(value * sliderSteps)));
    return slider;
}

// The row starts without a parent and takes the control over from its old one; adding the row to
// the stack then gives it an owner.
QWidget* labelled(const QString& label, QWidget* control) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, row));
    layout->addWidget(control, 1);
    return row;
}

} // namespace

CompareView::CompareView(QImage before, QImage after, QWidget* parent, DifferenceWork work)
    : QWidget(parent), before_(std::move(before)), after_(std::move(after)), work_(std::move(work)) {
    setMinimumSize(700, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(makeModePicker(), 0, Qt::AlignHCenter);
    // The canvas has to exist before a control can send a change, since the setters use it
    // unchecked.
    canvas_ = new CompareCanvas(before_, after_, this);
    layout->addWidget(canvas_, 1);
    layout->addWidget(makeControls(), 0, Qt::AlignHCenter);
    connect(canvas_, &CompareCanvas::splitDragged, this, &CompareView::setSplit);
}

CompareView::~CompareView() = default;

QWidget* CompareView::makeModePicker() {
    QStringList titles;
    for (const CompareMode mode : modes) titles << compareModeTitle(mode);
    picker_ = new SegmentedPicker(titles, 320, this);
    connect(picker_, &SegmentedPicker::picked, this, [this](int index) { setMode(modes[index]); });
    return picker_;
}

QWidget* CompareView::makeControls() {
    controls_ = new QStackedWidget(this);
    controls_->setFixedWidth(360);
    // The starting value is set before the signals are connected below, so building the sliders
    // does not run the setters.
    divider_ = fractionSlider(split_, controls_);
    divider_->setObjectName("Divider");
    afterOpacity_ = fractionSlider(opacity_, controls_);
    afterOpacity_->setObjectName("After");
    controls_->addWidget(labelled(tr("Divider", "Compare control"), divider_));
    controls_->addWidget(labelled(tr("After", "Compare control: opacity of the second image"), afterOpacity_));
    count_ = new QLabel(controls_);
    count_->setAlignment(Qt::AlignCenter);
    // The secondary text style: the palette's placeholder colour.
    QPalette secondary = count_->palette();
    secondary.setColor(QPalette::WindowText, secondary.color(QPalette::PlaceholderText));
    count_->setPalette(secondary);
    controls_->addWidget(count_);
    connect(divider_, &QSlider::valueChanged, this, [this](int value) { setSplit(double(value) / sliderSteps); });
    connect(afterOpacity_, &QSlider::valueChanged, this, [this](int value) { setOpacity(double(value) / sliderSteps); });
    return controls_;
}

void CompareView::setMode(CompareMode mode) {
    const int index = int(std::ranges::find(modes, mode) - std::begin(modes));
    // Done before the early return, so the picker shows the right segment even when the mode stays
    // the same. Checking a segment from code does not emit picked, so this cannot loop.
    picker_->setCurrent(index);
    if (mode_ == mode) return;
    mode_ = mode;
    canvas_->setMode(mode);
    controls_->setCurrentIndex(index);
    if (mode == CompareMode::difference) computeDifferenceOnce();
}

void CompareView::setSplit(double split) {
    split_ = std::clamp(split, 0.0, 1.0);
    canvas_->setSplit(split_);
    // Without the blocker the slider would report its rounded step back to this setter: a split of
    // 0.3337 would set step 334 and return as 0.334, losing the exact value.
    const QSignalBlocker quiet(divider_);
    divider_->setValue(int(std::lround(split_ * sliderSteps)));
}

void CompareView::setOpacity(double opacity) {
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    canvas_->setOpacity(opacity_);
    const QSignalBlocker quiet(afterOpacity_);
    afterOpacity_->setValue(int(std::lround(opacity_ * sliderSteps)));
}

QString CompareView::countText() const { return count_->text(); }

// A failed computation leaves difference_ empty and computing_ false, so leaving the mode and
// entering it again makes another attempt.
void CompareView::computeDifferenceOnce() {
    // Kept for the window's life: coming back to this mode shows the same result, and a
    // computation under way is not started twice.
    if (difference_ || computing_) return;
    computing_ = true;
    // The job gets its own copies of the function and the images and does not touch the view from
    // the pool thread.
    runDetached<std::optional<ImageDifference>>(
        this, [work = work_, before = before_, after = after_] { return work(before, after); },
        [this](std::optional<ImageDifference> result) {
            computing_ = false;
            difference_ = std::move(result);
            if (difference_) {
                canvas_->setDifference(difference_->image);
                // The plural form takes an int, so the shown count stops at 2,147,483,647;
                // difference_ keeps the full number.
                const auto count = int(std::min<std::int64_t>(difference_->changedPixels, INT32_MAX));
                count_->setText(tr("%Ln pixels differ", "Compare: changed pixel count", count));
            }
            // Sent after a failure too, once the members and the label are up to date.
            emit differenceFinished();
        });
}

} // namespace orvane
