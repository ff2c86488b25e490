#include "Orvane/Tools/SegmentedPicker.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace orvane {

SegmentedPicker::SegmentedPicker(const QStringList& titles, int width, QWidget* parent) : QWidget(parent) {
    setFixedWidth(width);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* group = new QButtonGroup(this);
    for (int index = 0; index < titles.size(); ++index) {
        auto* button = new QPushButton(titles[index], this);
        button->setCheckable(true);
        group->addButton(button);
        row->addWidget(button);
        segments_.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, index] { emit picked(index); });
    }
    setCurrent(0);
}

void SegmentedPicker::setCurrent(int index) {
    if (index >= 0 && std::size_t(index) < segments_.size()) segments_[std::size_t(index)]->setChecked(true);
}

} // namespace orvane
