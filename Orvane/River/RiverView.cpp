/*
 * Builds the river window's page and keeps it in step with the model. Clicks and typing write to
 * the model or call its hooks, and the widgets change when the model's signals come back, so a
 * change from elsewhere takes the same path. New groups pick the content page, refresh the grid
 * and then reveal cards around the visible stretch; scrolling and resizing repeat only the reveal.
 * The reveal also asks for older matches near the end. The pages of the stack are told apart by
 * index, so the order in which the constructor adds them matters.
 */
#include "Orvane/River/RiverView.h"

#include "Orvane/Ask/AskAnswerCard.h"
#include "Orvane/Layers/DarkControls.h"
#include "Orvane/Layers/DarkScrollBar.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/River/RiverCard.h"
#include "Orvane/River/RiverGrid.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/Symbols/Symbols.h"
#include "LayerKit/Geometry/RoundedRect.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace orvane {

namespace {

// Turns an opacity from 0 to 1 into the 0 to 255 alpha put in the style sheet: 0.6 becomes 153.
QString whiteStyle(double opacity) { return QStringLiteral("color: rgba(255, 255, 255, %1);").arg(int(std::lround(opacity * 255))); }

// A rounded ground of white at an opacity, with a hairline border when asked.
class RiverGround final : public QWidget {
public:
    // Both fill and border are opacities from 0 to 1, not widths; a border of 0 draws none.
    RiverGround(double radius, double fill, double border, QWidget* parent = nullptr)
        : QWidget(parent), radius_(radius), fill_(fill), border_(border) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(layerkit::roundedRectPath(rect(), radius_), QColor::fromRgbF(1, 1, 1, float(fill_)));
        // The path is drawn in by 0.25, half the pen's 0.5 width, so the outer half of the line
        // stays within the widget instead of being clipped at its edge.
        if (border_ > 0)
            painter.strokePath(layerkit::roundedRectPath(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), radius_),
                               QPen(QColor::fromRgbF(1, 1, 1, float(border_)), 0.5));
    }

private:
    double radius_, fill_, border_;
};

// The parent must not be null: its pixel ratio decides how finely the symbol is drawn, and it owns
// the label. The ratio is read once, when the label is made.
QLabel* symbolLabel(std::string_view symbol, int points, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(Symbols::tinted(symbol, points, colour, parent->devicePixelRatioF()));
    label->setFixedSize(points, points);
    return label;
}

// The alphas are out of 255: about 22% white for the chosen chip and 10% for the others.
QString chipStyle(bool selected) {
    return QStringLiteral("QPushButton { background: rgba(255, 255, 255, %1); color: white; border: none; "
                          "border-radius: 11px; padding: 4px 9px; }")
        .arg(selected ? 56 : 26);
}

} // namespace

// The keep time counts only while the river is on. The named spans match exact values, so 90 days
// reads as 3 months while 91 falls through to the plain count of days. The count is passed as a
// number to tr so that the translation can pick its plural form, and %Ln writes it in the locale's
// way.
QString RiverView::subtitle(std::size_t count, std::int64_t keepDays, bool drifting) {
    const int n = static_cast<int>(count);
    const QString images = tr("%Ln images", nullptr, n);
    if (!drifting) return images;
    const QString dot = QStringLiteral(" · ");
    if (keepDays == 365) return images + dot + tr("each goes to the Trash after a year");
    if (keepDays == 90) return images + dot + tr("each goes to the Trash after 3 months");
    if (keepDays == 0) return images + dot + tr("kept for ever");
    return images + dot + tr("each goes to the Trash after %n days", nullptr, int(keepDays));
}

// The constructor makes one button for each row in this order, and refreshChips() pairs them again
// by index. The labels are only marked for translation here and translated when the buttons are
// made. "All" holds no tag, which equals an unset filter, so it is the chip lit when nothing is
// filtered.
const std::vector<std::pair<const char*, std::optional<ContentTag>>>& RiverView::chips() {
    static const std::vector<std::pair<const char*, std::optional<ContentTag>>> table{
        {QT_TR_NOOP("All"), std::nullopt},
        {QT_TR_NOOP("Code"), ContentTag::code},
        {QT_TR_NOOP("Chats"), ContentTag::chat},
        {QT_TR_NOOP("Charts"), ContentTag::chart},
        {QT_TR_NOOP("Documents"), ContentTag::document},
    };
    return table;
}

