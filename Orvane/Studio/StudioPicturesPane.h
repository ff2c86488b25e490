#pragma once
#include <QImage>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QGridLayout;

namespace orvane {

class BrandKitFeature;
class EditorDocument;
class SceneGenerating;
class SwatchButton;

// The Background tab's Pictures pane: the user's own picture, copied into the brand kit's folder,
// or a scene painted from a few words by the machine's image generator where it has one (the
// scene controls show only when the generator says it is available). Either way the picture is
// read into the document's assets before the look turns to it, so the look's picture loader finds
// it in place. Its state lasts as long as it is shown. Main thread only.
class StudioPicturesPane final : public QWidget {
    Q_OBJECT
public:
    static constexpr int sceneLimit = 4;

    // Without a generator, the machine's own.
    StudioPicturesPane(EditorDocument& document, BrandKitFeature& kit,
                       std::shared_ptr<SceneGenerating> generator = nullptr, QWidget* parent = nullptr);
    ~StudioPicturesPane() override;

    // The open panel; a picture it copies in becomes the background.
    void choosePicture();
    // Paints scenes of the prompt, each shown as it arrives; nothing for a blank prompt or while a
    // run is under way.
    void generate();
    // Stores the scene as a new PNG in the brand kit's folder and makes it the background.
    void useScene(const QImage& scene);
    // Reads the stored picture into the document, then makes it the look's background as one undo
    // step of its own.
    void applyPicture(const std::string& path);

    bool canGenerate() const { return canGenerate_; }
    bool isGenerating() const { return generating_; }
    bool hasFailed() const { return failed_; }
    const std::vector<QImage>& results() const { return results_; }
    QPushButton* chooseButton() const { return choose_; }
    QWidget* sceneControls() const { return scenes_; }
    QLineEdit* promptField() const { return prompt_; }
    QPushButton* createButton() const { return create_; }
    QLabel* failureLabel() const { return failure_; }
    const std::vector<SwatchButton*>& sceneSwatches() const { return swatches_; }

signals:
    // A run of the generator ended, with or without scenes.
    void generationEnded();

private:
    struct Run;
    void refresh();
    void sceneArrived(QImage scene);
    void runEnded(bool withError);

    EditorDocument& document_;
    BrandKitFeature& kit_;
    std::shared_ptr<SceneGenerating> generator_;
    bool canGenerate_ = false;
    bool generating_ = false;
    bool failed_ = false;
    std::vector<QImage> results_;
    QPushButton* choose_ = nullptr;
    QWidget* scenes_ = nullptr;
    QLineEdit* prompt_ = nullptr;
    QPushButton* create_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* failure_ = nullptr;
    QGridLayout* grid_ = nullptr;
    std::vector<SwatchButton*> swatches_;
};

} // namespace orvane
