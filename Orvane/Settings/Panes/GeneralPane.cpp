#include "Orvane/Settings/Panes/GeneralPane.h"

#include "Orvane/App/AppDelegate.h"
#include "Orvane/App/Relaunch.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"
#include "Orvane/Settings/Rows/LanguageRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"

#include <QSettings>
#include <QVBoxLayout>

namespace orvane {

GeneralPane::GeneralPane(QWidget* parent)
    : QWidget(parent),
      defaults_(std::make_unique<QSettings>(QString::fromStdString(AppDelegate::defaultSettingsFile().string()),
                                            QSettings::IniFormat)) {
    language_ = new LanguageRow(*defaults_, [](AppLanguage language) { return AppLanguages::isPending(language); },
                                &relaunchApp);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(new SettingsSection(std::nullopt, {language_}, this));
    column->addWidget(new UnavailablePane(this));
}

GeneralPane::~GeneralPane() = default;

} // namespace orvane
