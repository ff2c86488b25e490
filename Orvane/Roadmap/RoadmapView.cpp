/*
 * Shows the roadmap model as a header, an optional notice and one body that is replaced whole when
 * the tab or phase changes. Signals lead to scheduleRebuild, and the queued rebuildBody makes the
 * body for the present phase and tab. The roadmap and dev log tabs first list their rows as light
 * entries_; appendRows then turns them into widgets, a slice at a time, as fillView finds the
 * scroll position near the end. While the roadmap's order stays the same, refreshRows replaces
 * just the changed rows. built_, entries_ and sections_ belong to the present body and are reset
 * together.
 */
#include "Orvane/Roadmap/RoadmapView.h"

#include "Orvane/Roadmap/RoadmapFeatureRow.h"
#include "Orvane/Roadmap/RoadmapModel.h"
#include "Orvane/Roadmap/RoadmapRichText.h"
#include "Orvane/Roadmap/RoadmapRowStack.h"
#include "Orvane/Roadmap/RoadmapSectionTitle.h"
#include "Orvane/Roadmap/RoadmapStyle.h"
#include "Orvane/Roadmap/RoadmapSuggestView.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/SkeletonDateText.h"

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {
namespace {

using Tab = RoadmapModel::Tab;
using Kind = RoadmapModel::Phase::Kind;

// Rows made at a time, each slice laid out before the next is made: a row's word-wrapped labels
// cost milliseconds to lay out on a busy machine, and forty at once held the main thread half a
// second. A screen fills in a few turns of the event loop.
constexpr std::size_t rowSlice = 8;

// The features of the sections in order, as ids: a vote or an opened row leaves them as they were.
std::vector<std::int64_t> featureOrder(const std::vector<RoadmapSection::Positions>& sections,
                                       const std::vector<RoadmapFeature>& features) {
    // Two sections with positions {2, 0} and {1} over features with ids 10, 11 and 12 give 12, 10,
    // 11.
    std::vector<std::int64_t> ids;
    for (const auto& section : sections)
        for (const std::size_t at : section.features) ids.push_back(features[at].id);
    return ids;
}

QVBoxLayout* column(QWidget* widget, int spacing) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// A quiet line in the middle of an empty tab.
QWidget* empty(const QString& text, QWidget* parent) {
    auto* label = SettingsStyle::label(text, SettingsStyle::font(13), SettingsStyle::secondaryText(), parent);
    label->setObjectName("RoadmapEmpty");
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(0, 40, 0, 40);
    return label;
}

// A dev-log post: its date and feature over its text, with the amber bar along its leading edge.
class PostView final : public QWidget {
public:
    PostView(const RoadmapPost& post, QWidget* parent) : QWidget(parent) {
        auto* stack = column(this, 6);
        stack->setContentsMargins(12, 0, 0, 0);
        auto* header = new QHBoxLayout;
        header->setSpacing(6);
        const QFont font = SettingsStyle::font(12, QFont::Medium);
        header->addWidget(SettingsStyle::label(
            QString::fromStdString(skeletonDateText(post.date, "dMMMMy", Calendar::current())), font,
            SettingsStyle::secondaryText(), this));
        if (post.feature) {
            header->addWidget(SettingsStyle::label(QStringLiteral("\u00B7"), font, SettingsStyle::secondaryText(), this));
            auto* feature = SettingsStyle::label(QString::fromStdString(post.feature->title), font,
                                                 SettingsStyle::secondaryText(), this);
            // Ignored takes the title's own width out of the layout's sum, so a long feature title
            // is cut off rather than widening the whole view.
            feature->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            header->addWidget(feature, 1);
        } else {
            header->addStretch(1);
        }
        stack->addLayout(header);
        stack->addWidget(new RoadmapRichText(post.text, 13, this));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor bar = RoadmapStyle::amber();
        bar.setAlphaF(0.5f);
        painter.fillRect(QRect(0, 0, 2, height()), bar);
    }
};

} // namespace

RoadmapView::RoadmapView(RoadmapModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("RoadmapView");
    auto* stack = column(this, 16);

    auto* header = new QHBoxLayout;
    auto* segments = new QWidget(this);
    segments->setAccessibleName(tr("Section"));
    auto* segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(0);
    tabs_ = new QButtonGroup(this);
    const std::pair<Tab, QString> tabs[] = {{Tab::roadmap, tr("Roadmap")}, {Tab::devLog, tr("Dev Log")}, {Tab::suggest, tr("Suggest")}};
    for (const auto& [tab, title] : tabs) {
        auto* button = new QPushButton(title, segments);
        button->setObjectName("RoadmapTab");
        button->setCheckable(true);
        button->setFont(SettingsStyle::font(12));
        button->setStyleSheet("QPushButton { color: white; background: rgba(255,255,255,18); border: none;"
                              " padding: 4px 14px; }"
                              "QPushButton:checked { background: rgba(255,255,255,56); border-radius: 5px; }");
        // The button's id is the tab's enum value. The click handler casts it back and
        // refreshHeader looks the button up by it, so a new tab needs a button here.
        tabs_->addButton(button, static_cast<int>(tab));
        segmentRow->addWidget(button);
    }
    // idClicked comes from clicks, not from setChecked, so refreshHeader can check a button
    // without setting the tab again.
    connect(tabs_, &QButtonGroup::idClicked, this, [this](int id) { model_.setTab(static_cast<Tab>(id)); });
    header->addWidget(segments);
    header->addStretch(1);
    auto* reload = new QToolButton(this);
    reload->setObjectName("RoadmapReload");
    reload->setAutoRaise(true);
    reload->setIcon(QIcon(Symbols::tinted("arrow.clockwise", 14, SettingsStyle::primaryText(), devicePixelRatioF())));
    reload->setToolTip(tr("Reload"));
    reload->setAccessibleName(tr("Reload"));
    connect(reload, &QToolButton::clicked, this, [this] { model_.load(); });
    reload_ = reload;
    header->addWidget(reload);
    stack->addLayout(header);

    content_ = new QVBoxLayout;
    content_->setSpacing(20);
    stack->addLayout(content_);
    stack->addStretch(1);

    connect(&model_, &RoadmapModel::tabChanged, this, [this] {
        refreshHeader();
        scheduleRebuild();
    });
    connect(&model_, &RoadmapModel::phaseChanged, this, [this] {
        refreshHeader();
        refreshNotice();
        scheduleRebuild();
    });
    connect(&model_, &RoadmapModel::noticeChanged, this, &RoadmapView::refreshNotice);
    for (auto signal : {&RoadmapModel::payloadChanged, &RoadmapModel::expandedChanged, &RoadmapModel::pendingVotesChanged})
        connect(&model_, signal, this, [this] {
            // The form follows the model by itself; remaking it would take the editor from under the typing.
            if (suggest_) return;
            // A vote or an opened row is shown by replacing single rows, which keeps the other
            // rows already made. That needs a built roadmap list; on another tab, or with a
            // rebuild already waiting, the whole body is made anew.
            if (model_.phase().kind == Kind::loaded && model_.tab() == Tab::roadmap && list_ && !rebuildScheduled_)
                refreshRows();
            else
                scheduleRebuild();
        });
    refreshHeader();
    refreshNotice();
    rebuildBody();
    // Comes last, so that a signal sent at once by load finds the connections and the first body
    // in place. The result is kept for the destructor to cancel; the loads asked for by buttons
    // drop theirs.
    appearance_ = model_.load();
}

RoadmapView::~RoadmapView() { appearance_.cancel(); }

void RoadmapView::refreshHeader() {
    tabs_->button(static_cast<int>(model_.tab()))->setChecked(true);
    reload_->setEnabled(model_.phase().kind != Kind::loading);
}

void RoadmapView::scheduleRebuild() {
    // Later, never inside the click that changed the model: that click's row is among what goes.
    if (rebuildScheduled_) return;
    // Stays set until rebuildBody runs, so several signals in one turn, such as a new tab and a
    // new phase, cost one rebuild.
    rebuildScheduled_ = true;
    QMetaObject::invokeMethod(this, &RoadmapView::rebuildBody, Qt::QueuedConnection);
}

// Drops the old notice and makes a new one if it is due. In the loading and failed phases there is
// none: a failure fills the body with its own message.
void RoadmapView::refreshNotice() {
    if (notice_) {
        notice_->hide();
        notice_->deleteLater();
    }
    notice_ = nullptr;
    if (model_.phase().kind != Kind::loaded || !model_.notice()) return;
    notice_ = new QWidget(this);
    notice_->setObjectName("RoadmapNotice");
    auto* row = new QHBoxLayout(notice_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* icon = new QLabel(notice_);
    QPixmap symbol = Symbols::tinted("exclamationmark.triangle.fill", 12, RoadmapStyle::notice(), devicePixelRatioF());
    icon->setPixmap(symbol);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* text = SettingsStyle::label(RoadmapStyle::failureMessage(*model_.notice()), SettingsStyle::font(12),
                                      RoadmapStyle::notice(), notice_);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    content_->insertWidget(0, notice_);
}

void RoadmapView::rebuildBody() {
    // Cleared first, so that a change of the model while the body is being made can ask for
    // another rebuild.
    rebuildScheduled_ = false;
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    // These point into the old body or describe its rows. They are emptied before the new tab is
    // made, as roadmapTab and devLogTab add to entries_ and set list_ again.
    suggest_ = nullptr;
    list_ = nullptr;
    rows_ = nullptr;
    entries_.clear();
    sections_.clear();
    order_.clear();
    shownRows_.clear();
    built_ = 0;
    QWidget* body = nullptr;
    switch (model_.phase().kind) {
    case Kind::loading:
        body = progress(this);
        break;
    case Kind::failed:
        body = failureView(model_.phase().failure);
        break;
    case Kind::loaded:
        switch (model_.tab()) {
        case Tab::roadmap:
            body = roadmapTab();
            break;
        case Tab::devLog:
            body = devLogTab();
            break;
        case Tab::suggest:
            body = suggest_ = new RoadmapSuggestView(model_, this);
            break;
        }
        break;
    }
    body_ = body;
    content_->addWidget(body);
    // list_ is set by the two tabs with rows. The first slice is made at once, so the body doesn't
    // come up blank; the rest waits for the event loop.
    if (list_) {
        appendRows(rowSlice);
        scheduleFill();
    }
}

QWidget* RoadmapView::progress(QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* layout = column(holder, 0);
    layout->setContentsMargins(0, 60, 0, 60);
    auto* bar = new QProgressBar(holder);
    bar->setObjectName("RoadmapLoading");
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(120, 6);
    layout->addWidget(bar, 0, Qt::AlignHCenter);
    return holder;
}

// Returns the parts as well as the view, so the caller can name them. With an empty retry no
// button is made, and parts.retry has to be tested before use.
RoadmapView::Message RoadmapView::message(const char* symbol, const QString& text, std::function<void()> retry,
                                          QWidget* parent) {
    Message parts;
    parts.view = new QWidget(parent);
    auto* outer = column(parts.view, 0);
    outer->setContentsMargins(0, 40, 0, 40);
    auto* box = new QWidget(parts.view);
    box->setMaximumWidth(380);
    auto* stack = column(box, 12);
    stack->setContentsMargins(32, 32, 32, 32);
    parts.symbol = new QLabel(box);
    parts.symbol->setPixmap(Symbols::tinted(symbol, 28, SettingsStyle::secondaryText(), box->devicePixelRatioF()));
    stack->addWidget(parts.symbol, 0, Qt::AlignHCenter);
    parts.text = SettingsStyle::label(text, SettingsStyle::font(13), SettingsStyle::secondaryText(), box);
    parts.text->setWordWrap(true);
    parts.text->setAlignment(Qt::AlignHCenter);
    stack->addWidget(parts.text);
    if (retry) {
        parts.retry = new QPushButton(tr("Try Again"), box);
        // box as the context ends the connection with the box. retry is moved from here, so it
        // can't be tested or used after this.
        connect(parts.retry, &QPushButton::clicked, box, std::move(retry));
        stack->addWidget(parts.retry, 0, Qt::AlignHCenter);
    }
    // Centred by stretches rather than an alignment, so the box keeps the height its wrapped message needs.
    auto* centred = new QHBoxLayout;
    // With weights 1, 100 and 1 the box takes nearly all the width until it reaches its maximum of
    // 380; what is left is shared by the sides, 60 each in a view 500 wide.
    centred->addStretch(1);
    centred->addWidget(box, 100);
    centred->addStretch(1);
    outer->addLayout(centred);
    return parts;
}

QWidget* RoadmapView::failureView(RoadmapClient::Failure failure) {
    const bool offline = failure == RoadmapClient::Failure::offline;
    // A refusal is not something trying again can mend.
    std::function<void()> retry;
    if (failure != RoadmapClient::Failure::refused) retry = [this] { model_.load(); };
    const Message parts = message(offline ? "wifi.slash" : "exclamationmark.triangle",
                                  RoadmapStyle::failureMessage(failure), std::move(retry), this);
    parts.view->setObjectName("RoadmapFailure");
    parts.symbol->setObjectName(offline ? "RoadmapOfflineSymbol" : "RoadmapWarningSymbol");
    parts.text->setObjectName("RoadmapFailureMessage");
    if (parts.retry) parts.retry->setObjectName("RoadmapTryAgain");
    return parts.view;
}

QWidget* RoadmapView::roadmapTab() {
    auto* tab = new QWidget(this);
    auto* stack = column(tab, 20);
    auto* intro = SettingsStyle::label(tr("Vote for what you’d like Orvane to do next. A vote is kept with a scrambled "
                                          "form of this computer’s identity key, never the key itself."),
                                       SettingsStyle::font(12), SettingsStyle::secondaryText(), tab);
    intro->setWordWrap(true);
    stack->addWidget(intro);
    // Positions, not copies: thousands of described features are megabytes.
    sections_ = RoadmapSection::positions(model_.payload().features);
    order_ = featureOrder(sections_, model_.payload().features);
    if (sections_.empty()) stack->addWidget(empty(tr("Nothing on the roadmap yet."), tab));
    for (std::size_t section = 0; section < sections_.size(); ++section) {
        // An entry without a feature is the section's title. Sections with two and one features
        // give five entries: title, 0, 1, title, 0. The numbers count within the section, not in
        // the payload.
        entries_.push_back({section, std::nullopt});
        for (std::size_t feature = 0; feature < sections_[section].features.size(); ++feature)
            entries_.push_back({section, feature});
    }
    list_ = tab;
    rows_ = new RoadmapRowStack(tab);
    stack->addWidget(rows_);
    return tab;
}

QWidget* RoadmapView::devLogTab() {
    auto* tab = new QWidget(this);
    auto* stack = column(tab, 20);
    if (model_.payload().posts.empty()) stack->addWidget(empty(tr("No posts yet."), tab));
    // For a post the entry's first number is its position in the payload's posts, and no feature
    // is set.
    for (std::size_t post = 0; post < model_.payload().posts.size(); ++post) entries_.push_back({post, std::nullopt});
    list_ = tab;
    rows_ = new RoadmapRowStack(tab);
    stack->addWidget(rows_);
    return tab;
}

// Makes the row without a parent; the stack takes it over in append or replace. The state it was
// made from is stored in shownRows_ under the feature's id, for refreshRows to compare with the
// model's later state.
QWidget* RoadmapView::makeFeatureRow(const RoadmapFeature& feature, std::size_t position) {
    const std::int64_t id = feature.id;
    auto toggle = [this, id] {
        auto expanded = model_.expanded();
        // erase returns how many ids it removed: 1 means the row was open and is now closed, 0
        // means it was closed and the id goes in.
        if (!expanded.erase(id)) expanded.insert(id);
        model_.setExpanded(std::move(expanded));
    };
    // Captures the feature as the row shows it. The copy doesn't go stale, since refreshRows
    // replaces the row when its feature changes.
    auto vote = [this, feature] { model_.vote(feature); };
    const bool expanded = model_.expanded().contains(id);
    const bool pending = model_.pendingVotes().contains(id);
    auto* row = new RoadmapFeatureRow(feature, expanded, pending, toggle, vote);
    shownRows_[id] = {feature, position, expanded, pending, row};
    return row;
}

void RoadmapView::appendRows(std::size_t count) {
    if (!list_) return;
    const bool devLog = model_.tab() == Tab::devLog;
    // With 20 entries and 16 built, a slice of 8 ends at 20. built_ keeps its place between calls,
    // so no entry is made twice.
    const std::size_t end = std::min(entries_.size(), built_ + count);
    for (; built_ < end; ++built_) {
        const Entry& entry = entries_[built_];
        // Twenty points between posts and between sections, eight under a title and between its rows.
        if (devLog) {
            rows_->append(new PostView(model_.payload().posts[entry.section], rows_), 20);
        } else if (!entry.feature) {
            rows_->append(new RoadmapSectionTitle(sections_[entry.section].kind, rows_), 20);
        } else {
            // The entry counts within its section, and the section's list gives the position in
            // the payload: a section holding {4, 7} turns entry 1 into features[7].
            const std::size_t at = sections_[entry.section].features[*entry.feature];
            rows_->append(makeFeatureRow(model_.payload().features[at], at), 8);
        }
    }
}

// Walks up to the nearest scroll area around the view. It is looked up at each fill, as the view
// may be put into one after it was made.
QAbstractScrollArea* RoadmapView::scroller() const {
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) return area;
    return nullptr;
}

void RoadmapView::scheduleFill() {
    if (fillScheduled_) return;
    fillScheduled_ = true;
    QMetaObject::invokeMethod(this, &RoadmapView::fillView, Qt::QueuedConnection);
}

void RoadmapView::fillView() {
    fillScheduled_ = false;
    if (!list_ || built_ >= entries_.size()) return;
    QAbstractScrollArea* area = scroller();
    // Nothing scrolls around the view: every row shows at once, made a slice at a time.
    if (!area) {
        appendRows(rowSlice);
        return scheduleFill();
    }
    // Connects when the area found is a new one. Connecting at each fill would add one more call
    // per signal every time.
    if (area != watchedScroller_) {
        watchedScroller_ = area;
        QScrollBar* bar = area->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, &RoadmapView::scheduleFill);
        connect(bar, &QScrollBar::rangeChanged, this, &RoadmapView::scheduleFill);
    }
    // Until the rows made reach a screen past what is in view; the scroll bar's range grows as
    // each slice is laid out, and calls again.
    QScrollBar* bar = area->verticalScrollBar();
    const int screen = area->viewport()->height();
    // With the maximum at 1500 and a screen of 800, a value of 300 leaves 1200 below and makes
    // nothing; a value of 900 leaves 600 and makes a slice. A list too short to scroll leaves 0,
    // so it goes on.
    if (bar->maximum() - bar->value() > screen) return;
    appendRows(rowSlice);
    // A slice whose rows fit without changing the range would call no more.
    QTimer::singleShot(0, this, &RoadmapView::scheduleFill);
}

