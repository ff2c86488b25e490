#include "Orvane/Settings/Panes/StripPane.h"

#include "Orvane/Settings/Panes/StripPreview.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"

#include <QVBoxLayout>

namespace orvane {

StripPane::StripPane(QWidget* parent) : QWidget(parent), preview_(new StripPreview(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(preview_);
    column->addWidget(new UnavailablePane(this));
}

} // namespace orvane
