#include "Orvane/Settings/Panes/StripPane.h"

#include "Orvane/Settings/Panes/StripPreview.h"
#include "Orvane/Settings/Panes/StripsSection.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"

#include <QVBoxLayout>

namespace orvane {

StripPane::StripPane(AppController* controller, QWidget* parent) : QWidget(parent), preview_(new StripPreview(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(preview_);
    if (controller) {
        strips_ = new StripsSection(*controller, this);
        column->addWidget(strips_);
    }
    column->addWidget(new UnavailablePane(this));
}

} // namespace orvane
