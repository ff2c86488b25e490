#pragma once
#include <QLabel>

namespace orvane {

// What a pane whose settings this build does not have yet shows: that they are not available, and
// nothing else, so no control is offered that would do nothing.
class UnavailablePane : public QLabel {
    Q_OBJECT

public:
    explicit UnavailablePane(QWidget* parent = nullptr);
};

} // namespace orvane
