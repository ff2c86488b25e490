#pragma once
#include "Orvane/Studio/StudioSidebar.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace orvane {

class StudioPicturesPane;
class StudioSlider;
class SwatchButton;

// The panes of the studio's Background tab: ready gradients with colours matched to the screenshot
// and soft blobs, the painted landscapes, plain colours, and pictures. Every swatch is marked by
// comparing the sidebar's look with it, never by remembering a click, and every choice is one
// undoable change of the look. Which pane shows is the sidebar's; it changes nothing in the look.
class StudioBackgroundTab final : public QWidget {
    Q_OBJECT
public:
    explicit StudioBackgroundTab(StudioSidebar& sidebar, QWidget* parent = nullptr);

    // Shows one pane; the pictures pane is made anew each time it is shown.
    void showPane(StudioSidebar::BackgroundTab pane);
    // Marks and shows what the look holds now.
    void refresh();

    SwatchButton* fromImage() const { return fromImage_; }
    const std::vector<SwatchButton*>& gradients() const { return gradients_; }
    SwatchButton* mesh() const { return mesh_; }
    QWidget* colorsRow() const { return colorsRow_; }
    // The "Colors" row's wells: main, end and (for soft blobs) accent colour.
    const std::vector<SwatchButton*>& wells() const { return wells_; }
    StudioSlider* direction() const { return direction_; }
    const std::vector<SwatchButton*>& landscapes() const { return landscapes_; }
    QPushButton* shuffle() const { return shuffle_; }
    const std::vector<SwatchButton*>& plainColors() const { return plainColors_; }
    SwatchButton* customWell() const { return custom_; }
    // None while another pane shows.
    StudioPicturesPane* picturesPane() const { return pictures_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeGradientsPane();
    QWidget* makePaintingsPane();
    QWidget* makeColorsPane();
    void change(const std::function<void(BrandPreset&)>& change);
    // Asks for the landscapes' pictures while the Paintings pane shows; each swatch repaints when its
    // own arrives.
    void requestLandscapes();

    StudioSidebar& sidebar_;
    QWidget* gradientsPane_ = nullptr;
    QWidget* paintingsPane_ = nullptr;
    QWidget* colorsPane_ = nullptr;
    StudioPicturesPane* pictures_ = nullptr;
    SwatchButton* fromImage_ = nullptr;
    std::vector<SwatchButton*> gradients_;
    SwatchButton* mesh_ = nullptr;
    QWidget* colorsRow_ = nullptr;
    std::vector<SwatchButton*> wells_;
    StudioSlider* direction_ = nullptr;
    std::vector<SwatchButton*> landscapes_;
    QPushButton* shuffle_ = nullptr;
    std::vector<SwatchButton*> plainColors_;
    SwatchButton* custom_ = nullptr;
};

} // namespace orvane
