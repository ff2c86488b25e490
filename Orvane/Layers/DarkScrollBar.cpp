/*
 * Restyles a scroll bar with one style sheet whose rules match the vertical orientation only: the
 * arrow buttons shrink to nothing and the page areas turn transparent, which leaves just the
 * rounded handle.
 */
#include "Orvane/Layers/DarkScrollBar.h"

#include <QScrollBar>

namespace orvane {

void makeDarkScrollBar(QScrollBar& bar) {
    bar.setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }"
                       "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 64); border-radius: 3px; "
                       "min-height: 24px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
}

} // namespace orvane
