#pragma once
#include <QImage>
#include <QWidget>

#include <optional>

namespace orvane {

class BusySpinner;

// The combine window's preview: the combined picture fitted to the area on a faint rounded
// plate, or progress while there is none.
class CombinePreview final : public QWidget {
    Q_OBJECT

public:
    explicit CombinePreview(QWidget* parent = nullptr);
    void setImage(std::optional<QImage> image);
    const std::optional<QImage>& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QImage> image_;
    BusySpinner* spinner_;
};

} // namespace orvane
