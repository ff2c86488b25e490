/*
 * Gives the roadmap's widgets their shared colours and turns failures and section kinds into
 * translated text. The text functions are free functions with no tr() of their own, so each string
 * names the "RoadmapView" context itself. Translations are found by context and source text
 * together: changing either one leaves that string untranslated until its translation is updated.
 */
#include "Orvane/Roadmap/RoadmapStyle.h"

#include "Orvane/Settings/ByteCountText.h"

#include <QCoreApplication>

namespace orvane::RoadmapStyle {

QColor amber() { return QColor(255, 176, 92); }
QColor green() { return QColor(48, 209, 88); }
QColor votedLabel() { return QColor(58, 35, 6); }
QColor notice() { return QColor::fromRgbF(0.86f, 0.35f, 0.20f); }
QColor tertiaryText() { return QColor(255, 255, 255, 64); }

// The switch has no default, so a compiler that warns about missing enumerators can point at a new
// failure that has no message. A value without a case gives an empty string.
QString failureMessage(RoadmapClient::Failure failure) {
    using Failure = RoadmapClient::Failure;
    switch (failure) {
    case Failure::offline:
        return QCoreApplication::translate("RoadmapView", "Couldn’t reach Orvane’s server. Check your connection and try again.");
    case Failure::refused:
        return QCoreApplication::translate("RoadmapView", "Orvane’s server turned this computer away, so the roadmap can’t be shown.");
    case Failure::limit:
        return QCoreApplication::translate("RoadmapView", "That’s all the suggestions for today. You can send more tomorrow.");
    case Failure::closed:
        return QCoreApplication::translate("RoadmapView", "Voting has closed for this feature.");
    case Failure::missing:
        return QCoreApplication::translate("RoadmapView", "This feature is no longer on the roadmap.");
    case Failure::server:
        return QCoreApplication::translate("RoadmapView", "Something went wrong on the server. Try again in a moment.");
    case Failure::tooLarge:
        // The limit comes from the constant the message is about, so the two can't drift apart. %1
        // is filled after translation, which lets a translation move it.
        return QCoreApplication::translate("RoadmapView", "The server’s answer is larger than %1, more than any roadmap "
                                                          "takes, so it was not read.")
            .arg(byteCountText(RoadmapClient::maximumReplyBytes));
    }
    return {};
}

// A new kind needs its case here, or its heading has no text.
QString sectionTitle(RoadmapSection::Kind kind) {
    using Kind = RoadmapSection::Kind;
    switch (kind) {
    case Kind::newForYou:
        return QCoreApplication::translate("RoadmapView", "Shipped, as You Asked");
    case Kind::building:
        return QCoreApplication::translate("RoadmapView", "In Progress");
    case Kind::beta:
        return QCoreApplication::translate("RoadmapView", "In Beta");
    case Kind::planned:
        return QCoreApplication::translate("RoadmapView", "Planned");
    case Kind::idea:
        return QCoreApplication::translate("RoadmapView", "Under Consideration");
    case Kind::shipped:
        return QCoreApplication::translate("RoadmapView", "Recently Shipped");
    }
    return {};
}

} // namespace orvane::RoadmapStyle
