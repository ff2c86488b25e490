#pragma once
#include "Orvane/Basket/BasketModel.h"
#include "OrvaneCore/Model/LanternList.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneSystem/Thumbnails/Thumbnail.h"

#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QScreen;

namespace orvane {

class BasketPanel;
class BasketView;

// The one basket panel of the run with its model: filled by the hub after every store update and
// privacy change, shown under the menu bar of a screen, and hidden when another window takes the
// keyboard, its close button or Escape is pressed, the river opens, or the application locks.
// Main thread only.
class BasketPanelController final : public QObject {
    Q_OBJECT

public:
    // `now` is the clock of the captions and of the days the panel's height counts.
    explicit BasketPanelController(std::function<Date()> now, QObject* parent = nullptr);
    ~BasketPanelController() override;

    BasketModel& model() { return model_; }
    BasketPanel& panel() const { return *panel_; }
    BasketView& view() const { return *view_; }

    // The basket lanterns (most recently put out first) with their pictures, the clear pictures of
    // veiled ones, the days they stay and whether the strip is full.
    void update(const std::vector<Lantern>& lanterns, const std::unordered_map<LanternID, Thumbnail>& pictures,
                const std::unordered_map<LanternID, QImage>& reveals, int retentionDays, bool stripIsFull);
    // The same from the store's shared list, which is not copied first. While the panel is hidden
    // the last of these waits, uncopied, for it to show: a burst updates the basket a batch at a
    // time, and each made the items of ten thousand cards nobody looked at.
    void update(const LanternList& lanterns, const std::unordered_map<LanternID, Thumbnail>& pictures,
                const std::unordered_map<LanternID, QImage>& reveals, int retentionDays, bool stripIsFull);
    // Sizes the panel for what it holds, places it under the screen's menu bar and brings it to the
    // front with the keyboard.
    void show(QScreen& screen);
    void hide();
    bool isShown() const;

    // The panel's frame on a screen (its frame, the area windows may use and the menu bar's
    // height) for day groups of these sizes: 820 wide at most, centred, 8 under the menu bar, one
    // 170-point row per line of cards, 30 per day and 110 around them, 200 when empty, and at most
    // 600 or the usable height less 40.
    static QRect frame(const QRect& screen, const QRect& available, int menuBarHeight,
                       const std::vector<std::size_t>& daySizes);

private:
    struct Waiting {
        LanternList lanterns;
        std::unordered_map<LanternID, Thumbnail> pictures;
        std::unordered_map<LanternID, QImage> reveals;
        int retentionDays = 0;
        bool stripIsFull = false;
    };
    std::optional<Waiting> waiting_;
    std::function<Date()> now_;
    BasketModel model_;
    std::unique_ptr<BasketPanel> panel_;
    BasketView* view_;
};

} // namespace orvane
