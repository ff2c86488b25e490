#include "Orvane/Settings/Panes/ToolsPane.h"

#include "Orvane/Ask/AskSettingsSection.h"
#include "Orvane/Brand/BrandKitSection.h"
#include "Orvane/Context/ContextSettingsSection.h"
#include "Orvane/Hub/AppController.h"
#include "Orvane/Hub/ToolSectionContexts.h"
#include "Orvane/ShieldFeature/ShieldSettingsSection.h"
#include "Orvane/Translate/TranslateSettingsSection.h"
#include "Orvane/Watch/WatchSettingsSection.h"

#include <QVBoxLayout>

namespace orvane {

ToolsPane::ToolsPane(AppController& controller, QWidget* parent) : QWidget(parent) {
    sections_ = {
        new BrandKitSection(controller.brandKit(), this),
        new AskSettingsSection(askSectionContext(controller), this),
        new ShieldSettingsSection(shieldSectionContext(controller), this),
        new TranslateSettingsSection(controller.settings(), TranslateFeature::installedLanguages(), this),
        new ContextSettingsSection(contextSectionContext(controller), this),
        new WatchSettingsSection(controller.settings(), this),
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    for (QWidget* section : sections_) column->addWidget(section);
}

} // namespace orvane
