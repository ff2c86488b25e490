/*
 * Mirrors the document's sensitive finding as a small capsule with a symbol, a text and two
 * buttons. The buttons act on the document alone; what the pill shows is worked out again in
 * refresh() whenever the document signals a change. Once the finding carries a hidden count, a
 * one-shot timer runs and then clears it from the document.
 */
#include "Orvane/Studio/SensitivePill.h"

#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Studio/StudioStyle.h"
#include "Orvane/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace orvane {

SensitivePill::SensitivePill(EditorDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    setObjectName("SensitivePill");
    setFont(StudioStyle::font(12));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(8);
    symbol_ = new QLabel;
    row->addWidget(symbol_);
    text_ = new QLabel;
    text_->setFont(StudioStyle::font(12));
    row->addWidget(text_);
    hide_ = new QPushButton(tr("Hide", "Sensitive pill: pixelate what was found"));
    hide_->setDefault(false);
    hide_->setFont(StudioStyle::font(11));
    hide_->setCursor(Qt::PointingHandCursor);
    connect(hide_, &QPushButton::clicked, this, [this] { document_.hideSensitive(); });
    row->addWidget(hide_);
    dismiss_ = new QToolButton;
    dismiss_->setAutoRaise(true);
    dismiss_->setIconSize({9, 9});
    dismiss_->setIcon(QIcon(Symbols::tinted("xmark", 9, StudioStyle::secondary(*this), devicePixelRatioF())));
    dismiss_->setAccessibleName(tr("Dismiss", "Sensitive pill"));
    dismiss_->setCursor(Qt::PointingHandCursor);
    // Leaves the image as it is and forgets the finding; nothing to undo.
    connect(dismiss_, &QToolButton::clicked, this, [this] { document_.setSensitive(std::nullopt); });
    row->addWidget(dismiss_);

    clear_ = new QTimer(this);
    clear_->setSingleShot(true);
    clear_->setInterval(clearDelayMs);
    connect(clear_, &QTimer::timeout, this, &SensitivePill::clearHidden);
    connect(&document_, &EditorDocument::sensitiveChanged, this, &SensitivePill::refresh);
    // The signal reports only later changes, so a finding the document already holds is picked up
    // here.
    refresh();
}

void SensitivePill::refresh() {
    const std::optional<SensitiveFinding>& finding = document_.sensitive();
    setVisible(finding.has_value());
    // Empty both without a finding and with one not yet hidden; in either case no clear should be
    // running.
    const std::optional<int> hidden = finding ? finding->hidden : std::nullopt;
    // The clear is keyed by the hidden count: each new count starts the 3 seconds over.
    if (!timedFor_ || *timedFor_ != hidden) {
        // The outer optional is empty only before the first refresh. A count of 3 starts the
        // timer, a second refresh with 3 lets it run on, and 5 starts it over.
        timedFor_ = hidden;
        clear_->stop();
        // Tests that there is a count, not its value, so a count of 0 is cleared after the delay
        // too.
        if (hidden) clear_->start();
    }
    // Returning only now lets a finding that was taken away stop its timer first.
    if (!finding) return;
    // all_of is true for an empty list, so without the first test a finding with no kinds would be
    // called emails.
    const bool onlyEmails =
        !finding->kinds.empty() &&
        std::ranges::all_of(finding->kinds, [](SensitiveKind kind) { return kind == SensitiveKind::email; });
    const bool found = !hidden;
    const int count = found ? int(finding->regions.size()) : *hidden;
    if (found)
        text_->setText(onlyEmails ? tr("Found %n emails", "Sensitive pill", count)
                                  : tr("Found %n sensitive items", "Sensitive pill", count));
    else
        text_->setText(onlyEmails ? tr("Hid %n emails", "Sensitive pill", count)
                                  : tr("Hid %n sensitive items", "Sensitive pill", count));
    const QColor tint = found ? QColor(255, 149, 0) : QColor(52, 199, 89);
    symbol_->setPixmap(Symbols::tinted(found ? "eye.trianglebadge.exclamationmark" : "checkmark.circle.fill", 14, tint,
                                       devicePixelRatioF()));
    hide_->setVisible(found);
    dismiss_->setVisible(found);
    // The text length and the visible buttons differ between the two states, so the pill is fitted
    // to its contents again.
    adjustSize();
}

void SensitivePill::clearHidden() {
    const std::optional<SensitiveFinding>& finding = document_.sensitive();
    // A finding stored again meanwhile, not yet hidden, stays.
    if (finding && finding->hidden) document_.setSensitive(std::nullopt);
}

void SensitivePill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the 0.5 pen width is taken off each side, so the outline is not cut at the widget's
    // edge.
    const QRectF capsule = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    const double radius = capsule.height() / 2;
    QColor material = palette().color(QPalette::Window);
    material.setAlphaF(0.94f);
    painter.setBrush(material);
    painter.setPen(QPen(StudioStyle::primary(*this, 0.1), 0.5));
    painter.drawRoundedRect(capsule, radius, radius);
}

} // namespace orvane