// The search field, the scroll area and the grid are made without a parent and get one when they
// are placed below. The Turn On button takes the banner as its parent here, so the class must
// declare banner_ before turnOn_: members are initialised in the order of declaration, not of this
// list.
RiverView::RiverView(RiverModel& model, bool reduceMotion, QWidget* parent)
    : QWidget(parent),
      model_(model),
      reduceMotion_(reduceMotion),
      subtitle_(new QLabel(this)),
      search_(new QLineEdit),
      chipRow_(new QWidget(this)),
      banner_(new RiverGround(10, 0.07, 0, this)),
      turnOn_(new QPushButton(tr("Turn On"), banner_)),
      answer_(new AskAnswerCard(520, this)),
      content_(new QStackedWidget(this)),
      scroll_(new QScrollArea),
      grid_(new RiverGrid(model, reduceMotion)) {
    // Child widgets inherit these colours where they set none of their own, as the title and the
    // banner's text do.
    QPalette dark = palette();
    dark.setColor(QPalette::WindowText, QColor::fromRgbF(1, 1, 1, 0.96f));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor::fromRgbF(1, 1, 1, 0.5f));
    dark.setColor(QPalette::Base, Qt::transparent);
    dark.setColor(QPalette::Button, QColor(60, 62, 96));
    dark.setColor(QPalette::ButtonText, Qt::white);
    setPalette(dark);

    auto* page = new QVBoxLayout(this);
    // The window manager draws the title bar above the page, so the page starts right under it.
    page->setContentsMargins(28, 20, 28, 0);
    page->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setSpacing(16);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    auto* title = new QLabel(tr("River"), this);
    title->setFont(SystemFonts::regular(22, QFont::Bold));
    subtitle_->setFont(SystemFonts::regular(12.5));
    subtitle_->setStyleSheet(whiteStyle(0.6));
    titles->addWidget(title);
    titles->addWidget(subtitle_);
    header->addLayout(titles);
    header->addSpacing(12);
    header->addStretch(1);
    auto* searchBox = new RiverGround(8, 0.09, 0.14, this);
    searchBox->setFixedSize(300, 28);
    auto* searchRow = new QHBoxLayout(searchBox);
    searchRow->setContentsMargins(10, 0, 10, 0);
    searchRow->setSpacing(6);
    searchRow->addWidget(symbolLabel("magnifyingglass", 13, QColor::fromRgbF(1, 1, 1, 0.6f), searchBox));
    search_->setParent(searchBox);
    search_->setFrame(false);
    search_->setPlaceholderText(tr("Search the river, or ask a question?"));
    // A language that says more sees the hint elided in the field: it stays whole under the pointer.
    search_->setToolTip(search_->placeholderText());
    // Only a click or Ctrl+F puts the keyboard here: at first the keys belong to the cards.
    search_->setFocusPolicy(Qt::ClickFocus);
    search_->setStyleSheet(QStringLiteral("background: transparent; color: white;"));
    // The filter sees Escape before the field does; see eventFilter().
    search_->installEventFilter(this);
    searchRow->addWidget(search_);
    header->addWidget(searchBox, 0, Qt::AlignVCenter);
    page->addLayout(header);

    auto* chipLayout = new QHBoxLayout(chipRow_);
    chipLayout->setContentsMargins(0, 0, 0, 0);
    chipLayout->setSpacing(6);
    for (const auto& [label, tag] : chips()) {
        auto* chip = new QPushButton(tr(label), chipRow_);
        chip->setFocusPolicy(Qt::NoFocus);
        chip->setCursor(Qt::PointingHandCursor);
        const std::optional<ContentTag> chosen = tag;
        // The click only writes the filter; the chips are restyled when tagFilterChanged comes
        // back. Clicking the chip already chosen writes an equal value and so starts no new
        // search.
        connect(chip, &QPushButton::clicked, this, [this, chosen] { model_.setTagFilter(chosen); });
        chipButtons_.push_back(chip);
        chipLayout->addWidget(chip);
    }
    chipLayout->addStretch(1);
    page->addWidget(chipRow_);

    auto* bannerRow = new QHBoxLayout(banner_);
    bannerRow->setContentsMargins(12, 8, 12, 8);
    bannerRow->setSpacing(10);
    bannerRow->addWidget(symbolLabel("info.circle", 14, QColor::fromRgbF(1, 1, 1, 0.6f), banner_));
    auto* bannerText = new QLabel(tr("Images leaving the basket go to the Trash. Turn on the river to keep them here."), banner_);
    bannerText->setFont(SystemFonts::regular(12));
    bannerText->setWordWrap(true);
    bannerRow->addWidget(bannerText, 1);
    bannerRow->addSpacing(8);
    turnOn_->setFont(SystemFonts::regular(12));
    // On the banner's glass, as the basket's buttons: the style's own frame is a light page's.
    makeDarkButton(*turnOn_);
    connect(turnOn_, &QPushButton::clicked, this, [this] { model_.onTurnOn(); });
    bannerRow->addWidget(turnOn_);
    page->addWidget(banner_);

    // The answer to a question stands above the captures, outside their scrolling.
    answer_->onSelect = [this](const LanternID& id) { model_.onAskSource(id); };
    page->addWidget(answer_);

    auto* quiet = new QWidget;
    auto* quietColumn = new QVBoxLayout(quiet);
    quietColumn->setContentsMargins(0, 0, 0, 40);
    quietColumn->setSpacing(12);
    quietColumn->addStretch(1);
    QColor glow = RiverCard::glowColour();
    glow.setAlphaF(0.85f);
    quietColumn->addWidget(symbolLabel("water.waves", 34, glow, quiet), 0, Qt::AlignHCenter);
    auto* quietTitle = new QLabel(tr("The river is quiet"), quiet);
    quietTitle->setFont(SystemFonts::regular(17, QFont::DemiBold));
    quietColumn->addWidget(quietTitle, 0, Qt::AlignHCenter);
    auto* quietText = new QLabel(tr("Images leaving the basket drift down here instead of the Trash. Search them, drag "
                                    "them out or light them again on the strip."),
                                 quiet);
    quietText->setFont(SystemFonts::regular(13));
    quietText->setStyleSheet(whiteStyle(0.65));
    quietText->setAlignment(Qt::AlignHCenter);
    quietText->setWordWrap(true);
    quietText->setMaximumWidth(380);
    // Centred by stretches, not by an alignment: a layout gives an aligned item its one-line size
    // hint, and the wrapped lines below the first would be cut off.
    auto* quietLine = new QHBoxLayout;
    quietLine->addStretch(1);
    // At 100 against 1 on either side the text gets nearly all the width until it reaches its
    // maximum of 380; the two stretches then share the rest equally, which centres it.
    quietLine->addWidget(quietText, 100);
    quietLine->addStretch(1);
    quietColumn->addLayout(quietLine);
    quietColumn->addStretch(1);
    // Added first, so its index is 0; the "Nothing matches." label becomes 1 and the scroll area
    // 2. content() and showContentPage() use these numbers, so a page put in before them must
    // change both.
    content_->addWidget(quiet);

    auto* nothing = new QLabel(tr("Nothing matches."));
    nothing->setFont(SystemFonts::regular(13));
    nothing->setStyleSheet(whiteStyle(0.55));
    nothing->setAlignment(Qt::AlignCenter);
    content_->addWidget(nothing);

    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The second selector reaches the grid, which is the child of the area's viewport, so that the
    // gradient from paintEvent() shows between the cards.
    scroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    makeDarkScrollBar(*scroll_->verticalScrollBar());
    scroll_->setWidget(grid_);
    content_->addWidget(scroll_);
    page->addWidget(content_, 1);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { revealCards(); });
    scroll_->viewport()->installEventFilter(this);

    // The grid follows the groups, which the model derives before it tells of new lanterns.
    connect(&model_, &RiverModel::lanternsChanged, this, [this] {
        refreshHeader();
        refreshChips();
        // Needed besides the groups' own signal: when lanterns arrive in an empty river and none
        // of them match, the groups stay empty and groupsChanged is not sent, yet the page must go
        // from quiet to "Nothing matches."
        showContentPage();
    });
    connect(&model_, &RiverModel::driftingChanged, this, &RiverView::refreshHeader);
    connect(&model_, &RiverModel::keepDaysChanged, this, &RiverView::refreshHeader);
    // The order is the groups' lanterns one after another: it changes only with them, and one
    // refresh of ten thousand places is enough.
    connect(&model_, &RiverModel::groupsChanged, this, [this] { refreshContent(true); });
    connect(&model_, &RiverModel::selectionChanged, grid_, &RiverGrid::refreshSelection);
    // The end of the grid may already be near when more matches become available, and without a
    // scroll nothing else would ask for them.
    connect(&model_, &RiverModel::moreMatchesChanged, this, &RiverView::revealCards);
    connect(&model_, &RiverModel::askCardChanged, this, &RiverView::refreshAnswer);
    connect(&model_, &RiverModel::scrollTargetChanged, this, &RiverView::scrollToTarget);
    // With the shortcut reason a QLineEdit selects its text on taking the focus, so typing
    // replaces the former query.
    connect(&model_, &RiverModel::focusSearchChanged, this, [this] { search_->setFocus(Qt::ShortcutFocusReason); });
    connect(&model_, &RiverModel::queryChanged, this, [this] {
        const QString text = QString::fromStdString(model_.query());
        // Typed text comes back here equal to the field's own. Setting it again would throw the
        // cursor to the end in the middle of a word, so only a query changed from elsewhere, such
        // as by Escape, is written.
        if (search_->text() != text) search_->setText(text);
        model_.onQueryChange();
    });
    connect(&model_, &RiverModel::tagFilterChanged, this, [this] {
        refreshChips();
        model_.onQueryChange();
    });
    // textEdited is sent for the user's edits only, not for setText, so a query written into the
    // field from the model does not travel back to it.
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.setQuery(text.toStdString()); });
    connect(search_, &QLineEdit::returnPressed, this, [this] { model_.onSubmit(model_.query()); });

    // The signals tell only of changes, and the model may have been filled before this view was
    // made, so its present state is read once here, without animation.
    refreshHeader();
    refreshChips();
    refreshAnswer();
    refreshContent(false);
}

