/*
 * Lays out put-out images as cards grouped by day, under a header with a search field and buttons,
 * and keeps them in step with the model. The model's signals lead to refresh, which updates the
 * header, groups the matching items, hands them to the grid with a caption function, and then
 * tells the grid which part is in sight. While the view is hidden, refresh stops after the header
 * and sets stale_, and showEvent does the waiting layout. Typing and button presses go the other
 * way, out through the model's callbacks.
 */
#include "Orvane/Basket/BasketView.h"

#include "Orvane/Basket/BasketGrid.h"
#include "Orvane/Layers/DarkControls.h"
#include "Orvane/Layers/DarkScrollBar.h"
#include "Orvane/Layers/GlassBackground.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Symbols/Symbols.h"
#include "LayerKit/Geometry/RoundedRect.h"
#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/Support/DayReckoner.h"
#include "OrvaneCore/Support/RelativeDateText.h"
#include "OrvaneCore/Support/SkeletonDateText.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// A flat day of 24 hours. The caption's deadline is the put-out time plus multiples of this, so it
// does not shift when the clocks change.
constexpr double basketSecondsPerDay = 86400;
const QColor basketSecondary = QColor::fromRgbF(1, 1, 1, 0.55f);

// The same white as basketSecondary in style sheet form: 0.55 × 255 is about 140. Labels drawn
// from text use this and symbols use the colour, so the two are changed together.
QString basketSecondaryStyle() { return QStringLiteral("color: rgba(255, 255, 255, 140);"); }

// The search field's rounded ground, white at 0.08.
class BasketSearchBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(layerkit::roundedRectPath(rect(), 7), QColor::fromRgbF(1, 1, 1, 0.08f));
    }
};

// The pixmap is drawn for the parent's pixel ratio while the label is fixed in logical points, so
// the symbol takes the same room on a dense screen. The parent is read at once and must not be
// null.
QLabel* basketSymbol(std::string_view symbol, int points, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(Symbols::tinted(symbol, points, colour, parent->devicePixelRatioF()));
    label->setFixedSize(points, points);
    return label;
}

} // namespace

namespace {

// The start of the day each put-out time falls in. The calendar is asked once a day met rather than
// once an item: the items come most recently put out first, so one day's run together, and ten
// thousand calendar questions held the main thread each time the basket was laid out.
class PutOutDays {
public:
    PutOutDays(const Calendar& calendar, Date now) : reckoner_(calendar), now_(now) {}

    // Remembers the last day as the half-open range from start_ to end_. After an item of 3 May at
    // 18:00, one of 3 May at 09:00 is answered from the range; one of 2 May falls before start_
    // and asks the calendar again.
    Date of(const BasketModel::Item& item) {
        // An item without a put-out time counts as put out now, so it joins today's group.
        const Date out = item.lantern.extinguishedAt.value_or(now_);
        if (known_ && out >= start_ && out < end_) return start_;
        const auto start = reckoner_.startOfDay(out);
        if (!start) {
            // With no start of day to be had, the item's own time stands for its day and the range
            // is dropped, so the next item asks anew.
            known_ = false;
            return out;
        }
        // The end comes from the calendar rather than from adding 86400 seconds, since a day on
        // which the clocks change is shorter or longer than that.
        const auto end = reckoner_.startOfDayAdding(*start, 1);
        // The range is reused only if it is not empty and really holds this item's time; a
        // calendar that answers oddly costs a question per item but puts none in a wrong day.
        known_ = end && *end > *start && out >= *start && out < *end;
        start_ = *start;
        if (known_) end_ = *end;
        return *start;
    }

private:
    DayReckoner reckoner_;
    Date now_;
    // Whether start_ and end_ may be read; end_ is left as it was when this is false.
    bool known_ = false;
    Date start_{0}, end_{0};
};

// Each day's place among the groups, newest day first, and which group each item joins.
template <class Items>
std::vector<std::pair<Date, std::size_t>> groupItems(const Items& items, Date now, const Calendar& calendar,
                                                     std::vector<std::size_t>& groupOf) {
    PutOutDays days(calendar, now);
    // Groups stand in the order their days are first met, and groupOf gets one index into that
    // order per item. Callers that want newest first sort afterwards.
    std::vector<std::pair<Date, std::size_t>> groups; // the day, its count
    groupOf.clear();
    groupOf.reserve(items.size());
    for (const auto& item : items) {
        const Date day = days.of(*item);
        // Searched from the back because neighbouring items mostly share a day, so the last group
        // is the likely match. A day met again out of order still finds its earlier group instead
        // of starting a second one.
        auto group = std::find_if(groups.rbegin(), groups.rend(), [&](const auto& g) { return g.first == day; });
        if (group == groups.rend()) {
            groups.emplace_back(day, 0);
            groupOf.push_back(groups.size() - 1);
        } else {
            // Turns the reverse iterator into a forward index: with three groups and a match in
            // the last, rend minus group is 3, and less 1 gives index 2.
            groupOf.push_back(static_cast<std::size_t>(groups.rend() - group) - 1);
        }
        // A new group starts at a count of 0, so this one step counts the item in both cases.
        ++groups[groupOf.back()].second;
    }
    return groups;
}

// Lets groupItems walk a vector of items as if it were a vector of pointers, without building one.
// It refers to the vector and must not outlive it; the iterator offers just what a range-based for
// loop needs.
struct Pointed {
    const std::vector<BasketModel::Item>& items;
    struct Iterator {
        std::vector<BasketModel::Item>::const_iterator at;
        const BasketModel::Item* operator*() const { return &*at; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at != other.at; }
    };
    Iterator begin() const { return {items.begin()}; }
    Iterator end() const { return {items.end()}; }
    std::size_t size() const { return items.size(); }
};

} // namespace

