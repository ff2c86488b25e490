/*
 * Builds one roadmap row in its constructor: a text column on the left that opens or closes the
 * description, and a vote capsule on the right where the feature allows one. The feature is read
 * only during construction, so the expanded and voted looks stay as built. The row changes no
 * roadmap data itself; clicks leave through the two callbacks it is given. The small widgets
 * defined first draw themselves, while the row paints only the card behind them.
 */
#include "Orvane/Roadmap/RoadmapFeatureRow.h"

#include "Orvane/Roadmap/RoadmapHeat.h"
#include "Orvane/Roadmap/RoadmapRichText.h"
#include "Orvane/Roadmap/RoadmapStyle.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVBoxLayout>

namespace orvane {
namespace {

// The capsule that casts or takes back a vote: amber and glowing while voted.
class VoteButton final : public QAbstractButton {
public:
    VoteButton(bool voted, QWidget* parent) : QAbstractButton(parent), voted_(voted) {
        setText(voted ? RoadmapFeatureRow::tr("Voted") : RoadmapFeatureRow::tr("Vote"));
        setToolTip(voted ? RoadmapFeatureRow::tr("Take back your vote") : RoadmapFeatureRow::tr("Vote for this feature"));
        setFont(SettingsStyle::font(12, QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // The glow margin is counted on all four sides, because the capsule is drawn inside it. With a
    // font height of 15 the icon is 13, so the button is 6+5+15+5+6 = 37 high and 49 plus the
    // text's width wide. The paddings 10, 5 and 4 are repeated in paintEvent(), so both must
    // change together.
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        const int icon = metrics.height() - 2;
        return QSize(glow + 10 + icon + 4 + metrics.horizontalAdvance(text()) + 10 + glow, glow + 5 + metrics.height() + 5 + glow);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Insetting by the glow leaves room for the widest halo ring, which would otherwise be
        // clipped at the widget's edge.
        const QRectF capsule = QRectF(rect()).adjusted(glow, glow, -glow, -glow);
        const qreal radius = capsule.height() / 2;
        painter.setPen(Qt::NoPen);
        if (voted_) {
            // The rings are filled one over the other from the widest inwards, so the light adds
            // up towards the capsule. The outermost has an alpha of 0.55/7, about 0.08, and the
            // innermost 0.55/2, about 0.28.
            for (int ring = glow; ring > 0; --ring) {
                QColor halo = RoadmapStyle::amber();
                halo.setAlphaF(0.55f / (ring + 1));
                painter.setBrush(halo);
                painter.drawRoundedRect(capsule.adjusted(-ring, -ring, ring, ring), radius + ring, radius + ring);
            }
            painter.setBrush(RoadmapStyle::amber());
        } else {
            painter.setBrush(QColor(255, 255, 255, 18));
        }
        painter.drawRoundedRect(capsule, radius, radius);
        QColor ink = voted_ ? RoadmapStyle::votedLabel() : SettingsStyle::primaryText();
        // A button disabled while its vote is pending keeps its capsule colour; only the symbol
        // and the text fade to half.
        if (!isEnabled()) ink.setAlphaF(ink.alphaF() * 0.5f);
        const QFontMetrics metrics(font());
        const int icon = metrics.height() - 2;
        const QRectF content = capsule.adjusted(10, 5, -10, -5);
        const QPixmap symbol = Symbols::tinted(voted_ ? "lightbulb.fill" : "lightbulb", icon, ink, devicePixelRatioF());
        painter.drawPixmap(QPointF(content.left(), content.center().y() - icon / 2.0), symbol);
        painter.setPen(ink);
        painter.setFont(font());
        painter.drawText(content.adjusted(icon + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    static constexpr int glow = 6;
    bool voted_;
};

// The text column: a click anywhere on it opens or closes the description.
class TextColumn final : public QWidget {
public:
    TextColumn(std::function<void()> toggle, QWidget* parent) : QWidget(parent), toggle_(std::move(toggle)) {
        if (toggle_) setCursor(Qt::PointingHandCursor);
    }

protected:
    // The toggle runs on release and only if the pointer is still inside, so dragging off the
    // column cancels the click. Without a description toggle_ is empty and the release does
    // nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (toggle_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) toggle_();
    }

private:
    std::function<void()> toggle_;
};

// A title that takes the width of its one line when there is room, and wraps only when there is
// not, so the chevron can follow its last word.
class TitleLabel final : public QLabel {
public:
    using QLabel::QLabel;
    // The width is that of the unwrapped text plus one pixel of slack, so a text 120 wide asks for
    // 121. The height is then asked for that same width, which keeps the two consistent.
    QSize sizeHint() const override {
        const int width = fontMetrics().horizontalAdvance(text()) + 1;
        return QSize(width, heightForWidth(width));
    }
};

QLabel* chevron(bool expanded, QWidget* parent) {
    auto* label = new QLabel(parent);
    const qreal scale = parent->devicePixelRatioF();
    QPixmap symbol = Symbols::tinted("chevron.right", 9, RoadmapStyle::tertiaryText(), scale);
    // A quarter turn makes the right-pointing symbol point down for an open description.
    if (expanded) symbol = symbol.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
    // Set after the possible rotation, so the turned and the unturned pixmap both show at the same
    // logical size on a dense display.
    symbol.setDevicePixelRatio(scale);
    label->setPixmap(symbol);
    label->setAccessibleName({});
    return label;
}

} // namespace

RoadmapFeatureRow::RoadmapFeatureRow(const RoadmapFeature& feature, bool expanded, bool pending,
                                     std::function<void()> toggleExpanded, std::function<void()> vote, QWidget* parent)
    : QWidget(parent) {
    const bool hasBody = !feature.body.empty();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);

    // Only a feature with a description hands its toggle on, so a row with nothing to open gets no
    // hand cursor and ignores clicks.
    auto* column = new TextColumn(hasBody ? std::move(toggleExpanded) : std::function<void()>(), this);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(6);
    auto* title = new TitleLabel(QString::fromStdString(feature.title), column);
    title->setFont(SettingsStyle::font(13, QFont::Medium));
    title->setTextFormat(Qt::PlainText);
    title->setObjectName("RoadmapFeatureTitle");
    title->setWordWrap(true);
    titleLine->addWidget(title);
    if (hasBody) titleLine->addWidget(chevron(expanded, column), 0, Qt::AlignVCenter);
    // The stretch takes the spare width, which keeps the chevron right behind the title instead of
    // at the far edge.
    titleLine->addStretch(1);
    stack->addLayout(titleLine);
    // The description's widgets exist only in an open row; a closed one does not pay for parsing
    // the text.
    if (expanded && hasBody) {
        auto* body = new RoadmapRichText(feature.body, 12, column);
        // Works on a copy of the palette so that only the text colour differs from what the widget
        // already had.
        QPalette palette = body->palette();
        palette.setColor(QPalette::WindowText, SettingsStyle::secondaryText());
        body->setPalette(palette);
        stack->addWidget(body);
    }
    const QString version = versionText(feature);
    // The lights are for features that can still gather votes, and a heat below 1 would show three
    // dark ones. A feature with neither lights nor a version gets no line at all, so no empty gap
    // is left in the stack.
    const bool lights = isOpenForVotes(feature.status) && feature.heat >= 1;
    if (!version.isEmpty() || lights) {
        auto* meta = new QHBoxLayout;
        meta->setSpacing(8);
        if (!version.isEmpty())
            meta->addWidget(SettingsStyle::label(version, SettingsStyle::font(11, QFont::Medium),
                                                 SettingsStyle::secondaryText(), column));
        if (lights) meta->addWidget(new RoadmapHeat(feature.heat, column));
        meta->addStretch(1);
        stack->addLayout(meta);
    }
    column->setAccessibleName(QString::fromStdString(feature.title));
    row->addWidget(column, 1, Qt::AlignTop);

    if (showsVoteButton(feature)) {
        voteButton_ = new VoteButton(feature.voted, this);
        voteButton_->setObjectName("RoadmapVote");
        // Disabled while the earlier vote is unanswered, so a second click can't be made on top of
        // it.
        voteButton_->setEnabled(!pending);
        // The connection owns the callback and ends with the row, which is its receiver. The test
        // inside allows for a row built without a vote callback.
        connect(voteButton_, &QAbstractButton::clicked, this, [vote = std::move(vote)] {
            if (vote) vote();
        });
        row->addWidget(voteButton_, 0, Qt::AlignTop);
    }
}

// The release is looked at first, so a feature with both a target and a release reads as shipped.
QString RoadmapFeatureRow::versionText(const RoadmapFeature& feature) {
    if (feature.release) return tr("Shipped in %1").arg(QString::fromStdString(*feature.release));
    if (feature.target) return tr("Planned for %1").arg(QString::fromStdString(*feature.target));
    return {};
}

// A voted feature keeps its button after voting closes, so that the vote can still be taken back.
// RoadmapModel::vote() accepts the same two cases, and the two conditions must stay in step.
bool RoadmapFeatureRow::showsVoteButton(const RoadmapFeature& feature) {
    return isOpenForVotes(feature.status) || feature.voted;
}

void RoadmapFeatureRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset is half of the 0.5 wide pen, so the whole outline falls inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    painter.setPen(QPen(QColor(255, 255, 255, 15), 0.5));
    painter.setBrush(QColor(255, 255, 255, 11));
    painter.drawRoundedRect(box, 10, 10);
}

} // namespace orvane
