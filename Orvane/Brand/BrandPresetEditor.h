#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QSlider;
class QTimer;
class QVBoxLayout;

namespace orvane {

class BrandKitFeature;

// The editor of one brand preset under the brand kit's section: a live preview of the look drawn
// around the newest capture that may be shown plainly (else a built-in sample), then a row per option. Every change goes to
// its owner at once; the preview is drawn on the brand kit's worker 120 ms after the last change,
// and only the newest drawing reaches the screen. Main thread only.
class BrandPresetEditor final : public QWidget {
    Q_OBJECT

  public:
    BrandPresetEditor(BrandKitFeature& kit, BrandPreset preset,
                      std::function<void(const BrandPreset&)> write, QWidget* parent = nullptr);
    ~BrandPresetEditor() override;

    const Uuid& presetID() const { return preset_.id; }
    const BrandPreset& preset() const { return preset_; }
    const std::optional<QImage>& source() const { return source_; }
    const std::optional<QImage>& preview() const { return preview_; }
    // Drawings started since the editor was made.
    int rendersStarted() const { return rendersStarted_; }
    // Whether a drawing waits for the pause after the last change.
    bool renderPending() const;

    // The 1200 × 760 stand-in screenshot: bars like lines of text over a button.
    static std::optional<QImage> makeSampleImage();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void loadSample();
    void render();
    // Stores an edit through the owner and draws it after the pause.
    void edit(const std::function<void(BrandPreset&)>& change, bool rowsChange = false);
    void rebuild();
    void showPreview();
    std::vector<QWidget*> rows();
    QWidget* sliderRow(const QString& title, double low, double high, double value,
                       std::function<QString(double)> label, std::function<void(BrandPreset&, double)> store,
                       bool divider = true);
    QWidget* colorWells(const std::vector<BrandColor BrandBackground::*>& colors);
    QWidget* picker(const QString& title, const std::vector<std::pair<QString, int>>& choices, int current,
                    std::function<void(BrandPreset&, int)> store);
    QWidget* pictureRow();
    QWidget* logoRow();
    QWidget* windowRow();
    QWidget* cornerRow();
    QWidget* sizeRow();
    QWidget* textRow(const QString& title, const QString& placeholder, std::string BrandPreset::*field,
                     bool divider);
    void chooseBackgroundPicture();
    void chooseLogo();

    BrandKitFeature& kit_;
    BrandPreset preset_;
    std::function<void(const BrandPreset&)> write_;
    std::optional<QImage> source_;
    std::optional<QImage> preview_;
    // Each load and drawing carries the number it was started with; a later start makes it stale.
    int sampleRun_ = 0;
    int renderRun_ = 0;
    int rendersStarted_ = 0;
    QTimer* pause_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QWidget* section_ = nullptr;
    QWidget* previewArea_ = nullptr;
    QLabel* previewImage_ = nullptr;
    QWidget* spinner_ = nullptr;
};

} // namespace orvane
