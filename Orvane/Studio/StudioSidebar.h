#pragma once
#include "Orvane/Studio/StudioSlider.h"
#include "OrvaneCore/Brand/BrandPreset.h"

#include <QWidget>

#include <functional>
#include <string>

class QGraphicsOpacityEffect;
class QLabel;
class QScrollArea;

namespace orvane {

class BrandKitFeature;
class EditorDocument;
class SegmentedPicker;
class StudioBackgroundTab;
class StudioCanvasTab;
class StudioFrameTab;
class StudioLooksRow;
class SwitchToggle;

// One colour of the look's background as a colour well reads and writes it.
struct ColorBinding {
    std::function<BrandColor()> get;
    std::function<void(const BrandColor&)> set;
};

// The studio's column beside the editor's canvas, 264 points wide: the row of looks, the tabs
// Background, Frame and Canvas with the chosen tab's controls, and under them a switch that makes
// the editor's look the one Shift-drag and "Beautify & Copy" use. It keeps no copy of the look:
// every control shows the document's look (the default look while there is none, dimmed) and
// changes it as an undoable edit of the document. Which tab shows is its only state; hiding the
// studio starts it over on Background and Gradients. Main thread only.
class StudioSidebar final : public QWidget {
    Q_OBJECT
public:
    enum class Tab { background, frame, size };
    enum class BackgroundTab { gradients, paintings, colors, pictures };
    static constexpr int fixedWidth = 264;
    static constexpr double dimmedOpacity = 0.55;

    StudioSidebar(EditorDocument& document, BrandKitFeature& kit, QWidget* parent = nullptr);

    EditorDocument& document() const { return document_; }
    BrandKitFeature& brandKit() const { return kit_; }

    // The look every control shows: the document's, or the default look while it has none.
    BrandPreset look() const;
    // A number of the look for a slider; writing it is a change of the look joined to the last one
    // of the same key.
    NumberBinding numberBinding(double BrandPreset::*field, std::string mergeKey) const;
    // The same number shown from 0 to 100 for a fraction stored from 0 to 1.
    NumberBinding percentBinding(double BrandPreset::*field, std::string mergeKey) const;
    ColorBinding colorBinding(BrandColor BrandBackground::*field, std::string mergeKey) const;

    Tab tab() const { return tab_; }
    void setTab(Tab tab);
    BackgroundTab backgroundTab() const { return backgroundTab_; }
    void setBackgroundTab(BackgroundTab tab);

    // The opacity the chosen tab's controls are drawn at.
    double contentOpacity() const;
    StudioLooksRow* looksRow() const { return looks_; }
    SegmentedPicker* tabPicker() const { return tabPicker_; }
    SegmentedPicker* backgroundPicker() const { return backgroundPicker_; }
    // Where the chosen background pane is placed.
    QWidget* backgroundPaneHost() const { return backgroundPanes_; }
    StudioBackgroundTab* backgroundPanes() const { return backgroundPaneView_; }
    StudioFrameTab* frameTab() const { return frameTab_; }
    StudioCanvasTab* canvasTab() const { return canvasTab_; }
    SwitchToggle* footerSwitch() const { return footerSwitch_; }
    QLabel* footerLabel() const { return footerLabel_; }
    QScrollArea* scroller() const { return scroller_; }

private:
    void refresh();
    void showTab();
    QWidget* makeFooter();

    EditorDocument& document_;
    BrandKitFeature& kit_;
    Tab tab_ = Tab::background;
    BackgroundTab backgroundTab_ = BackgroundTab::gradients;
    QScrollArea* scroller_ = nullptr;
    StudioLooksRow* looks_ = nullptr;
    SegmentedPicker* tabPicker_ = nullptr;
    QWidget* tabContent_ = nullptr;
    QGraphicsOpacityEffect* dimming_ = nullptr;
    QWidget* backgroundTabView_ = nullptr;
    SegmentedPicker* backgroundPicker_ = nullptr;
    QWidget* backgroundPanes_ = nullptr;
    StudioBackgroundTab* backgroundPaneView_ = nullptr;
    StudioFrameTab* frameTab_ = nullptr;
    StudioCanvasTab* canvasTab_ = nullptr;
    SwitchToggle* footerSwitch_ = nullptr;
    QLabel* footerLabel_ = nullptr;
};

} // namespace orvane
