#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace orvane {

class EditorDocument;

// A small picture of the document's image under one look (or bare, without a look): a faint
// backdrop at once, the picture fitted inside when its drawing is done. The caller sizes it. The
// picture is drawn when the thumbnail comes on screen and again when its look changes; changes of
// the document alone do not redraw it.
class LookThumbnail final : public QWidget {
    Q_OBJECT
public:
    // The size the thumbnails ask their previews for.
    static constexpr double previewSize = 180;

    LookThumbnail(EditorDocument* document, std::optional<BrandPreset> look, QWidget* parent = nullptr);

    const std::optional<BrandPreset>& look() const { return look_; }
    void setLook(std::optional<BrandPreset> look);
    // The last finished picture; none before it or when none could be made.
    const std::optional<QImage>& image() const { return image_; }

signals:
    void imageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void start();

    QPointer<EditorDocument> document_;
    std::optional<BrandPreset> look_;
    std::optional<QImage> image_;
    // Each drawing asked for has its number; one that finishes after a newer one was asked for
    // would show the previous look, so only the latest is kept.
    std::uint64_t request_ = 0;
    std::optional<BrandPreset> startedFor_;
    bool started_ = false;
};

} // namespace orvane
