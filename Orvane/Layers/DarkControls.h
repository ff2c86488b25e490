#pragma once
class QCheckBox;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace orvane {

// The controls of a dark panel (the basket, the watch card, the floating panels) in the panel's own
// look: the desktop style's buttons, boxes and fields are a light page's and stand out as bare grey
// and white blocks on the glass.
QString darkButtonStyle();
void makeDarkButton(QPushButton& button);
// White text beside a faint, rounded box, filled with the accent and ticked in white when checked.
void makeDarkCheckBox(QCheckBox& box);
// A faint field with white text and a faint placeholder.
void makeDarkField(QLineEdit& field);

} // namespace orvane
