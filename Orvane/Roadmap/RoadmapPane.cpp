/*
 * Shows one body at a time, chosen by the access the hub reports: a setup message, a wait, a retry
 * message or the roadmap itself. rebuild() makes that choice at construction and again after each
 * reported change, replacing the whole body. The pane holds no roadmap state, so nothing but the
 * widgets is lost when it does.
 */
#include "Orvane/Roadmap/RoadmapPane.h"

#include "Orvane/Roadmap/RoadmapClient.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Roadmap/RoadmapView.h"
#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

namespace orvane {
namespace {

// The progress bar's holder, with a line under the bar.
void addLine(QWidget* holder, const QString& text) {
    auto* line = SettingsStyle::label(text, SettingsStyle::font(13), SettingsStyle::secondaryText(), holder);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignHCenter);
    // Needs a holder that already has a layout; the line goes below what is in it.
    holder->layout()->addWidget(line);
}

} // namespace

RoadmapPane::RoadmapPane(Context context, QWidget* parent) : QWidget(parent), context_(std::move(context)) {
    setObjectName("RoadmapPane");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Subscribed before the first rebuild(), whose access() call may start the keyring ask, so
    // that no change after it is missed.
    context_.whenChanged(this, [this] { rebuild(); });
    rebuild();
}

void RoadmapPane::rebuild() {
    if (body_) {
        // Hidden at once but deleted later, because the change may come from a click on a button
        // inside this very body, which must survive until its signal has returned.
        body_->hide();
        body_->deleteLater();
    }
    QWidget* body = nullptr;
    switch (context_.access()) {
    case RoadmapAccess::unavailable:
        body = unavailable();
        break;
    case RoadmapAccess::askingKey:
        body = waiting();
        break;
    case RoadmapAccess::noKey:
        body = noKey();
        break;
    case RoadmapAccess::ready:
        // Relies on the model being non-null whenever the access is ready, as it is dereferenced
        // unchecked. The pane does not own it.
        body = new RoadmapView(*context_.model(), this);
        break;
    }
    body_ = body;
    layout()->addWidget(body);
}

// No roadmap service is part of this build: the pane says so, and where its address goes.
QWidget* RoadmapPane::unavailable() {
    auto* holder = new QWidget(this);
    holder->setObjectName("RoadmapUnavailable");
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(40, 60, 40, 0);
    const std::string& address = context_.settings->roadmapServer();
    const QString file = context_.settings->defaults().fileName();
    QString text;
    // The order matters: the last text is reached only with an address that is set and accepted,
    // which leaves the keyring as the reason. Strict parsing makes a malformed address invalid
    // instead of quietly repairing it.
    if (address.empty())
        text = tr("No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under "
                  "[General] (plain http only on this computer); the roadmap shows once Orvane opens again.")
                   .arg(file);
    else if (!RoadmapClient::isTrustedServer(QUrl(QString::fromStdString(address), QUrl::StrictMode)))
        text = tr("The roadmap address %1 is refused: only https, or plain http on this computer, may carry this "
                  "computer’s identity key. It is set in %2.")
                   .arg(QString::fromStdString(address), file);
    else
        text = tr("The roadmap needs a keyring to keep this computer’s identity key, and none answers here.");
    addLine(holder, text);
    column->addStretch(1);
    return holder;
}

QWidget* RoadmapPane::waiting() {
    // The wait ends without any timer here: the next reported change makes rebuild() replace it.
    QWidget* holder = RoadmapView::progress(this);
    holder->setObjectName("RoadmapKeyWait");
    addLine(holder, tr("Waiting for the keyring to give this computer’s identity key…"));
    return holder;
}

QWidget* RoadmapPane::noKey() {
    // askKey is handed over as the retry action and returns no result to this message; the outcome
    // arrives as a change of access.
    const RoadmapView::Message parts = RoadmapView::message(
        "exclamationmark.triangle",
        tr("The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed "
           "or left unanswered, or the keyring stayed locked."),
        context_.askKey, this);
    parts.view->setObjectName("RoadmapNoKey");
    parts.text->setObjectName("RoadmapNoKeyMessage");
    parts.retry->setObjectName("RoadmapAskKeyAgain");
    return parts.view;
}

} // namespace orvane
