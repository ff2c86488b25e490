#include "Orvane/Settings/Panes/StripPane.h"

#include "Orvane/Settings/Panes/UnavailablePane.h"

#include <QVBoxLayout>

namespace orvane {

StripPane::StripPane(QWidget* parent) : QWidget(parent), preview_(new QWidget(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    preview_->setObjectName("StripPreview");
    preview_->setFixedHeight(120);
    preview_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(preview_);
    column->addWidget(new UnavailablePane(this));
}

} // namespace orvane
