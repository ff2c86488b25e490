/*
 * Turns a plain label into a section heading through its own font, a palette with the secondary
 * text colour and zero margins.
 */
#include "Orvane/Studio/StudioHeading.h"

#include "Orvane/Studio/StudioStyle.h"

namespace orvane {

StudioHeading::StudioHeading(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFont(StudioStyle::font(11, QFont::DemiBold));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, StudioStyle::secondary(*this));
    setPalette(p);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
}

} // namespace orvane
