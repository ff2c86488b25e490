#pragma once
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QTimer;
class QVariantAnimation;

namespace orvane {

// A picture that may be veiled: it shows `image` (the veil of a private capture), or a placeholder
// without one; with a `reveal` picture beneath, a pointer that rests on it for 0.15 s fades the
// top picture out over the clear one, and leaving brings it back. Both pictures fill the view with
// their aspect kept, cut to the view's rounded shape. Main thread only.
class VeiledPicture final : public QWidget {
    Q_OBJECT

public:
    // Draws what stands in for a missing `image`, into the view's rectangle.
    using Placeholder = std::function<void(QPainter&, const QRectF&)>;

    static constexpr int revealDelayMs = 150;
    static constexpr int revealFadeMs = 120;
    static constexpr int veilFadeMs = 80;

    explicit VeiledPicture(QWidget* parent = nullptr);

    // A new pair of pictures starts veiled.
    void setPictures(std::optional<QImage> image, std::optional<QImage> reveal);
    void setPlaceholder(Placeholder placeholder);
    void setCornerRadius(double radius);

    bool isHovering() const { return hovering_; }
    bool isRevealed() const { return revealed_; }
    // How opaque the top picture is now: 1 veiled, 0 revealed, between them while fading.
    double topOpacity() const { return topOpacity_; }
    // The rest the pointer must make before the clear picture shows; running while it waits.
    const QTimer& revealTimer() const { return *wait_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void revealNow();
    void fadeTo(double opacity, int milliseconds);

    std::optional<QImage> image_, reveal_;
    Placeholder placeholder_;
    double cornerRadius_ = 0;
    bool hovering_ = false;
    bool revealed_ = false;
    double topOpacity_ = 1;
    QTimer* wait_;
    QVariantAnimation* fade_;
};

} // namespace orvane
