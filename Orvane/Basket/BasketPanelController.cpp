/*
 * Owns the basket's model, window and view, and decides when new contents reach them. An update
 * given a LanternList while the panel is hidden is only put aside; show applies it, sizes the
 * window from the resulting items and then brings it up with the keyboard. The panel goes away
 * through the model's close callback or when another window becomes active, unless that window is
 * a dialog of the application.
 */
#include "Orvane/Basket/BasketPanelController.h"

#include "Orvane/Basket/BasketPanel.h"
#include "Orvane/Basket/BasketView.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace orvane {

namespace {

// panelCardColumn equals BasketGrid's columnMin + columnSpacing, 120 + 14; if those change, the
// rows estimated in frame no longer follow the grid.
constexpr int panelMaximumWidth = 820, panelScreenMargin = 40, panelCardColumn = 134, panelSidePadding = 56;
constexpr int panelRowHeight = 170, panelDayHeight = 30, panelChrome = 110, panelEmptyHeight = 200, panelMaximumHeight = 600;
constexpr int panelBelowMenuBar = 8;

} // namespace

BasketPanelController::BasketPanelController(std::function<Date()> now, QObject* parent)
    : QObject(parent), now_(std::move(now)), panel_(std::make_unique<BasketPanel>()) {
    auto* layout = new QVBoxLayout(panel_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The frame decides the panel's size, never the content's wishes.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    view_ = new BasketView(model_, now_, panel_.get());
    layout->addWidget(view_);
    model_.setOnClose([this] { hide(); });
    connect(panel_.get(), &BasketPanel::resignedKey, this, [this] {
        // Asked once the keyboard has moved: the basket's own questions and alerts keep it open,
        // a click anywhere else puts it away.
        QTimer::singleShot(0, this, [this] {
            const QWidget* active = QApplication::activeWindow();
            // activeWindow is null when another application has the keyboard; the cast then gives
            // null too and the panel hides. If the panel has become active again in the meantime,
            // it stays.
            if (panel_->isActiveWindow() || qobject_cast<const QDialog*>(active)) return;
            hide();
        });
    });
}

// Defined here, where BasketPanel is a complete type, as std::unique_ptr needs in order to delete
// it.
BasketPanelController::~BasketPanelController() = default;

namespace {

// A template so that both update overloads can pass their own kind of list. A lantern without an
// entry in a map keeps nullopt there, and the result follows the list's order.
template <class Lanterns>
std::vector<BasketModel::Item> basketItems(const Lanterns& lanterns, const std::unordered_map<LanternID, Thumbnail>& pictures,
                                           const std::unordered_map<LanternID, QImage>& reveals) {
    std::vector<BasketModel::Item> items;
    items.reserve(lanterns.size());
    for (const auto& lantern : lanterns) {
        BasketModel::Item item{lantern, std::nullopt, std::nullopt, std::nullopt};
        if (const auto picture = pictures.find(lantern.id); picture != pictures.end()) {
            item.thumbnail = picture->second.image;
            item.duration = picture->second.duration;
        }
        if (const auto reveal = reveals.find(lantern.id); reveal != reveals.end()) item.reveal = reveal->second;
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

void BasketPanelController::update(const std::vector<Lantern>& lanterns,
                                   const std::unordered_map<LanternID, Thumbnail>& pictures,
                                   const std::unordered_map<LanternID, QImage>& reveals, int retentionDays,
                                   bool stripIsFull) {
    // This overload fills the model even while the panel is hidden, so an older update put aside
    // must go, or the next show would write it over this one.
    waiting_.reset();
    model_.setItems(basketItems(lanterns, pictures, reveals));
    model_.setRetentionDays(retentionDays);
    model_.setStripIsFull(stripIsFull);
}

void BasketPanelController::update(const LanternList& lanterns, const std::unordered_map<LanternID, Thumbnail>& pictures,
                                   const std::unordered_map<LanternID, QImage>& reveals, int retentionDays,
                                   bool stripIsFull) {
    // While hidden no items are built: each update replaces the one put aside before, and only the
    // last reaches the model, in show.
    if (!isShown()) {
        waiting_ = Waiting{lanterns, pictures, reveals, retentionDays, stripIsFull};
        return;
    }
    waiting_.reset();
    model_.setItems(basketItems(lanterns, pictures, reveals));
    model_.setRetentionDays(retentionDays);
    model_.setStripIsFull(stripIsFull);
}

// Estimates the size from the number of items in each day. On a 1920 by 1080 screen at 0, days of
// 3 and 2 items give a width of 820, (820 - 56) / 134 = 5 columns and one row a day, so 2 * 170 +
// 110 + 2 * 30 = 510 high, with left at 960 - 410 = 550. Days of 7 and 3 items need 3 rows, and
// their 680 is cut to 600. Each day rounds up to whole rows by itself, since days do not share a
// row.
QRect BasketPanelController::frame(const QRect& screen, const QRect& available, int menuBarHeight,
                                   const std::vector<std::size_t>& daySizes) {
    const int width = std::min(screen.width() - panelScreenMargin, panelMaximumWidth);
    const int columns = std::max(1, (width - panelSidePadding) / panelCardColumn);
    int rows = 0;
    for (const std::size_t size : daySizes) rows += static_cast<int>((size + columns - 1) / columns);
    int height = daySizes.empty() ? panelEmptyHeight : rows * panelRowHeight + panelChrome + static_cast<int>(daySizes.size()) * panelDayHeight;
    height = std::min({height, panelMaximumHeight, available.height() - panelScreenMargin});
    const int top = screen.top() + menuBarHeight + panelBelowMenuBar;
    const int left = screen.left() + screen.width() / 2 - width / 2;
    return {left, top, width, height};
}

void BasketPanelController::show(QScreen& screen) {
    // Comes first because the sizes below are read from the model. The exchange empties waiting_
    // before the setters emit, so the same update is not applied twice.
    if (auto waiting = std::exchange(waiting_, std::nullopt)) {
        model_.setItems(basketItems(waiting->lanterns, waiting->pictures, waiting->reveals));
        model_.setRetentionDays(waiting->retentionDays);
        model_.setStripIsFull(waiting->stripIsFull);
    }
    // Every item counts, not only those the search shows: the panel keeps its size while typing.
    const auto daySizes = BasketView::daySizes(model_.items(), now_(), Calendar::current());
    // Placed before it is shown, so it does not appear at its former size and then jump.
    panel_->setGeometry(frame(screen.geometry(), screen.availableGeometry(), ScreenUtilities::menuBarHeight(screen), daySizes));
    panel_->makeKeyAndOrderFront();
    // Typing goes to the search at once, as the panel opens.
    view_->searchField().setFocus(Qt::ActiveWindowFocusReason);
}

void BasketPanelController::hide() { panel_->orderOut(); }

// Also what makes the LanternList update choose between filling the model and waiting.
bool BasketPanelController::isShown() const { return panel_->isVisible(); }

} // namespace orvane
