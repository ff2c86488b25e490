#pragma once
#include "Orvane/Settings/Window/SettingsView.h"

#include <string>
#include <vector>

class QWidget;

namespace orvane {

class AppController;
class CaptureControls;
class ClipboardControls;
class GeneralControls;
class PrivacyControls;
class SettingsHub;
class StripControls;

// The faces of the hub that the settings panes are handed (Orvane/Settings/SettingsHub.h), made
// from the hub on first use and living as long as it.
struct SettingsFaces {
    SettingsHub& hub;
    GeneralControls& general;
    CaptureControls& captures;
    StripControls& strip;
    ClipboardControls& clipboard;
    PrivacyControls& privacy;
};
SettingsFaces settingsFaces(AppController& controller);

// The panes of the settings window as the hub has them, each pane given only its face.
SettingsView::PaneMaker settingsPaneMaker(AppController& controller);
// The tools' own sections, in the Tools pane's order.
std::vector<QWidget*> toolsSections(AppController& controller);

// What a problem report says of the settings; nothing without a hub.
std::vector<std::string> problemReportSettings(const AppController* controller);

} // namespace orvane
