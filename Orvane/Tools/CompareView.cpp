#include "Orvane/Tools/CompareView.h"

#include "Orvane/Tools/CompareCanvas.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace orvane {
namespace {

// The sliders run over whole steps; these many make the 0…1 values look continuous.
constexpr int sliderSteps = 1000;

constexpr CompareMode modes[] = {CompareMode::slider, CompareMode::onion, CompareMode::difference};

QSlider* fractionSlider(double value, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, sliderSteps);
    slider->setValue(int(std::lround(value * sliderSteps)));
    return slider;
}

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
    canvas_ = new CompareCanvas(before_, after_, this);
    layout->addWidget(canvas_, 1);
    layout->addWidget(makeControls(), 0, Qt::AlignHCenter);
    connect(canvas_, &CompareCanvas::splitDragged, this, &CompareView::setSplit);
}

CompareView::~CompareView() = default;

QWidget* CompareView::makeModePicker() {
    auto* picker = new QWidget(this);
    picker->setFixedWidth(320);
    auto* row = new QHBoxLayout(picker);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* group = new QButtonGroup(picker);
    for (const CompareMode mode : modes) {
        auto* button = new QPushButton(compareModeTitle(mode), picker);
        button->setCheckable(true);
        button->setChecked(mode == mode_);
        group->addButton(button);
        row->addWidget(button);
        modeButtons_.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, mode] { setMode(mode); });
    }
    return picker;
}

QWidget* CompareView::makeControls() {
    controls_ = new QStackedWidget(this);
    controls_->setFixedWidth(360);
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
    const auto index = std::size_t(std::ranges::find(modes, mode) - std::begin(modes));
    modeButtons_[index]->setChecked(true);
    if (mode_ == mode) return;
    mode_ = mode;
    canvas_->setMode(mode);
    controls_->setCurrentIndex(int(index));
    if (mode == CompareMode::difference) computeDifferenceOnce();
}

void CompareView::setSplit(double split) {
    split_ = std::clamp(split, 0.0, 1.0);
    canvas_->setSplit(split_);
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

void CompareView::computeDifferenceOnce() {
    // Kept for the window's life: coming back to this mode shows the same result, and a
    // computation under way is not started twice.
    if (difference_ || computing_) return;
    computing_ = true;
    QPointer<CompareView> self(this);
    QThreadPool::globalInstance()->start([self, work = work_, before = before_, after = after_] {
        auto result = std::make_shared<std::optional<ImageDifference>>(work(before, after));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, result] {
                if (!self) return;
                self->computing_ = false;
                self->difference_ = std::move(*result);
                if (self->difference_) {
                    self->canvas_->setDifference(self->difference_->image);
                    self->count_->setText(
                        tr("%n pixels differ", "Compare: changed pixel count", int(std::min<std::int64_t>(self->difference_->changedPixels, INT32_MAX))));
                }
                emit self->differenceFinished();
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
