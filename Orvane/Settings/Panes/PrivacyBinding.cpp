#include "Orvane/Settings/Panes/PrivacyBinding.h"

#include "Orvane/Hub/AppController.h"

namespace orvane {

Binding<bool> privacyBinding(AppController& controller, bool PrivacyChoices::*choice) {
    AppController* hub = &controller;
    return {[hub, choice] { return hub->privacyChoices().*choice; },
            [hub, choice](const bool& on) {
                PrivacyChoices next = hub->privacyChoices();
                next.*choice = on;
                hub->changePrivacy(next);
            }};
}

} // namespace orvane
