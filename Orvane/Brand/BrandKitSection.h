#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QMessageBox;
class QVBoxLayout;

namespace orvane {

class BrandKitFeature;
class BrandPresetEditor;

// The "Brand kit" section of the Tools pane: the built-in look and the person's presets, each to
// edit, duplicate, delete or choose for Shift-drag and "Beautify & Copy", and the editor of one of
// them below. Every action applies to the kit as it is stored at that moment, found by id, so looks
// the studio saved while the section was open are never written over. Main thread only.
class BrandKitSection final : public QWidget {
    Q_OBJECT

  public:
    explicit BrandKitSection(BrandKitFeature& kit, QWidget* parent = nullptr);

    const std::vector<BrandPreset>& presets() const { return presets_; }
    const std::optional<Uuid>& editing() const { return editing_; }
    // The editor shown below the section, if any.
    BrandPresetEditor* editor() const { return editor_; }
    // The delete confirmation while it is open.
    QMessageBox* confirmation() const;

    void newPreset();
    void duplicate(const Uuid& id);
    void toggleEditing(const Uuid& id);
    // Asks before deleting.
    void confirmDelete(const Uuid& id);
    void deletePreset(const Uuid& id);
    void choose(const std::optional<Uuid>& preset);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The stored kit into the section; rows and editor follow.
    void reload();
    // One change of the stored kit, then saved and shown.
    void change(const std::function<void(std::vector<BrandPreset>&)>& edit);
    void writeFromEditor(const BrandPreset& preset);
    void refresh();
    QWidget* builtInRow();
    QWidget* presetRow(const BrandPreset& preset, std::size_t position);
    QWidget* countRow();
    QWidget* choiceButton(bool chosen, bool enabled, std::function<void()> choose);
    void showEditor();

    BrandKitFeature& kit_;
    std::vector<BrandPreset> presets_;
    std::optional<Uuid> editing_;
    QVBoxLayout* column_ = nullptr;
    QWidget* section_ = nullptr;
    // What the rows show now, so a change elsewhere in a look does not rebuild them.
    std::string shownRows_;
    BrandPresetEditor* editor_ = nullptr;
    QPointer<QMessageBox> confirmation_;
};

} // namespace orvane
