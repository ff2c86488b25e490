/*
 * Builds the shield's switch, bound straight to its setting, and a footnote below it. Each time
 * the section is shown it asks the shield feature to bring the sensitive kinds up to date. The
 * settings must be there before construction, since the switch is bound to them at once.
 */
#include "Orvane/ShieldFeature/ShieldSettingsSection.h"

#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/ShieldFeature/ShieldFeature.h"

#include <QKeySequence>

#include <QLabel>
#include <QVBoxLayout>

namespace orvane {

ShieldSettingsSection::ShieldSettingsSection(Context context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    // The layout belongs to this widget, and what is added to it becomes the widget's child, so
    // nothing here needs deleting by hand.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    AppSettings* settings = context_.settings;
    //: Settings.
    auto* row = new ToggleRow(
        tr("Hide secrets when sharing to chat and AI"),
        tr("Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI "
           "assistant, by dragging or quick paste."),
        bindSetting(*settings, Setting::secretShieldEnabled),
        false);
    //: Settings section.
    column->addWidget(new SettingsSection(tr("Secret shield"), {row}));
    //: Settings footnote.
    auto* footnote = new QLabel(tr("Hold %1 while dragging to send the original. The file manager, the Desktop and design apps "
                                   "always get the original; e-mail addresses and phone numbers are never hidden.")
                                    .arg(QKeySequence(Qt::Key_Alt).toString(QKeySequence::NativeText)));
    footnote->setWordWrap(true);
    footnote->setFont(SystemFonts::regular(11));
    // A palette role rather than a fixed colour, so the text follows a change of theme.
    footnote->setForegroundRole(QPalette::PlaceholderText);
    footnote->setContentsMargins(6, 0, 0, 0);
    column->addWidget(footnote);
}

// Can come many times, also when a minimised window returns; the feature's own flag makes the
// later calls do nothing.
void ShieldSettingsSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (ShieldFeature* shield = context_.shield ? context_.shield() : nullptr) shield->migrateSensitiveKinds(*context_.settings);
}

} // namespace orvane
