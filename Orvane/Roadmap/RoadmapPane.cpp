#include "Orvane/Roadmap/RoadmapPane.h"

#include "Orvane/Hub/AppController.h"
#include "Orvane/Roadmap/RoadmapView.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {
namespace {

QVBoxLayout* paneColumn(QWidget* widget, int spacing) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QLabel* paneLine(const QString& text, QWidget* parent) {
    auto* label = SettingsStyle::label(text, SettingsStyle::font(13), SettingsStyle::secondaryText(), parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

RoadmapPane::RoadmapPane(AppController& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
    setObjectName("RoadmapPane");
    paneColumn(this, 0);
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
    auto* holder = new QWidget(this);
    holder->setObjectName("RoadmapKeyWait");
    auto* stack = paneColumn(holder, 14);
    stack->setContentsMargins(0, 60, 0, 60);
    auto* bar = new QProgressBar(holder);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(120, 6);
    stack->addWidget(bar, 0, Qt::AlignHCenter);
    stack->addWidget(paneLine(tr("Waiting for the keyring to give this computer’s identity key…"), holder));
    return holder;
}

QWidget* RoadmapPane::noKey() {
    auto* holder = new QWidget(this);
    holder->setObjectName("RoadmapNoKey");
    auto* outer = paneColumn(holder, 0);
    outer->setContentsMargins(0, 40, 0, 40);
    auto* box = new QWidget(holder);
    box->setMaximumWidth(380);
    auto* stack = paneColumn(box, 12);
    stack->setContentsMargins(32, 0, 32, 0);
    auto* icon = new QLabel(box);
    icon->setPixmap(Symbols::tinted("exclamationmark.triangle", 28, SettingsStyle::secondaryText(), devicePixelRatioF()));
    stack->addWidget(icon, 0, Qt::AlignHCenter);
    auto* message = paneLine(tr("The keyring gave no identity key for this computer, so the roadmap can’t be "
                                "shown. Its prompt was closed or left unanswered, or the keyring stayed locked."),
                             box);
    message->setObjectName("RoadmapNoKeyMessage");
    stack->addWidget(message);
    auto* retry = new QPushButton(tr("Try Again"), box);
    retry->setObjectName("RoadmapAskKeyAgain");
    connect(retry, &QPushButton::clicked, &hub_, &AppController::askRoadmapKey);
    stack->addWidget(retry, 0, Qt::AlignHCenter);
    // Centred by stretches rather than an alignment, so the box keeps the height its wrapped message needs.
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(box, 100);
    centred->addStretch(1);
    outer->addLayout(centred);
    return holder;
}

} // namespace orvane
