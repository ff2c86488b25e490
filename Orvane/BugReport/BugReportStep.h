#pragma once
#include "OrvaneCore/Assistant/CaptureContext.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Support/Rect.h"

#include <QImage>
#include <QObject>

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One capture of a bug report being composed: what was known of it when the report was gathered,
// and what its window and its preparation change. Setters signal only on change. Main thread only.
class BugReportStep final : public QObject {
    Q_OBJECT

public:
    struct Facts {
        Lantern lantern;
        std::string text; // the recognised lines joined by line feeds; empty without an analysis
        std::optional<std::string> title; // of the capture's summary
        std::optional<std::string> note; // the voice note's transcript, never empty
        std::optional<CaptureContext> context;
        std::optional<std::string> appName;
        std::string time; // as the report shows it
    };

    // The caption starts as the note, else the summary's title, else empty.
    explicit BugReportStep(Facts facts, std::optional<QImage> thumbnail = std::nullopt, QObject* parent = nullptr);

    const LanternID& id() const { return facts_.lantern.id; }
    const Lantern& lantern() const { return facts_.lantern; }
    const Facts& facts() const { return facts_; }

    const std::optional<QImage>& thumbnail() const { return thumbnail_; }
    void setThumbnail(std::optional<QImage> thumbnail);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    // Set once the user typed in the caption: a drafted sentence no longer replaces it.
    bool edited() const { return edited_; }
    void setEdited(bool edited);
    bool isDrafting() const { return isDrafting_; }
    void setDrafting(bool drafting);
    // What changed since the step before, in unit coordinates with the origin at the top left.
    const std::vector<Rect>& changes() const { return changes_; }
    void setChanges(std::vector<Rect> changes);
    // Whether the changes are drawn over the picture, in the window and in every export.
    bool marksChanges() const { return marksChanges_; }
    void setMarksChanges(bool marks);

signals:
    void thumbnailChanged();
    void captionChanged();
    void editedChanged();
    void isDraftingChanged();
    void changesChanged();
    void marksChangesChanged();

private:
    Facts facts_;
    std::optional<QImage> thumbnail_;
    std::string caption_;
    bool edited_ = false;
    bool isDrafting_ = false;
    std::vector<Rect> changes_;
    bool marksChanges_ = true;
};

} // namespace orvane
