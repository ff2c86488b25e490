#include "Orvane/Settings/Panes/ToolsPane.h"

#include "Orvane/Ask/AskSettingsSection.h"
#include "Orvane/Brand/BrandKitSection.h"
#include "Orvane/Context/ContextSettingsSection.h"
#include "Orvane/Hub/AppController.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/ShieldFeature/ShieldSettingsSection.h"
#include "Orvane/Translate/TranslateSettingsSection.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvane {

namespace {

// The place of a tool this build does not have yet: its title, and that it is not available.
QWidget* absentTool(const QString& title) {
    auto* note = SettingsStyle::label(ToolsPane::tr("Not available in this build"), SettingsStyle::font(13),
                                      SettingsStyle::secondaryText(), nullptr);
    note->setContentsMargins(12, 10, 12, 10);
    return new SettingsSection(title, {note});
}

} // namespace

ToolsPane::ToolsPane(AppController& controller, QWidget* parent) : QWidget(parent) {
    sections_ = {
        new AskSettingsSection(controller, this),
        new ShieldSettingsSection(controller, this),
        new TranslateSettingsSection(controller.settings(), TranslateFeature::installedLanguages(), this),
        new ContextSettingsSection(controller, this),
        absentTool(tr("Watched regions")),
        new BrandKitSection(controller, this),
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    for (QWidget* section : sections_) column->addWidget(section);
}

} // namespace orvane
