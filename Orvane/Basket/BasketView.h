#pragma once
#include "Orvane/Basket/BasketModel.h"
#include "OrvaneCore/Support/Calendar.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace orvane {

class BasketGrid;

// The basket panel's content: a dark rounded glass sheet with the title, the count and where the
// images go, the search field, "View River", "Empty Basket…" and the close button; the banner of
// a full strip; and the put-out images grouped by the day they went out. It reads the model and
// calls its callbacks; the only thing it does itself is ask twice before the basket is emptied.
class BasketView final : public QWidget {
    Q_OBJECT

public:
    // The day groups of the items: (title, items in their order), newest day first.
    struct DayGroup {
        QString title;
        Date day;
        std::vector<BasketModel::Item> items;
    };

    // `now` is the clock the captions and day titles read.
    BasketView(BasketModel& model, std::function<Date()> now, QWidget* parent = nullptr);

    // "Today", "Yesterday", else the weekday, day and short month in the calendar's locale; items
    // grouped by the day they went out (now for an item without a date).
    static std::vector<DayGroup> dayGroups(const std::vector<BasketModel::Item>& items, Date now,
                                           const Calendar& calendar);
    static std::vector<DayGroup> dayGroups(const std::vector<const BasketModel::Item*>& items, Date now,
                                           const Calendar& calendar);
    // How many items each of those groups holds, newest day first, with no item copied.
    static std::vector<std::size_t> daySizes(const std::vector<BasketModel::Item>& items, Date now,
                                             const Calendar& calendar);
    // "Put out 5 minutes ago" for a lantern put out today, else the whole days left before it goes.
    static QString caption(const Lantern& lantern, int retentionDays, Date now, const Calendar& calendar);
    static QString subtitle(std::size_t count, int retentionDays, bool leadsToRiver);

    // "Empty Basket…": the question, the second question when the files are to skip the Trash,
    // then onEmpty with that choice; any other answer changes nothing.
    void confirmEmpty();

    QLabel& title() const { return *title_; }
    QLabel& subtitleLabel() const { return *subtitle_; }
    // The count line whole, before it is cut to fit.
    const QString& subtitleText() const { return subtitleText_; }
    QLineEdit& searchField() const { return *search_; }
    QPushButton& riverButton() const { return *river_; }
    QPushButton& emptyButton() const { return *empty_; }
    QToolButton& closeButton() const { return *close_; }
    QWidget& banner() const { return *banner_; }
    QLabel& message() const { return *message_; }
    QScrollArea& scrollArea() const { return *scroll_; }
    BasketGrid& grid() const { return *grid_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh(bool animated);
    void refreshHeader();
    void revealVisible();
    void fitSubtitle();

    BasketModel& model_;
    std::function<Date()> now_;
    QLabel* title_;
    QLabel* subtitle_;
    QLineEdit* search_;
    QPushButton* river_;
    QPushButton* empty_;
    QToolButton* close_;
    QWidget* banner_;
    QLabel* message_;
    QScrollArea* scroll_;
    BasketGrid* grid_;
    bool translucent_ = false;
    // Changed while hidden: refreshed as it shows.
    bool stale_ = false;
    QString subtitleText_;
};

} // namespace orvane