// Brings the rows up to date without remaking the list. Equal sections and equal ids mean that
// each stored position still leads to the same feature, which the lookup by shown.position below
// relies on.
void RoadmapView::refreshRows() {
    const std::vector<RoadmapFeature>& features = model_.payload().features;
    std::vector<RoadmapSection::Positions> sections = RoadmapSection::positions(features);
    // The rows made hold their features' positions: a payload of other lengths is another list.
    if (sections != sections_ || featureOrder(sections, features) != order_) return scheduleRebuild();
    // Only the rows made are looked at, never every feature.
    for (auto& [id, shown] : shownRows_) {
        if (!shown.row) continue;
        const RoadmapFeature& feature = features[shown.position];
        const bool expanded = model_.expanded().contains(id);
        const bool pending = model_.pendingVotes().contains(id);
        if (shown.feature == feature && shown.expanded == expanded && shown.pending == pending) continue;
        // The row clicked may be the one going: it is deleted once its click is over.
        QWidget* old = shown.row;
        // makeFeatureRow overwrites shown, the entry under the same id, so the old row is taken
        // out before it. The id already exists, so nothing is inserted into the map while the loop
        // walks it.
        QWidget* row = makeFeatureRow(feature, shown.position);
        rows_->replace(old, row);
        old->hide();
        old->deleteLater();
    }
}

} // namespace orvane