std::vector<BasketView::DayGroup> BasketView::dayGroups(const std::vector<BasketModel::Item>& items, Date now,
                                                        const Calendar& calendar) {
    // Pointers into the caller's vector, good for the length of this call; the items themselves
    // are copied once, by the overload below.
    std::vector<const BasketModel::Item*> pointed;
    pointed.reserve(items.size());
    for (const auto& item : items) pointed.push_back(&item);
    return dayGroups(pointed, now, calendar);
}

std::vector<std::size_t> BasketView::daySizes(const std::vector<BasketModel::Item>& items, Date now,
                                              const Calendar& calendar) {
    std::vector<std::size_t> groupOf;
    auto groups = groupItems(Pointed{items}, now, calendar, groupOf);
    // The same grouping and order as dayGroups, so for the same items, clock and calendar the
    // sizes match its groups one by one.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::size_t> sizes;
    sizes.reserve(groups.size());
    for (const auto& group : groups) sizes.push_back(group.second);
    return sizes;
}

std::vector<BasketView::DayGroup> BasketView::dayGroups(const std::vector<const BasketModel::Item*>& items, Date now,
                                                        const Calendar& calendar) {
    std::vector<std::size_t> groupOf;
    const auto counted = groupItems(items, now, calendar, groupOf);
    std::vector<DayGroup> groups;
    // The counts are known before any item is copied, so each group reserves its exact room and
    // does not grow while it is filled.
    groups.reserve(counted.size());
    for (const auto& [day, count] : counted) {
        groups.push_back(DayGroup{{}, day, {}});
        groups.back().items.reserve(count);
    }
    // Each item copied once, into its group.
    for (std::size_t i = 0; i < items.size(); ++i) groups[groupOf[i]].items.push_back(*items[i]);
    // Sorted after the filling, because groupOf holds places in the unsorted list; sorting earlier
    // would send items to the wrong days.
    std::stable_sort(groups.begin(), groups.end(), [](const DayGroup& a, const DayGroup& b) { return a.day > b.day; });
    DayReckoner reckoner(calendar);
    const Date today = reckoner.startOfDay(now).value_or(now);
    // If the calendar cannot give yesterday, it equals today, and the test for today below comes
    // first, so no group is wrongly titled as yesterday.
    const Date yesterday = reckoner.startOfDayAdding(today, -1).value_or(today);
    for (auto& group : groups) {
        if (group.day == today) group.title = tr("Today");
        else if (group.day == yesterday) group.title = tr("Yesterday");
        else group.title = QString::fromStdString(skeletonDateText(group.day, "EEEEdMMM", calendar));
    }
    return groups;
}

QString BasketView::caption(const Lantern& lantern, int retentionDays, Date now, const Calendar& calendar) {
    const Date out = lantern.extinguishedAt.value_or(now);
    DayReckoner reckoner(calendar);
    // Compares calendar days, not elapsed hours: an image put out at 23:50 shows its days left
    // from midnight on, though it went out minutes ago.
    if (reckoner.startOfDay(out) == reckoner.startOfDay(now)) {
        // A put-out time a moment ahead of the clock reads as now.
        //: A basket card's caption: "Put out" and how long ago, as "5 minutes ago".
        return tr("Put out %1").arg(QString::fromStdString(relativeDateText(std::min(now, out), now, calendar)));
    }
    // With 7 days of retention, an image put out exactly 2 days ago has its deadline 5 × 86400
    // seconds ahead, and 5 days are shown.
    const Date deadline = out.adding(retentionDays * basketSecondsPerDay);
    // A deadline already past, or a span that cannot be counted, reads as 0 rather than as a
    // negative number.
    const int left = std::max(0, CalendarMath::wholeDays(now, deadline, calendar).value_or(0));
    return tr("%n days left", nullptr, left);
}

