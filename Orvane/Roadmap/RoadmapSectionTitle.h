#pragma once
// Qt first: its headers set up what the meta-object compiler needs to read the standard library.
#include <QWidget>

#include "OrvaneCore/Roadmap/RoadmapSection.h"

namespace orvane {

// A section's heading: a dot in the section's colour (a ring for what is only planned or
// considered, a glow for what shipped for this user and what is being built), then its title.
class RoadmapSectionTitle final : public QWidget {
    Q_OBJECT
public:
    explicit RoadmapSectionTitle(RoadmapSection::Kind kind, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RoadmapSection::Kind kind_;
};

} // namespace orvane
