#pragma once
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Model/Lantern.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <variant>

class QScreen;
class QTimer;


namespace orvane {

// A larger preview of the card the pointer rests on, after a short wait, in a floating panel below
// the strip that the pointer passes through: an image lantern's picture at up to its natural size,
// or a copied text laid out as a note. Another card replaces it, leaving the cards removes it,
// and nothing shows while the hub blocks it. Geometry in points, y downward. Main thread only.
// (No Q_OBJECT: it has no signals, and the model's headers are beyond moc.)
class HoverZoom final : public QObject {
public:
    // What is previewed; equal subjects show the same preview.
    struct Subject {
        std::variant<Lantern, ClipText> value;
        // "l" and the lantern's id, or "c" and the copied text's id.
        std::string key() const;
        friend bool operator==(const Subject&, const Subject&) = default;
    };
    // Makes a fresh picture of an image at most this many pixels on its larger side; may run off
    // the main thread.
    using PictureMaker = std::function<std::optional<QImage>(const std::filesystem::path&, int maxPixelSize)>;

    static constexpr int delayMilliseconds = 600;

    explicit HoverZoom(PictureMaker makePicture);
    ~HoverZoom() override;

    bool isEnabled() const { return isEnabled_; }
    // Turning it off takes any preview away.
    void setEnabled(bool enabled);
    // Asked before showing: true means no preview may show now.
    std::function<bool()> isBlocked = [] { return false; };
    // The card's rectangle on the screen; none when it is not on screen.
    std::function<std::optional<QRectF>(const Subject&)> cardFrame = [](const Subject&) { return std::nullopt; };
    // Asked for the panel to be kept out of screen captures. An X11 window cannot be hidden from
    // them, so it is kept only to be reported, never acted on.
    bool hideFromCapture = true;

    // The hovered card changed; none when the pointer left the cards.
    void hover(const std::optional<Subject>& subject);
    void hide();

    const std::optional<std::string>& shown() const { return shown_; }
    // The card previewed, or waited for; none after a hide.
    const std::optional<Subject>& subject() const { return subject_; }
    bool isWaiting() const;
    QWidget* panel() const { return panel_; }

    // The band below the strip where previews show: 40 points from each side of the visible
    // frame, 24 above its bottom, up to 24 under the card and never less than 160 tall.
    static QRectF band(const QRectF& visibleFrame, const QRectF& card);
    // A picture of these pixels at this scale: never larger than its natural size, at most 70 %
    // of the band's width and 92 % of its height.
    static QSizeF pictureSize(QSize pixels, double scale, const QRectF& band);
    static QSizeF noteSize(const QRectF& band);
    // Centred on the visible frame across, and in the band up and down.
    static QRectF panelFrame(QSizeF size, const QRectF& visibleFrame, const QRectF& band);

private:
    void show(const Subject& subject, int generation);
    void showPicture(const Lantern& lantern, QScreen& screen, const QRectF& band, int generation);
    // `radius`: the corners `content` draws, to which the window is cut where nothing composites.
    void present(QWidget* content, double radius, QSizeF size, QScreen& screen, const QRectF& band);

    PictureMaker makePicture_;
    bool isEnabled_ = false;
    QTimer* pending_;
    std::optional<Subject> waiting_;
    std::optional<Subject> subject_;
    // Bumped by every hide: work begun for an older hover ends without showing.
    int generation_ = 0;
    std::optional<std::string> shown_;
    QPointer<QWidget> panel_;
};

} // namespace orvane
