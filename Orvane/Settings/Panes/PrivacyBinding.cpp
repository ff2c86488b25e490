/*
 * Ties a switch to one yes-or-no field of the privacy choices, picked by a pointer to member.
 */
#include "Orvane/Settings/Panes/PrivacyBinding.h"

#include "Orvane/Settings/SettingsHub.h"
#include "OrvaneCore/Privacy/PrivacyChoices.h"

namespace orvane {

Binding<bool> privacyBinding(PrivacyControls& controller, bool PrivacyChoices::*choice) {
    PrivacyControls* hub = &controller;
    return {[hub, choice] { return hub->privacyChoices().*choice; },
            [hub, choice](const bool& on) {
                // Read afresh at each change, so the other choices go back as they now stand.
                PrivacyChoices next = hub->privacyChoices();
                next.*choice = on;
                hub->changePrivacy(next);
            }};
}

} // namespace orvane
