#pragma once
#include "Orvane/Editor/EditorView.h"

#include <QWidget>

#include <memory>

namespace orvane {

class EditorDocument;

// One editor window: it owns the document of the image it edits and shows its EditorView. Titled
// with the file's name, 1220 × 780 points, centred on the screen, its top left on it even when the
// screen is smaller. Closing it discards the document, its history and every unsaved change.
class EditorWindow final : public QWidget {
    Q_OBJECT
public:
    EditorWindow(std::unique_ptr<EditorDocument> document, EditorView::Output output,
                 std::vector<std::pair<QColor, QString>> palette, EditorView::StudioParts studio = {});
    ~EditorWindow() override;

    EditorDocument& document() const { return *document_; }
    EditorView& view() const { return *view_; }

private:
    std::unique_ptr<EditorDocument> document_;
    EditorView* view_ = nullptr;
};

} // namespace orvane
