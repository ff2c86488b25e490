/*
 * Builds the settings window and keeps its sidebar and detail column in step with two values: the
 * selected pane and the panes the search leaves visible. Typing recomputes the visible panes and
 * may move the selection; clicking a row can move only the selection. The state is changed first,
 * then refreshSidebar shows it in the rows, and rebuildDetail replaces the detail's content if the
 * selection moved. The constructor has to make the sidebar and the scroll area before those two
 * run, as they use the widgets unchecked.
 */
#include "Orvane/Settings/Window/SettingsView.h"

#include "Orvane/Layers/DarkScrollBar.h"

#include "Orvane/Settings/Panes/AboutPane.h"
#include "Orvane/Settings/Panes/GeneralPane.h"
#include "Orvane/Settings/Panes/StripPane.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"
#include "Orvane/Settings/Window/SettingsPanes.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Settings/Window/SidebarRow.h"
#include "Orvane/Settings/Window/SidebarSearchField.h"
#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// The sidebar's own background over the window's, with a hairline on its trailing edge.
class Sidebar final : public QWidget {
public:
    explicit Sidebar(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(44, 44, 48, 235));
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel wide and centred a quarter pixel from the edge, so the stroke isn't
        // clipped: in a width of 214 it covers 213.5 to 214.
        painter.setPen(QPen(QColor(255, 255, 255, 20), 0.5));
        painter.drawLine(QLineF(width() - 0.25, 0, width() - 0.25, height()));
    }
};

// The line between the sidebar's two groups.
class GroupSeparator final : public QWidget {
public:
    explicit GroupSeparator(QWidget* parent) : QWidget(parent) { setFixedHeight(17); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(8, 8, width() - 16, 1), QColor(255, 255, 255, 26));
    }
};

// Folds only the text. The caller passes a query already folded the same way, or a capital in it
// would never match.
bool containsFolded(const QString& text, const std::string& foldedQuery) {
    return foldText(text.toStdString()).find(foldedQuery) != std::string::npos;
}

} // namespace

SettingsView::SettingsView(SettingsPane pane, PaneMaker makePane, QWidget* parent)
    : QWidget(parent), pane_(pane), paneMaker_(std::move(makePane)) {
    setObjectName("SettingsView");
    // Children inherit it, so labels that set no colour of their own, such as the pane's heading,
    // come out light.
    setPalette(SettingsStyle::palette());
    setAutoFillBackground(true);
    setMinimumSize(760, 520);
    // Wheel turns reach the pickers before the scrolling pane; see eventFilter.
    QCoreApplication::instance()->installEventFilter(this);
    auto* stack = new QHBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(makeSidebar());

    detail_ = new QScrollArea(this);
    detail_->setObjectName("SettingsDetail");
    detail_->setFrameShape(QFrame::NoFrame);
    detail_->setWidgetResizable(true);
    detail_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detail_->viewport()->setAutoFillBackground(false);
    makeDarkScrollBar(*detail_->verticalScrollBar());
    stack->addWidget(detail_, 1);

    // makeSidebar sets search_, so this has to come after it.
    connect(search_, &QLineEdit::textChanged, this, &SettingsView::searchChanged);
    visible_ = visiblePanes({});
    refreshSidebar();
    rebuildDetail();
    search_->setFocus();
}

QWidget* SettingsView::makeSidebar() {
    auto* sidebar = new Sidebar(this);
    sidebar->setFixedWidth(214);
    auto* column = new QVBoxLayout(sidebar);
    // The desktop draws the title bar above the content, so the sidebar needs no room for one.
    column->setContentsMargins(10, 12, 10, 12);
    column->setSpacing(2);
    auto* search = new SidebarSearchField(sidebar);
    search_ = search->field();
    column->addWidget(search);
    column->addSpacing(8);
    for (SettingsPane pane : allSettingsPanes) {
        // roadmap is the first pane of the lower group in the array, so the separator is laid out
        // just above its row.
        if (pane == SettingsPane::roadmap) {
            groupSeparator_ = new GroupSeparator(sidebar);
            column->addWidget(groupSeparator_);
        }
        auto* row = new SidebarRow(pane, sidebar);
        connect(row, &SidebarRow::clicked, this, [this, pane] { showPane(pane); });
        rows_.emplace(pane, row);
        column->addWidget(row);
    }
    // As wide as the longest pane's title needs in this language, never cut short.
    const QMargins margins = column->contentsMargins();
    int widest = 0;
    // A widest row of 220 gives a sidebar of 240 with the two margins of 10; one of 180 needs 200
    // and gets the minimum of 214.
    for (const auto& [pane, row] : rows_) widest = std::max(widest, row->sizeHint().width());
    sidebar->setFixedWidth(std::max(214, widest + margins.left() + margins.right()));
    noResults_ = new QLabel(tr("No Results"), sidebar);
    noResults_->setObjectName("NoResults");
    noResults_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    noResults_->setFont(SettingsStyle::font(13));
    noResults_->setContentsMargins(0, 12, 0, 0);
    QPalette palette = noResults_->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgbF(0.6f, 0.6f, 0.6f));
    noResults_->setPalette(palette);
    column->addWidget(noResults_);
    column->addStretch(1);
    return sidebar;
}

