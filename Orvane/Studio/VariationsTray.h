#pragma once
#include "OrvaneCore/Brand/LookVariation.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QLabel;
class QPushButton;
class QHBoxLayout;

namespace orvane {

class EditorDocument;
class VariationCard;

// A tray over the editor's canvas with four looks made from the document's look and a seed, each
// drawn as a small picture of the user's image. The pointer over a card shows its look on the
// canvas for as long as it stays; a click makes that look the document's, as one undo step;
// Shuffle draws a new seed; Iterate on a card makes four looks around that one. Each showing of
// the tray starts from a new random seed; hiding it ends any look shown for a moment.
// Main thread only; the pictures are drawn one after another away from it.
class VariationsTray final : public QWidget {
    Q_OBJECT
public:
    static constexpr int trayWidth = 640;
    static constexpr double previewSize = 320;

    // Draws a card's picture; `done` runs on the main thread, only while `receiver` lives, with none
    // when no picture could be made.
    using Drawing = std::function<void(const BrandPreset& look, QObject* receiver,
                                       std::function<void(std::optional<QImage>)> done)>;

    // Without a drawing, the document's image under the look from its shared preview source.
    VariationsTray(EditorDocument& document, std::function<void()> onClose, Drawing draw = {},
                   QWidget* parent = nullptr);
    ~VariationsTray() override;

    std::uint64_t seed() const { return seed_; }
    const std::vector<LookVariation>& cards() const { return cards_; }
    // The pictures drawn so far, by card id; kept while the tray lives.
    const std::unordered_map<std::string, QImage>& thumbnails() const { return thumbnails_; }

    // The four variations of the document's look (the default look while it has none) at `seed`.
    void showVariations(std::uint64_t seed);
    void shuffle();
    void iterate(std::size_t card);
    void use(std::size_t card);
    // The close button: ends any preview, then the editor closes the tray.
    void closeTray();

    QPushButton* shuffleButton() const { return shuffle_; }
    QPushButton* closeButton() const { return close_; }
    // The card widgets, in the order of `cards`.
    std::vector<VariationCard*> cardViews() const { return views_; }

signals:
    void thumbnailArrived(const QString& cardId);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class VariationCard;
    void hover(const LookVariation& card, bool inside);
    void setCards(std::vector<LookVariation> cards);
    // Draws the next card of the current list that has no picture yet, one at a time.
    void drawNext();

    EditorDocument& document_;
    std::function<void()> onClose_;
    Drawing draw_;
    std::uint64_t seed_ = 0;
    std::vector<LookVariation> cards_;
    std::unordered_map<std::string, QImage> thumbnails_;
    // Ids a drawing gave nothing for in this list of cards: they keep their spinner until it changes.
    std::vector<std::string> failed_;
    bool drawing_ = false;
    QPushButton* shuffle_ = nullptr;
    QPushButton* close_ = nullptr;
    QHBoxLayout* row_ = nullptr;
    std::vector<VariationCard*> views_;
};

// One card of the tray: the look's picture (a spinner until it is drawn), the Iterate button while
// the pointer is over it, and the variation's name under it.
class VariationCard final : public QWidget {
    Q_OBJECT
public:
    VariationCard(VariationsTray& tray, LookVariation card, QWidget* parent = nullptr);

    const LookVariation& card() const { return card_; }
    // The part that takes the click and tells the pointer's coming and going.
    QWidget* picture() const { return picture_; }
    QPushButton* iterateButton() const { return iterate_; }
    QWidget* spinner() const { return spinner_; }
    QLabel* titleLabel() const { return title_; }
    bool isHovering() const { return hovering_; }
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

private:
    friend class VariationPicture;
    void setHovering(bool hovering);

    VariationsTray& tray_;
    LookVariation card_;
    QImage image_;
    bool hovering_ = false;
    QWidget* picture_ = nullptr;
    QPushButton* iterate_ = nullptr;
    QWidget* spinner_ = nullptr;
    QLabel* title_ = nullptr;
};

} // namespace orvane
