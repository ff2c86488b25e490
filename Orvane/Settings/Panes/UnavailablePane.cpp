/*
 * Shows one wrapped sentence in the secondary text colour, set on a copy of the label's palette so
 * that its other colours stay as they were.
 */
#include "Orvane/Settings/Panes/UnavailablePane.h"

#include "Orvane/Settings/Window/SettingsStyle.h"

namespace orvane {

UnavailablePane::UnavailablePane(QWidget* parent)
    : QLabel(tr("These settings are not available in this build."), parent) {
    setObjectName("UnavailablePane");
    setFont(SettingsStyle::font(13));
    setWordWrap(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, SettingsStyle::secondaryText());
    setPalette(palette);
}

} // namespace orvane
