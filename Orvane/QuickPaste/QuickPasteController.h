#pragma once
#include "Orvane/QuickPaste/QuickPasteItem.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace orvane {

class QuickPasteHUD;
class QuickPastePanel;

// Opens and closes the quick-paste picker and shows the label after a choice. The hub sets
// `onChoose` and may set `chosenLabel` while it handles a choice. A choice whose copy has to wait
// (an owner check) withholds the label; the hub presents it once the copy is made, so nothing
// says "Copied" for a copy that never happened. Main thread only.
class QuickPasteController final : public QObject {
    Q_OBJECT

public:
    using Item = QuickPasteItem;

    QuickPastePanel* panel() const;
    QuickPasteHUD* hud() const;
    bool isOpen() const { return panel() != nullptr; }

    std::function<void(const LanternID&)> onChoose = [](const LanternID&) {};
    std::optional<QString> chosenLabel;
    // The desktop's side, replaceable for tests.
    std::function<void()> beep;
    std::function<QPointF()> mouseLocation;

    QuickPasteController();
    ~QuickPasteController() override;

    // Closes an open picker; else opens one at the pointer with the first five items, or beeps
    // when there are none. No X11 window can be kept out of another client's screen grab, so
    // `hideFromScreenSharing` changes nothing here.
    void toggle(std::vector<Item> items, bool hideFromScreenSharing, bool reduceMotion);
    // Closes the open picker; with `showingLabel` then shows the label at the pointer.
    void close(bool showingLabel);
    // From within `onChoose`: the copy comes later, and with it `presentLabel`.
    void withholdLabel() { labelWithheld_ = true; }
    void presentLabel();

private:
    void choose(const LanternID& id);
    void cancel();

    QPointer<QuickPastePanel> panel_;
    // Panels whose cards are still flying back; they go with the controller if it goes first.
    std::vector<QPointer<QuickPastePanel>> closing_;
    QPointer<QuickPasteHUD> hud_;
    bool labelWithheld_ = false;
};

} // namespace orvane