QString BasketView::subtitle(std::size_t count, int retentionDays, bool leadsToRiver) {
    // Two counts, each with its own plural form.
    const QString fate = leadsToRiver
                             ? tr("each drifts down to the river after %n days", nullptr, retentionDays)
                             : tr("each goes to the Trash after %n days", nullptr, retentionDays);
    return tr("%Ln images", nullptr, int(count)) + QStringLiteral(" · ") + fate;
}

BasketView::BasketView(BasketModel& model, std::function<Date()> now, QWidget* parent)
    : QWidget(parent),
      model_(model),
      now_(std::move(now)),
      title_(new QLabel(tr("Put-out images"), this)),
      subtitle_(new QLabel(this)),
      search_(new QLineEdit),
      river_(new QPushButton(tr("View River"), this)),
      empty_(new QPushButton(tr("Empty Basket…"), this)),
      close_(new QToolButton(this)),
      banner_(new QWidget(this)),
      message_(new QLabel(this)),
      scroll_(new QScrollArea(this)),
      grid_(new BasketGrid(model)) {
    // Dark whatever the desktop's style, as the glass under it.
    QPalette dark = palette();
    // Set on the view itself so that its child widgets inherit these colours.
    dark.setColor(QPalette::Window, QColor(28, 28, 32));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::PlaceholderText, basketSecondary);
    dark.setColor(QPalette::Base, QColor(40, 40, 46));
    dark.setColor(QPalette::Button, QColor(70, 70, 78));
    dark.setColor(QPalette::ButtonText, Qt::white);
    // Must follow the line above: setting a role without naming a group sets it for the disabled
    // state too, and would undo this dimmer text.
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(255, 255, 255, 90));
    dark.setColor(QPalette::ToolTipBase, QColor(40, 40, 46));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    setPalette(dark);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(28, 22, 28, 22);
    page->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setSpacing(4);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    title_->setFont(SystemFonts::regular(20, QFont::Bold));
    subtitle_->setFont(SystemFonts::regular(12.5));
    subtitle_->setStyleSheet(basketSecondaryStyle());
    // The panel's width is set by its frame; a count line longer than it is cut rather than widening it.
    subtitle_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    subtitle_->setMinimumWidth(0);
    // Each resize of the label fits the text again. Because its horizontal policy ignores the
    // text's width, setting a shorter or longer text does not resize it in turn.
    subtitle_->installEventFilter(this);
    titles->addWidget(title_);
    header->addLayout(titles, 1);

    auto* box = new BasketSearchBox(this);
    box->setFixedSize(200, 26);
    auto* field = new QHBoxLayout(box);
    field->setContentsMargins(10, 0, 10, 0);
    field->setSpacing(6);
    field->addWidget(basketSymbol("magnifyingglass", 12, basketSecondary, this));
    search_->setParent(box);
    search_->setFrame(false);
    search_->setPlaceholderText(tr("Search the basket"));
    // A language that says more sees the hint elided in the field: it stays whole under the pointer.
    search_->setToolTip(search_->placeholderText());
    search_->setStyleSheet(QStringLiteral("background: transparent; color: white;"));
    search_->setFont(SystemFonts::regular(13));
    field->addWidget(search_);
    header->addWidget(box, 0, Qt::AlignTop);
    // On the panel's dark glass, as its close button: the style's own buttons are a light page's.
    for (QPushButton* button : {river_, empty_}) {
        button->setFont(SystemFonts::regular(12));
        makeDarkButton(*button);
    }
    header->addWidget(river_, 0, Qt::AlignTop);
    header->addWidget(empty_, 0, Qt::AlignTop);

    close_->setFixedSize(24, 24);
    close_->setIcon(QIcon(Symbols::tinted("xmark", 11, Qt::white, devicePixelRatioF())));
    close_->setIconSize(QSize(11, 11));
    // The radius is half the button's fixed side of 24, which makes the ground a circle; the two
    // numbers go together.
    close_->setStyleSheet(QStringLiteral("QToolButton { background: rgba(255, 255, 255, 26); border: none; border-radius: 12px; }"));
    close_->setToolTip(tr("Close"));
    close_->setAccessibleName(tr("Close"));
    header->addWidget(close_, 0, Qt::AlignTop);
    // The count line runs under the whole header, not only beside the search and the buttons,
    // where the retention it ends with was cut.
    auto* heading = new QVBoxLayout;
    heading->setSpacing(3);
    heading->addLayout(header);
    heading->addWidget(subtitle_);
    page->addLayout(heading);

    auto* bannerRow = new QHBoxLayout(banner_);
    bannerRow->setContentsMargins(0, 0, 0, 0);
    bannerRow->setSpacing(6);
    bannerRow->addWidget(basketSymbol("info.circle", 12, basketSecondary, this));
    auto* bannerText = new QLabel(tr("The strip is full: restoring an image puts out the oldest one."), banner_);
    bannerText->setFont(SystemFonts::regular(12));
    bannerText->setStyleSheet(basketSecondaryStyle());
    bannerRow->addWidget(bannerText);
    bannerRow->addStretch(1);
    page->addWidget(banner_);

    message_->setAlignment(Qt::AlignCenter);
    message_->setMinimumHeight(120);
    message_->setStyleSheet(basketSecondaryStyle());
    message_->setFont(SystemFonts::regular(13));
    // The message and the scroll area both take the spare height. A full refresh shows one and
    // hides the other, so whichever is shown fills the page below the header.
    page->addWidget(message_, 1);

    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The second selector reaches the grid, the child of the viewport, so that the glass painted
    // by paintEvent shows behind the cards.
    scroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    makeDarkScrollBar(*scroll_->verticalScrollBar());
    // The scroll area takes ownership of the grid, which was made without a parent.
    scroll_->setWidget(grid_);
    page->addWidget(scroll_, 1);

    // textEdited is sent for the user's typing and not for setText, so the setText in the
    // queryChanged handler below does not come back here.
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.setQuery(text.toStdString());
        model_.onQuery()(model_.query());
    });
    connect(river_, &QPushButton::clicked, this, [this] { model_.onShowRiver()(); });
    connect(empty_, &QPushButton::clicked, this, &BasketView::confirmEmpty);
    connect(close_, &QToolButton::clicked, this, [this] { model_.onClose()(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The window context lets Escape work wherever the focus is in the panel, the search field
    // included.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { model_.onClose()(); });
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &BasketView::revealVisible);
    // Cards are made once the visible area has its size.
    scroll_->viewport()->installEventFilter(this);

    connect(&model_, &BasketModel::itemsChanged, this, [this] { refresh(true); });
    connect(&model_, &BasketModel::queryChanged, this, [this] {
        // Set only when it differs, since setText moves the cursor to the end and would disturb
        // someone typing in the middle of a word.
        if (search_->text().toStdString() != model_.query()) search_->setText(QString::fromStdString(model_.query()));
        refresh(true);
    });
    connect(&model_, &BasketModel::textMatchesChanged, this, [this] { refresh(true); });
    // A changed picture updates its own card without a new layout. An identifier no longer among
    // the items is ignored.
    connect(&model_, &BasketModel::picturesChanged, this, [this](const LanternID& id) {
        const auto& items = model_.items();
        const auto item = std::find_if(items.begin(), items.end(), [&](const BasketModel::Item& i) { return i.lantern.id == id; });
        if (item != items.end()) grid_->setPictures(*item);
    });
    connect(&model_, &BasketModel::retentionDaysChanged, this, [this] { refresh(false); });
    connect(&model_, &BasketModel::stripIsFullChanged, this, [this] { refresh(false); });
    connect(&model_, &BasketModel::offersRiverChanged, this, &BasketView::refreshHeader);
    connect(&model_, &BasketModel::leadsToRiverChanged, this, &BasketView::refreshHeader);
    // The view is not visible yet, so this fills the header and sets stale_; the cards wait for
    // showEvent.
    refresh(false);
}

// Runs for a hidden view too. The count and the button follow the whole basket, not the search, so
// a query that matches nothing leaves both as they were.
void BasketView::refreshHeader() {
    const auto& items = model_.items();
    subtitleText_ = subtitle(items.size(), model_.retentionDays(), model_.leadsToRiver());
    fitSubtitle();
    river_->setVisible(model_.offersRiver());
    empty_->setEnabled(!items.empty());
    // An empty basket has nothing to restore, so the warning about restoring is left out.
    banner_->setVisible(model_.stripIsFull() && !items.empty());
}

void BasketView::refresh(bool animated) {
    refreshHeader();
    // A hidden basket is laid out as it shows, at the size it shows at: laid out here as well, the
    // places of two thousand cards were made twice at every opening, and again at every change of
    // a basket nobody looks at.
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    const auto visible = model_.visibleItemsInPlace();
    const bool none = visible.empty();
    message_->setVisible(none);
    scroll_->setVisible(!none);
    // The first text is for a basket without items, the second for one whose items the search
    // leaves out.
    message_->setText(model_.items().empty() ? tr("The basket is empty.") : tr("Nothing matches."));
    // Read once, so that the day titles and the captions agree even if midnight passes during the
    // layout.
    const Date now = now_();
    const Calendar calendar = Calendar::current();
    std::vector<BasketGrid::Group> groups;
    for (auto& day : dayGroups(visible, now, calendar)) groups.push_back({day.title, std::move(day.items)});
    // Written for the cards that are made, not for every item of a long basket.
    auto captionOf = [retention = model_.retentionDays(), now, calendar](const Lantern& lantern) {
        // The captured values are copies, so a card made later, while scrolling, is captioned by
        // the same clock as the rest of this layout.
        return caption(lantern, retention, now, calendar);
    };
    grid_->setGroups(std::move(groups), model_.stripIsFull(), animated && isVisible(), std::move(captionOf));
    revealVisible();
}

void BasketView::revealVisible() {
    const QWidget* viewport = scroll_->viewport();
    // The viewport's corner in the grid's coordinates: scrolled down by 300, its point (0, 0)
    // becomes (0, 300), and the rectangle covers what is in sight. This runs after scrolling, a
    // resize of the viewport and a new layout.
    grid_->reveal(QRect(grid_->mapFrom(viewport, QPoint(0, 0)), viewport->size()));
}

void BasketView::confirmEmpty() {
    QMessageBox ask(QMessageBox::Warning, tr("Orvane"), tr("Empty the basket?"), QMessageBox::NoButton, window());
    ask.setInformativeText(tr("Images in Orvane's folders go to the Trash, where you can still get them back. Images "
                              "elsewhere stay where they are."));
    QPushButton* emptyIt = ask.addButton(tr("Empty Basket"), QMessageBox::AcceptRole);
    ask.addButton(QMessageBox::Cancel);
    // Return confirms; Cancel, Escape and closing the box leave another button clicked, and the
    // test below then stops.
    ask.setDefaultButton(emptyIt);
    auto* permanently = new QCheckBox(tr("Delete Orvane's images permanently, skipping the Trash"));
    ask.setCheckBox(permanently);
    ask.exec();
    if (ask.clickedButton() != emptyIt) return;
    // Read while the box lives, since the box owns the check box.
    const bool skipTrash = permanently->isChecked();
    if (skipTrash) {
        QMessageBox again(QMessageBox::Critical, tr("Orvane"), tr("Delete these images permanently?"),
                          QMessageBox::NoButton, window());
        again.setInformativeText(tr("They will not be in the Trash and cannot be brought back."));
        QPushButton* deleteThem = again.addButton(tr("Delete Permanently"), QMessageBox::DestructiveRole);
        again.addButton(QMessageBox::Cancel);
        again.setDefaultButton(deleteThem);
        again.exec();
        // Turning down the second question drops the whole request; it does not fall back to the
        // Trash.
        if (again.clickedButton() != deleteThem) return;
    }
    model_.onEmpty()(skipTrash);
}

void BasketView::fitSubtitle() {
    // Cut with an ellipsis where the header leaves too little room, never in the middle of a letter.
    subtitle_->setText(subtitle_->fontMetrics().elidedText(subtitleText_, Qt::ElideRight, subtitle_->width()));
    // The tooltip gives the whole line only when it was cut.
    subtitle_->setToolTip(subtitle_->text() == subtitleText_ ? QString() : subtitleText_);
}

bool BasketView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == subtitle_ && event->type() == QEvent::Resize) fitSubtitle();
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) revealVisible();
    // The resize is passed on, so the watched widgets still handle it themselves. Their new size
    // is already set when this event arrives, so the steps above measure the right width.
    return QWidget::eventFilter(watched, event);
}

void BasketView::showEvent(QShowEvent* event) {
    // A compositing manager may have started or stopped since the panel was last shown.
    translucent_ = compositingManagerRuns();
    if (stale_) {
        // The scroll area gives the grid its width only after this: the cards are placed at the
        // width they will stand at.
        if (grid_->width() != scroll_->viewport()->width()) grid_->resize(scroll_->viewport()->width(), grid_->height());
        // Qt has marked the view visible before this event, so refresh passes its visibility check
        // and clears stale_. The cards appear in place without animation.
        refresh(false);
    }
    QWidget::showEvent(event);
}

void BasketView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    GlassBackground::paint(painter, rect(), 16, translucent_);
}

} // namespace orvane
