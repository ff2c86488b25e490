#include "Orvane/Layers/PillLayer.h"

#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Strip/StripTheme.h"

#include <QFontDatabase>

#include <cmath>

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
    setText(text);
}

void PillLayer::setText(const QString& text) {
    if (label_->text() == text && bounds().width() > 0) return;
    layerkit::Transaction transaction;
    label_->setText(text);
    const double height = std::ceil(fontSize_ + 10);
    const double textWidth = layerkit::TextLayer::textWidth(text, semiboldSystemFont(), fontSize_);
    const double width = std::ceil(textWidth) + (fontSize_ <= 11 ? 20 : 22);
    setBounds(QRectF(0, 0, width, height));
    setCornerRadius(height / 2);
    label_->setFrame(QRectF(0, (height - 1.25 * fontSize_) / 2, width, 1.3 * fontSize_));
}

} // namespace orvane
