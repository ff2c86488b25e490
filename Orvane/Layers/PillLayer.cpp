/*
 * Sets up a pill and fits it to its text: the text's measured width and the font size go through
 * PillGeometry, whose answer gives the pill's bounds, its corner radius and the label's frame
 * inside it.
 */
#include "Orvane/Layers/PillLayer.h"

#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Strip/StripTheme.h"
#include "OrvaneCore/Layers/PillGeometry.h"

#include <QFontDatabase>

namespace orvane {

namespace {

QFont semiboldSystemFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

PillLayer::PillLayer() : label_(layerkit::TextLayer::make()) {}

void PillLayer::configure(const QString& text, double fontSize, double scale) {
    fontSize_ = fontSize;
    setContentsScale(scale);
    setBackgroundColor(StripTheme::pillBackground());
    label_->setContentsScale(scale);
    label_->setFont(semiboldSystemFont());
    label_->setFontSize(fontSize);
    label_->setForegroundColor(StripTheme::pillText());
    label_->setAlignment(layerkit::TextLayer::Alignment::center);
    addSublayer(label_);
    // Last, because the width is measured with the font size stored above.
    setText(text);
}

void PillLayer::setText(const QString& text) {
    // The width check lets the first call through even when the label already holds an equal text,
    // so the pill still gets its size.
    if (label_->text() == text && bounds().width() > 0) return;
    layerkit::Transaction transaction;
    label_->setText(text);
    const auto pill =
        PillGeometry::forText(layerkit::TextLayer::textWidth(text, semiboldSystemFont(), fontSize_), fontSize_);
    setBounds(QRectF(0, 0, pill.width, pill.height));
    setCornerRadius(pill.cornerRadius);
    const Rect& label = pill.labelFrame;
    label_->setFrame(QRectF(label.x, label.y, label.width, label.height));
}

} // namespace orvane
