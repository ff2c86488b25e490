/*
 * Offers three switches for work done with captures, each bound to its stored setting. Only the
 * search switch also passes a call that has the hub apply the setting; the other two bindings are
 * given the setting alone. The rows are built once, in the constructor, and stacked in one
 * section.
 */
#include "Orvane/Settings/Panes/MacExtrasSection.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"

#include <QPointer>
#include <QVBoxLayout>

namespace orvane {

MacExtrasSection::MacExtrasSection(SettingsHub& controller, QWidget* parent) : QWidget(parent) {
    QPointer<SettingsHub> hub(&controller);
    // The model that writes descriptions is the language model the user pointed Orvane at.
    const QString titlesNote =
        controller.hasLanguageModel()
            ? tr("With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.")
            : tr("From the first line of text in the image. With a language model set up, captures also get a one-sentence description.");
    titles_ = new ToggleRow(tr("Name and describe captures"), titlesNote,
                            // The hub follows the setting: analysis catches up, on or off.
                            bindSetting(hub->settings(), Setting::smartTitlesEnabled),
                            true);
    // The function given to the binding holds a guarded pointer, so it does nothing once the hub
    // is gone.
    spotlight_ = new ToggleRow(
        tr("Find captures in desktop search"),
        tr("Text in images, titles and apps, in the index on this computer. Turning it off removes them."),
        bindSetting(hub->settings(), Setting::spotlightEnabled, [hub] { if (hub) hub->applySpotlightSetting(); }),
        true);
    smartDrop_ = new ToggleRow(
        tr("Drag out the right copy for each app"),
        tr("Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original."),
        bindSetting(hub->settings(), Setting::smartDropEnabled),
        false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SettingsSection(tr("On this computer"), {titles_, spotlight_, smartDrop_}, this));
}

} // namespace orvane
