#pragma once
// Qt first: its headers set up what the meta-object compiler needs to read the standard library.
#include <QWidget>

#include "OrvaneCore/Roadmap/RoadmapPayload.h"

#include <functional>

class QAbstractButton;

namespace orvane {

// One feature of the roadmap: its title (a click opens or closes its description when it has
// one), the version it is planned for or shipped in, its interest, and the vote button.
class RoadmapFeatureRow final : public QWidget {
    Q_OBJECT
public:
    RoadmapFeatureRow(const RoadmapFeature& feature, bool expanded, bool pending, std::function<void()> toggleExpanded,
                      std::function<void()> vote, QWidget* parent = nullptr);

    // The version line: "Shipped in" the release, else "Planned for" the target, else nothing.
    static QString versionText(const RoadmapFeature& feature);
    // Whether a row shows a vote button: open features, and any the user voted for.
    static bool showsVoteButton(const RoadmapFeature& feature);

    QAbstractButton* voteButton() const { return voteButton_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QAbstractButton* voteButton_ = nullptr;
};

} // namespace orvane
