#include "Orvane/Roadmap/RoadmapPane.h"

#include "Orvane/Hub/AppController.h"
#include "Orvane/Roadmap/RoadmapView.h"
#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {
namespace {

// The progress bar's holder, with a line under the bar.
void addLine(QWidget* holder, const QString& text) {
    auto* line = SettingsStyle::label(text, SettingsStyle::font(13), SettingsStyle::secondaryText(), holder);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignHCenter);
    holder->layout()->addWidget(line);
}

} // namespace

RoadmapPane::RoadmapPane(AppController& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
    setObjectName("RoadmapPane");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&hub_, &AppController::roadmapChanged, this, &RoadmapPane::rebuild);
    rebuild();
}

void RoadmapPane::rebuild() {
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    QWidget* body = nullptr;
    switch (hub_.roadmapAccess()) {
    case AppController::RoadmapAccess::unavailable:
        // Without a roadmap service there is nothing to show below the title.
        return;
    case AppController::RoadmapAccess::askingKey:
        body = waiting();
        break;
    case AppController::RoadmapAccess::noKey:
        body = noKey();
        break;
    case AppController::RoadmapAccess::ready:
        body = new RoadmapView(*hub_.roadmapModel(), this);
        break;
    }
    body_ = body;
    layout()->addWidget(body);
}

QWidget* RoadmapPane::waiting() {
    QWidget* holder = RoadmapView::progress(this);
    holder->setObjectName("RoadmapKeyWait");
    addLine(holder, tr("Waiting for the keyring to give this computer’s identity key…"));
    return holder;
}

QWidget* RoadmapPane::noKey() {
    const RoadmapView::Message parts = RoadmapView::message(
        "exclamationmark.triangle",
        tr("The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed "
           "or left unanswered, or the keyring stayed locked."),
        [hub = &hub_] { hub->askRoadmapKey(); }, this);
    parts.view->setObjectName("RoadmapNoKey");
    parts.text->setObjectName("RoadmapNoKeyMessage");
    parts.retry->setObjectName("RoadmapAskKeyAgain");
    return parts.view;
}

} // namespace orvane
