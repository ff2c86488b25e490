#pragma once
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Support/Rect.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace orvane {

// Quick Look while the strip is searched: the capture large in a window of its own, every
// recognised line that holds a searched word marked with a warm highlight, and the stored lines
// laid over the picture as text to select and copy (its codes' web addresses as links). Nothing is
// read again: the lines come from the stored analysis. The window is made at its final size from
// the file's header; the picture arrives through setPicture once it is decoded off the main thread.
// Main thread only.
class SearchPreviewController final : public QObject {
    Q_OBJECT

public:
    // The window is made but not shown; `query` is the search text, trimmed.
    SearchPreviewController(const Lantern& lantern, std::optional<LanternAnalysis> analysis, const std::string& query);
    ~SearchPreviewController() override;
    SearchPreviewController(const SearchPreviewController&) = delete;
    SearchPreviewController& operator=(const SearchPreviewController&) = delete;

    // Keeps `onClose` for when the window closes, however it closes, and brings the window up.
    void show(std::function<void()> onClose);
    // The decoded picture; a null image (the file would not decode) leaves the window empty.
    void setPicture(const QImage& picture);
    // Rebuilds the highlights for the window's current size.
    void updateHighlights();

    // The boxes (normalised, origin bottom-left) of the lines that contain any of the query's
    // words, ignoring case and diacritics, each line once, in line order.
    static std::vector<Rect> matchingBoxes(const std::optional<LanternAnalysis>& analysis, const std::string& query);
    // The window's content size for a picture of that size on a screen whose free area is
    // `visible`: never enlarged, at most 80 % of the area each way, never under 320 × 200.
    static QSize windowSize(QSize picture, const QRect& visible);

    QWidget& window() const;
    const std::vector<Rect>& boxes() const { return boxes_; }
    // Where the highlights are drawn, in the window's coordinates.
    const std::vector<QRectF>& highlights() const { return highlights_; }
    // The rectangle the picture takes in the window.
    QRectF pictureRect() const;

private:
    class View;
    void layOutLines();

    QPointer<View> view_;
    QSize pictureSize_;
    QImage picture_;
    std::optional<LanternAnalysis> analysis_;
    std::vector<Rect> boxes_;
    std::vector<QRectF> highlights_;
    std::function<void()> onClose_;
};

} // namespace orvane
