#pragma once
#include <QLabel>

namespace orvane {

// A section heading of the studio column: the text as given, small and semibold, in the secondary
// colour, with no padding of its own.
class StudioHeading final : public QLabel {
    Q_OBJECT
public:
    explicit StudioHeading(const QString& text, QWidget* parent = nullptr);
};

} // namespace orvane