void RiverView::setAppName(std::function<std::string(const std::string&)> appName) {
    // The names go in before the refresh, so that whatever the grid reads during it comes from the
    // new function.
    grid_->setAppName(std::move(appName));
    grid_->refresh(false);
}

// Answers from the page on show, not from the model, so it is current only after showContentPage()
// has run.
RiverView::Content RiverView::content() const {
    switch (content_->currentIndex()) {
    case 0: return Content::quiet;
    case 1: return Content::nothingMatches;
    default: return Content::groups;
    }
}

void RiverView::refreshHeader() {
    // The count is of the whole river, not of the matches shown.
    subtitle_->setText(subtitle(model_.lanterns().size(), model_.keepDays(), model_.drifting()));
    banner_->setVisible(!model_.drifting());
}

void RiverView::refreshChips() {
    // The row hides only when the river is empty. It stays when a filter matches nothing, since it
    // is the way back to "All".
    chipRow_->setVisible(!model_.lanterns().empty());
    for (std::size_t i = 0; i < chipButtons_.size(); ++i) {
        const bool selected = chips()[i].second == model_.tagFilter();
        chipButtons_[i]->setFont(SystemFonts::regular(12, selected ? QFont::DemiBold : QFont::Normal));
        chipButtons_[i]->setStyleSheet(chipStyle(selected));
    }
}

