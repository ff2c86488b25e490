#pragma once
#include <QColor>

#include <QString>

#include <utility>
#include <vector>

// The editor's colours as fixed sRGB values of our own, the same on every desktop theme.
namespace orvane::EditorColors {

inline const QColor systemRed = QColor(255, 59, 48);
inline const QColor systemOrange = QColor(255, 149, 0);
inline const QColor systemYellow = QColor(255, 204, 0);
inline const QColor systemGreen = QColor(52, 199, 89);
inline const QColor systemBlue = QColor(0, 122, 255);
inline const QColor systemPurple = QColor(175, 82, 222);
// The outline that stands for a blur or pixelate box while it is dragged.
inline const QColor secondaryLabel = QColor(60, 60, 67, 153);

// The swatches of the toolbar, in their order, with their localized names.
std::vector<std::pair<QColor, QString>> palette();

} // namespace orvane::EditorColors
