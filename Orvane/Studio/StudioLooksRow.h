#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"

#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QMenu;

namespace orvane {

class BrandKitFeature;
class EditorDocument;
class StudioButton;

// The studio's row of looks: the bare image, the default look and the looks kept in the brand kit,
// as small pictures of the edited image; the one the document wears is marked (by id). Save keeps
// the document's look as a new one, Update writes a kept look's changes back, Delete (the tile's
// menu) removes one. Each of these applies to the kit as it is stored at that moment, by id, so
// looks added, changed or removed in the brand kit's settings meanwhile are neither lost nor
// brought back; the row follows the stored kit whenever it changes. Main thread only.
class StudioLooksRow final : public QWidget {
    Q_OBJECT
public:
    StudioLooksRow(EditorDocument& document, BrandKitFeature& kit, QWidget* parent = nullptr);

    const std::vector<BrandPreset>& saved() const { return saved_; }
    // The default look of this row: one for as long as the row lives, so its tile shows as chosen
    // while the document wears it.
    const BrandPreset& defaultLook() const { return defaultLook_; }

    // Puts the look on the document (none: the bare image) as one undo step.
    void choose(const std::optional<BrandPreset>& look);
    void save();
    void updateChosen();
    void deleteLook(const Uuid& id);

    QAbstractButton* saveButton() const { return save_; }
    QAbstractButton* updateButton() const { return update_; }
    // None, Default, then one per kept look.
    const std::vector<StudioButton*>& tiles() const { return tiles_; }
    // The menu a kept look's tile offers (Delete); the caller owns it.
    QMenu* tileMenu(const Uuid& id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload();
    void rebuildTiles();
    void refresh();
    StudioButton* makeTile(const std::optional<BrandPreset>& look, const QString& title);

    EditorDocument& document_;
    BrandKitFeature& kit_;
    std::vector<BrandPreset> saved_;
    BrandPreset defaultLook_;
    QAbstractButton* save_ = nullptr;
    QAbstractButton* update_ = nullptr;
    QHBoxLayout* tileRow_ = nullptr;
    std::vector<StudioButton*> tiles_;
    // The looks of the tiles now shown, so an unchanged kit keeps its pictures.
    std::vector<BrandPreset> shownLooks_;
};

} // namespace orvane
