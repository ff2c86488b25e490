#pragma once
// What the privacy report is made of, read from the running hub (ViewContexts.cpp).
#include "Orvane/Privacy/PrivacyReport.h"

namespace orvane {

class AppController;

PrivacyReport::Sources privacyReportSources(AppController& hub);

} // namespace orvane
