#pragma once
#include "Orvane/Roadmap/RoadmapClient.h"
#include "OrvaneCore/Roadmap/RoadmapSection.h"

#include <QColor>
#include <QString>

namespace orvane::RoadmapStyle {

// The roadmap's accent: section dots, the voted capsule, interest lights, the dev-log bar.
QColor amber();
// The dots of what has shipped.
QColor green();
// The symbol and word of a vote button while voted, dark on the amber capsule.
QColor votedLabel();
// The notice above content that stays on screen.
QColor notice();
// The third level of text on the settings window's dark background.
QColor tertiaryText();

// What the person reads for each failure of the roadmap service.
QString failureMessage(RoadmapClient::Failure failure);
// The title of a section of the roadmap.
QString sectionTitle(RoadmapSection::Kind kind);

} // namespace orvane::RoadmapStyle