void RiverView::showContentPage() {
    // The lanterns are tested first because an empty river has an empty order too: 12 lanterns
    // with no match give page 1, no lanterns at all give page 0.
    content_->setCurrentIndex(model_.lanterns().empty() ? 0 : model_.order().empty() ? 1 : 2);
}

// The order matters: revealCards() does nothing unless the groups' page is already on show, and it
// needs the refreshed grid's places and height.
void RiverView::refreshContent(bool animated) {
    showContentPage();
    grid_->refresh(animated);
    revealCards();
}

void RiverView::refreshAnswer() {
    const auto& card = model_.askCard();
    answer_->setVisible(card.has_value());
    // Without a card the widget is only hidden and is not told to drop the one it had.
    if (card) answer_->setCard(*card);
}

void RiverView::revealCards() {
    if (content() != Content::groups) return;
    // The bar's value is how far the grid has moved up, so this is the viewport in the grid's
    // coordinates. At value 1000 with a viewport 600 high, bottom() is 1599, and older matches are
    // asked for once the grid's height is 2799 or less. The hook is called at each reveal within
    // that range while moreMatches() holds, so it has to bear repeated calls.
    const QRect visible(QPoint(0, scroll_->verticalScrollBar()->value()), scroll_->viewport()->size());
    grid_->reveal(visible);
    // The search's older matches are asked for a screen or two before the last card shown.
    if (model_.moreMatches() && visible.bottom() + 2 * visible.height() >= grid_->height()) model_.onWantsMoreMatches();
}

