#pragma once
#include "OrvaneCore/Roadmap/RoadmapMarkup.h"

#include <QWidget>

#include <string>

namespace orvane {

// A text the developers wrote (a feature's description, a dev-log post) with its light markup:
// one block per line, bullets after a "•", inline emphasis, code and links. The text colour is
// the surrounding view's. The service's text is only ever shown escaped, never handed to a
// widget that guesses whether it is rich text.
class RoadmapRichText final : public QWidget {
    Q_OBJECT
public:
    RoadmapRichText(const std::string& text, int size, QWidget* parent = nullptr);

    // A block's inline runs as the markup the labels show: every character of the text escaped.
    static QString html(const std::vector<RoadmapMarkup::Run>& runs);
    // Opens a link the markup made, and only a web or mail address.
    static bool openLink(const QString& address);
};

} // namespace orvane
