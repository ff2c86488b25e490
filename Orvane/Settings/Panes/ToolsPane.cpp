/*
 * Stacks the sections it is given in one column, first on top, and the layout makes each a child
 * of the pane.
 */
#include "Orvane/Settings/Panes/ToolsPane.h"

#include <QVBoxLayout>

namespace orvane {

ToolsPane::ToolsPane(std::vector<QWidget*> sections, QWidget* parent) : QWidget(parent), sections_(std::move(sections)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    for (QWidget* section : sections_) column->addWidget(section);
}

} // namespace orvane
