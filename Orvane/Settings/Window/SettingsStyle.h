#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPalette;
class QWidget;

namespace orvane::SettingsStyle {

// The settings window keeps one dark look whatever the desktop's theme: its backgrounds are fixed
// colours, so every text and control on them takes the matching light colours.
QPalette palette();

// The system font at a size in points (device-independent pixels).
QFont font(int points, QFont::Weight weight = QFont::Normal);

QColor primaryText();
// Explanatory lines under a row's title, footnotes.
QColor secondaryText();
// Lines between rows.
QColor divider();
// Switches that are on, the selected sidebar row, chips that are on.
QColor accent();

// The style sheet of a row of joined buttons of one control, for the widget that holds them: the
// chosen one lit, the others plain. The desktop style's own checked state barely shows on the
// fixed dark backgrounds.
QString segmentsStyleSheet();

// A label of plain text in the font and colour given.
QLabel* label(const QString& text, const QFont& font, const QColor& colour, QWidget* parent);

} // namespace orvane::SettingsStyle