void RiverView::scrollToTarget() {
    // This is a copy, as clearing the target below would empty what a reference names. The
    // clearing also sends scrollTargetChanged, which enters this method again and returns at the
    // next line.
    const auto target = model_.scrollTarget();
    if (!target) return;
    // The place is known even for a card not made yet, so a target far outside the visible area
    // can be reached; a lantern that is not shown gives an empty rectangle and no scroll.
    const QRect place = grid_->place(*target);
    // The request is one-shot: the next one for the same card counts again.
    model_.setScrollTarget(std::nullopt);
    if (place.isNull()) return;
    QScrollBar* bar = scroll_->verticalScrollBar();
    // With the bar at 1000 and a viewport of 600, a card from 1500 to 1699 ends below 1600, so the
    // goal is 1699 - 600 + 1 = 1100 and the view then spans 1100 to 1699. The 1 is there because
    // QRect::bottom() is the last row inside the rectangle, not the one after it.
    const int top = bar->value(), bottom = top + scroll_->viewport()->height();
    int goal = top;
    // The least movement that shows the whole card.
    if (place.top() < top) goal = place.top();
    else if (place.bottom() > bottom) goal = place.bottom() - scroll_->viewport()->height() + 1;
    if (goal == top) return;
    if (reduceMotion_) {
        bar->setValue(goal);
        return;
    }
    // No start value is set, so the movement begins where the bar stands. Each step changes the
    // bar's value, which runs revealCards() and makes the cards along the way.
    auto* spring = new QPropertyAnimation(bar, "value", bar);
    spring->setDuration(RiverGrid::springMs());
    spring->setEasingCurve(RiverGrid::springCurve());
    spring->setEndValue(goal);
    spring->start(QAbstractAnimation::DeleteWhenStopped);
}

bool RiverView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape empties the field; an empty one leaves everything as it is.
        model_.setQuery("");
        // The key press is used up even when the field was already empty, so neither the field nor
        // the widgets around it get to act on it.
        return true;
    }
    // A taller viewport uncovers more of the grid while the bar's value may stay the same, so
    // valueChanged alone would leave places without cards. The event itself goes on to the
    // viewport.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) revealCards();
    return QWidget::eventFilter(watched, event);
}

void RiverView::paintEvent(QPaintEvent* event) {
    // Drawn once for each size: the cards above it repaint the page behind them at every scroll
    // and search.
    const qreal ratio = devicePixelRatioF();
    // The pixmap's size is in device pixels: a page of 800 by 600 at ratio 2 needs 1600 by 1200.
    // The ratio is compared too, as it sets how the pixmap is scaled.
    if (page_.size() != size() * ratio || page_.devicePixelRatio() != ratio) {
        page_ = QPixmap(size() * ratio);
        // Set before the painter opens, so that the gradient and rect() below can be given in the
        // widget's own coordinates.
        page_.setDevicePixelRatio(ratio);
        QPainter onto(&page_);
        QLinearGradient page(0, 0, 0, height());
        page.setColorAt(0, QColor(35, 38, 74));
        page.setColorAt(0.5, QColor(11, 16, 48));
        page.setColorAt(1, QColor(40, 30, 72));
        onto.fillRect(rect(), page);
    }
    QPainter painter(this);
    const QRectF area(event->rect());
    // Only the part to be repainted is copied. The target is in widget coordinates and the source
    // in device pixels: at ratio 2, an area at (10, 20) of 100 by 50 is taken from (20, 40), 200
    // by 100.
    painter.drawPixmap(area, page_, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

} // namespace orvane
