/*
 * Lays out checkable buttons in a row, lets one be checked at a time and reports clicks by index.
 * The fixed width is divided by measured title widths, again after each font or language change.
 */
#include "Orvane/Tools/SegmentedPicker.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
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
        // The group is exclusive by default, so checking one button unchecks the one before.
        group->addButton(button);
        row->addWidget(button);
        segments_.push_back(button);
        // Uses clicked and not toggled, because setChecked in setCurrent emits toggled but not
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, index] { emit picked(index); });
    }
    setCurrent(0);
    shareWidth();
}

void SegmentedPicker::shareWidth() {
    auto* row = static_cast<QHBoxLayout*>(layout());
    // With more titles than the width holds at the picker's font, the segments take a smaller one,
    // never below a readable size.
    QFont font = this->font();
    const auto needed = [&](const QFont& f) {
        int all = 0;
        for (QAbstractButton* segment : segments_)
            all += QFontMetrics(f).horizontalAdvance(segment->text()) + 2 * titlePadding;
        return all;
    };
    constexpr double smallestPoints = 7.5;
    constexpr int smallestPixels = 10;
    while (needed(font) > width()) {
        // A font sized in points reports a pixel size of -1, so one branch steps pixels and the
        // other points. From 9 points it tries 8.5, 8 and 7.5, then stops even if the titles still
        // do not fit.
        if (font.pixelSize() > smallestPixels) font.setPixelSize(font.pixelSize() - 1);
        else if (font.pixelSize() <= 0 && font.pointSizeF() - 0.5 >= smallestPoints) font.setPointSizeF(font.pointSizeF() - 0.5);
        else break;
    }
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        QAbstractButton* segment = segments_[i];
        segment->setFont(font);
        const int title = QFontMetrics(font).horizontalAdvance(segment->text()) + 2 * titlePadding;
        segment->setMinimumWidth(0);
        // With the size hint ignored and no minimum width, the stretch factors alone divide the
        // row: measures of 100 and 40 in a width of 280 give 200 and 80.
        segment->setSizePolicy(QSizePolicy::Ignored, segment->sizePolicy().verticalPolicy());
        row->setStretch(int(i), title);
    }
}

void SegmentedPicker::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange) shareWidth();
}

void SegmentedPicker::setCurrent(int index) {
    // An index out of range leaves the choice as it is, which also covers a picker without titles.
    if (index >= 0 && std::size_t(index) < segments_.size()) segments_[std::size_t(index)]->setChecked(true);
}

} // namespace orvane
