#include "Orvane/Rules/RulesPane.h"

#include "Orvane/Hub/AppController.h"
#include "Orvane/Rules/RulesFeature.h"
#include "Orvane/Rules/RulesList.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"

#include <QVBoxLayout>

namespace orvane {

RulesPane::RulesPane(AppController& controller, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    RulesFeature* feature = controller.rulesFeature();
    // The rules' slot holds the feature for the whole run; a test hub may hold something else there.
    if (!feature) {
        column->addWidget(new UnavailablePane(this));
        return;
    }
    list_ = new RulesList(controller, controller.settings(), *feature, RulesList::desktopServices(this), this);
    column->addWidget(list_);
}

} // namespace orvane