// The query is trimmed and folded once, then sought as a substring of the title and the terms in
// the language shown. With the English texts, dev finds Privacy by its device details and Roadmap
// by Dev Log.
std::vector<SettingsPane> SettingsView::visiblePanes(const QString& search) {
    const std::string query = foldText(trimmingBlanks(search.toStdString()));
    std::vector<SettingsPane> visible;
    for (SettingsPane pane : allSettingsPanes) {
        QStringList texts = SettingsPanes::searchTerms(pane);
        texts.prepend(SettingsPanes::title(pane));
        if (query.empty() ||
            std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return containsFolded(text, query); }))
            visible.push_back(pane);
    }
    return visible;
}

void SettingsView::searchChanged() {
    visible_ = visiblePanes(search_->text());
    // Remembered so that the detail is rebuilt only when the selection moves; otherwise each key
    // typed would throw away the pane and its scroll position. With General open, dev selects
    // Privacy, the first found.
    const SettingsPane before = pane_;
    // With nothing found the detail keeps its pane; a pane the search hides gives way to the first found.
    if (!visible_.empty() && std::find(visible_.begin(), visible_.end(), pane_) == visible_.end())
        pane_ = visible_.front();
    refreshSidebar();
    if (pane_ != before) rebuildDetail();
    revealFoundSection();
}

// Looks through the labels that a pane has named SectionTitle. It has to run after a possible
// rebuild, so that it searches the new pane's titles.
void SettingsView::revealFoundSection() {
    const std::string query = foldText(trimmingBlanks(search_->text().toStdString()));
    if (query.empty() || !detail_->widget()) return;
    for (QLabel* title : detail_->widget()->findChildren<QLabel*>("SectionTitle"))
        if (containsFolded(title->text(), query)) {
            // After the pane is laid out, so the section stands where it will be shown.
            QTimer::singleShot(0, this, [this, section = QPointer<QWidget>(title->parentWidget())] {
                // Another rebuild may delete the section before the timer fires; the QPointer is
                // then null and nothing scrolls.
                if (section) detail_->ensureWidgetVisible(section, 0, 0);
            });
            return;
        }
}

void SettingsView::showPane(SettingsPane pane) {
    if (pane == pane_) return;
    // Both calls below read pane_, so it is set first. visible_ stays as it is, so a pane can be
    // open while the search hides its row.
    pane_ = pane;
    refreshSidebar();
    rebuildDetail();
}

void SettingsView::refreshSidebar() {
    bool upper = false, lower = false;
    for (auto& [pane, row] : rows_) {
        const bool listed = std::find(visible_.begin(), visible_.end(), pane) != visible_.end();
        row->setVisible(listed);
        row->setSelected(pane == pane_);
        (isLowerGroup(pane) ? lower : upper) |= listed;
    }
    // Shown only when both groups list rows: dev leaves one on each side, while vote leaves
    // Roadmap alone and hides the line.
    groupSeparator_->setVisible(upper && lower);
    noResults_->setVisible(visible_.empty());
}

QWidget* SettingsView::makePane(SettingsPane pane) {
    // The maker goes first and can replace any pane; a null from it falls through to the built-in
    // ones.
    if (paneMaker_)
        if (QWidget* made = paneMaker_(pane)) return made;
    switch (pane) {
    case SettingsPane::general: return new GeneralPane;
    case SettingsPane::strip: return new StripPane;
    case SettingsPane::about: return new AboutPane;
    case SettingsPane::roadmap: return new QWidget;
    default: return new UnavailablePane;
    }
}

void SettingsView::rebuildDetail() {
    auto* content = new QWidget;
    content->setObjectName("SettingsDetailContent");
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(26, 18, 26, 24);
    column->setSpacing(14);
    auto* heading = new QLabel(SettingsPanes::title(pane_), content);
    heading->setObjectName("PaneHeading");
    heading->setFont(SettingsStyle::font(20, QFont::Bold));
    heading->setContentsMargins(0, 4, 0, 2);
    column->addWidget(heading);
    column->addWidget(makePane(pane_));
    column->addStretch(1);
    // Deletes the previous content with its pane at once and takes ownership of the new one. The
    // layout is in place by now, as QScrollArea needs it set before this call.
    detail_->setWidget(content);
}

// isHidden tells what refreshSidebar asked for even before the window is shown, when isVisible
// would be false for every row.
std::vector<SettingsPane> SettingsView::listedPanes() const {
    std::vector<SettingsPane> listed;
    for (SettingsPane pane : allSettingsPanes)
        if (!rows_.at(pane)->isHidden()) listed.push_back(pane);
    return listed;
}

bool SettingsView::showsNoResults() const { return !noResults_->isHidden(); }
bool SettingsView::showsGroupSeparator() const { return !groupSeparator_->isHidden(); }
QWidget* SettingsView::detail() const { return detail_->widget(); }

bool SettingsView::eventFilter(QObject* watched, QEvent* event) {
    // The wheel scrolls the pane: a picker the pointer passes on the way would otherwise take the
    // turn and change its setting unasked. Pickers still change by click and by keyboard.
    if (event->type() == QEvent::Wheel) {
        auto* picker = qobject_cast<QComboBox*>(watched);
        // The filter sees the events of the whole application, so pickers outside this detail have
        // to be let through.
        if (picker && detail_->isAncestorOf(picker)) {
            QCoreApplication::sendEvent(detail_->verticalScrollBar(), event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvane
