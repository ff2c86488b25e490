#pragma once
// The settings window's panes of features, each handed what it shows or changes, made of the
// running hub (ViewContexts.cpp).
#include "Orvane/Roadmap/RoadmapPane.h"
#include "Orvane/Rules/RulesPane.h"

namespace orvane {

class AppController;

RuleStrips ruleStrips(AppController& hub);
RulesPane::Context rulesPaneContext(AppController& hub);
RoadmapPane::Context roadmapPaneContext(AppController& hub);

} // namespace orvane
