/*
 * Fills the settings pane with a RulesList over the given settings, rules feature and strips, or
 * with an UnavailablePane when there is no feature, in which case list() stays null.
 */
#include "Orvane/Rules/RulesPane.h"

#include "Orvane/Rules/RulesFeature.h"
#include "Orvane/Rules/RulesList.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"

#include <QVBoxLayout>

namespace orvane {

RulesPane::RulesPane(Context context, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (!context.feature) {
        column->addWidget(new UnavailablePane(this));
        return;
    }
    list_ = new RulesList(std::move(context.strips), *context.settings, *context.feature, RulesList::desktopServices(this),
                          this);
    column->addWidget(list_);
}

} // namespace orvane
