// Quick Look on the running application while the strip is searched: the capture opens large with
// each line that holds a searched word marked once; without a search the preview panel opens.
#include "e2e/DesktopWindows.h"
#include "e2e/StripWorld.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace orvane::e2e;

namespace {

struct PreviewLine {
    std::string text;
    QRectF box; // normalised, origin bottom-left
};

std::vector<PreviewLine> previewLines(const HubWorld& w, const fs::path& file) {
    const auto id = w.lantern(file, "id");
    if (id.empty()) return {};
    const auto json = rows(w.database(), "SELECT lines_json FROM analysis WHERE lantern_id = '" + id.front() + "'");
    if (json.empty()) return {};
    std::vector<PreviewLine> lines;
    for (const auto& value : QJsonDocument::fromJson(QByteArray::fromStdString(json.front())).array()) {
        const QJsonArray box = value.toObject()["box"].toArray();
        const QJsonArray origin = box[0].toArray(), size = box[1].toArray();
        lines.push_back({value.toObject()["text"].toString().toStdString(),
                         QRectF(origin[0].toDouble(), origin[1].toDouble(), size[0].toDouble(), size[1].toDouble())});
    }
    return lines;
}

bool nearColour(QColor seen, QColor wanted) {
    return std::abs(seen.red() - wanted.red()) <= 8 && std::abs(seen.green() - wanted.green()) <= 8 &&
           std::abs(seen.blue() - wanted.blue()) <= 8;
}

} // namespace

TEST(SearchPreview, QuickLookWhileSearchingMarksEachMatchingLineOnceAndWithoutASearchThePreviewPanelOpens) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto receipt = w.screenshots() / "Receipt.png";
    writeTextImage(receipt, {"Café au lait 3.50", "Croissant 2.10", "TOTAL: 5.60"});
    ASSERT_TRUE(w.hangs(receipt));
    std::vector<PreviewLine> lines;
    ASSERT_TRUE(waitUntil([&] { return (lines = previewLines(w, receipt)).size() >= 3; }, std::chrono::seconds(40)));
    StripScreen screen;
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); })) << "the new capture's peek is over";

    ASSERT_TRUE(tell({"orvane://search?q=cafe%20%20total", "orvane://look"}));
    std::vector<std::string> shown;
    ASSERT_TRUE(waitUntil([&] { return (shown = windowsTitled("Receipt.png")).size() == 1; }));
    // The picture (900 × 330) fits the screen: the window takes its size and shows it unscaled.
    EXPECT_TRUE(waitUntil([&] { return windowSize(shown.front()) == std::pair(900, 330); }));
    // The marks: the fill over the white just left of a line's box; a line marked twice would be
    // darker, an unmarked one stays white.
    const QColor once = QColor::fromRgbF(1, 0.62 + 0.38 * 214 / 255.0, 0.62 + 0.38 * 10 / 255.0);
    int marked = 0;
    QImage picture;
    ASSERT_TRUE(waitUntil([&] {
        picture = grab(shown.front(), fs::path(ORVANE_E2E_GRABS) / "search-preview.png");
        marked = 0;
        for (const PreviewLine& line : lines) {
            const QPoint beside(int(line.box.x() * 900) - 1, int((1 - line.box.y() - line.box.height() / 2) * 330));
            const QColor seen = picture.pixelColor(beside);
            const bool matches = line.text.find("Caf") != std::string::npos || line.text.find("TOTAL") != std::string::npos;
            if (matches && nearColour(seen, once)) ++marked;
            else if (matches || !nearColour(seen, Qt::white)) return false;
        }
        return marked == 2;
    })) << marked << " lines marked of " << lines.size();

    // A 100 × 50 picture opens the smallest window, in place of the first.
    const auto small = w.screenshots() / "Small.png";
    writeColourShot(small, Qt::darkCyan, {100, 50});
    ASSERT_TRUE(w.hangs(small));
    ASSERT_TRUE(tell({"orvane://search?q=cafe", "orvane://look"}));
    ASSERT_TRUE(waitUntil([&] { return (shown = windowsTitled("Small.png")).size() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return windowSize(shown.front()) == std::pair(320, 200); }));
    EXPECT_TRUE(waitUntil([] { return windowsTitled("Receipt.png").empty(); }));

    // Escape puts it away; with the search ended the preview panel opens.
    Process({"xdotool", "windowactivate", "--sync", shown.front()}).wait();
    Process({"xdotool", "key", "Escape"}).wait();
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Small.png").empty(); }));
    ASSERT_TRUE(tell({"orvane://hide"}));
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); }));
    ASSERT_TRUE(tell({"orvane://look"}));
    ASSERT_TRUE(waitUntil([&] { return (shown = windowsTitled("Small.png")).size() == 1; }));
    EXPECT_EQ(windowSize(shown.front()), std::pair(720, 480)) << "the preview panel, not the search preview";
}
