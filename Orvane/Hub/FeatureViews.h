#pragma once
// The windows, panes and sections of features outside the hub, each handed only what it shows or
// changes, made here of the running hub.
#include "Orvane/Ask/AskSettingsSection.h"
#include "Orvane/Context/ContextSettingsSection.h"
#include "Orvane/Privacy/PrivacyReport.h"
#include "Orvane/Roadmap/RoadmapPane.h"
#include "Orvane/Rules/RulesPane.h"
#include "Orvane/ShieldFeature/ShieldSettingsSection.h"

namespace orvane {

class AppController;

AskSettingsSection::Context askSectionContext(AppController& hub);
ContextSettingsSection::Context contextSectionContext(AppController& hub);
ShieldSettingsSection::Context shieldSectionContext(AppController& hub);
PrivacyReport::Sources privacyReportSources(AppController& hub);
RulesList::Context rulesListContext(AppController& hub);
RulesPane::Context rulesPaneContext(AppController& hub);
RoadmapPane::Context roadmapPaneContext(AppController& hub);

} // namespace orvane
