/*
 * Exports a two-step bug report as a folder, HTML, PDF and copied Markdown, and checks the files,
 * alerts and status that result. The fixture builds the model from two real PNGs and fills the
 * exporter's hooks with lambdas that answer the panels and record alerts, copies and reveals.
 * Saves that should complete or fail run through finish, which takes a new alert or a new reveal
 * as the end. Copying and cancelled panels produce neither, so those tests call the exporter
 * directly.
 */
#include "BugReportTestSupport.h"

#include "Orvane/BugReport/BugReportExporter.h"
#include "OrvaneCore/BugReport/BugReportMarkdown.h"
#include "Support/TemporaryFolder.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace orvane;
using namespace orvane::testing;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as written, so the text can be compared byte for byte with rendered
// Markdown. A file that can't be opened gives an empty string, not an error.
std::string readReportFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The window's exports with the panels answered by the test.
struct ExportWorld : ::testing::Test {
    void SetUp() override {
        test::ensureGuiApplication();
        first = writeShot(folder / "shots" / "first.png", {640, 400}, Qt::white);
        second = writeShot(folder / "shots" / "second.png", {640, 400}, Qt::white, QRect(100, 100, 50, 50));
        // 15 December 2026, 09:05 local time.
        created = double(QDateTime(QDate(2026, 12, 15), QTime(9, 5, 30)).toSecsSinceEpoch());
        // The steps lie a minute apart, at 09:05:30 and 09:06:30, so the 09h05 in the expected
        // names comes from the first one.
        model = std::make_unique<BugReportModel>(std::vector<BugReportStep*>{stepFor(first, created), stepFor(second, created + 60)},
                                                 heldPreparation(timers));
        model->setTitle("Layers vanish");
        // Boxes are fractions of the image size: this one spans 51 by 51 pixels from (100, 100) on
        // the 640 by 400 shot, just around the block painted there.
        model->steps()[1]->setChanges({{100.0 / 640, 100.0 / 400, 51.0 / 640, 51.0 / 400}});
        hooks.chooseFolder = [this] { return std::optional(folder / "Reports"); };
        hooks.chooseFile = [this](BugReportExporter::FileKind, const std::string& suggested) {
            suggestions.push_back(suggested);
            return chosenFile;
        };
        hooks.copyText = [this](const std::string& text) { copied.push_back(text); };
        hooks.showAlert = [this](const std::string& message) { alerts.push_back(message); };
        hooks.reveal = [this](const fs::path& file) { revealed.push_back(file); };
        // The clock stands at the epoch, so a name built from it instead of the capture time would
        // not read 2026.
        hooks.now = [] { return Date{0}; };
    }

    // Runs one export to its end.
    void finish(void (*action)(BugReportModel&, const BugReportExporter::Hooks&)) {
        // Counted before the action starts, because a test may run several exports and the lists
        // keep their earlier entries.
        const std::size_t before = alerts.size() + revealed.size();
        action(*model, hooks);
        // On a timeout this leaves only the helper; the calling test goes on with its own checks.
        ASSERT_TRUE(serveUntil([&] { return alerts.size() + revealed.size() > before; }, 20000));
        EXPECT_FALSE(model->isExporting());
    }

    TemporaryFolder folder;
    // Declared before the model, which is built on these timers: members are destroyed in reverse
    // order, so the model goes first.
    HeldTimers timers;
    fs::path first, second;
    double created = 0;
    std::unique_ptr<BugReportModel> model;
    BugReportExporter::Hooks hooks;
    std::optional<fs::path> chosenFile;
    std::vector<std::string> suggestions, copied, alerts;
    std::vector<fs::path> revealed;
};

} // namespace

TEST_F(ExportWorld, EachFolderSaveMakesItsOwnFolderWithFullSizeImagesAndTheMarkdownLast) {
    finish(&BugReportExporter::saveFolder);
    finish(&BugReportExporter::saveFolder);
    const fs::path one = folder / "Reports" / "Bug Report 2026-12-15 09h05";
    const fs::path two = folder / "Reports" / "Bug Report 2026-12-15 09h05 2";
    ASSERT_EQ(revealed, (std::vector<fs::path>{one / "bug-report.md", two / "bug-report.md"}));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(model->status(), "Saved");
    for (const fs::path& made : {one, two}) {
        // QImage has a null size when it can't load a file, so this also shows that the picture
        // exists.
        EXPECT_EQ(QImage(QString::fromStdString((made / "01.png").string())).size(), QSize(640, 400));
        EXPECT_TRUE(fs::exists(made / "02.png"));
        EXPECT_EQ(readReportFile(made / "bug-report.md"), BugReportMarkdown::render(model->makeReport(), model->labels()));
    }
    // The second step's boxes are drawn in the mark colour on its image; the first has none.
    const QImage marked(QString::fromStdString((one / "02.png").string()));
    const QImage plain(QString::fromStdString((one / "01.png").string()));
    // x = 97 lies three pixels left of the box's edge at 100, and y = 125 is within its height.
    // The shot itself is white there, so another colour must come from the drawn box.
    EXPECT_NE(marked.pixelColor(100 - 3, 125), QColor(Qt::white));
    EXPECT_EQ(plain.pixelColor(100 - 3, 125), QColor(Qt::white));
}

TEST_F(ExportWorld, AFolderSaveRacingAnotherForTheNameTakesTheNextOne) {
    const fs::path parent = folder / "Reports";
    fs::create_directories(parent / "Bug Report 2026-12-15 09h05");
    // The plain name is passed although it is taken, so writeFolder has to find the free suffix
    // itself and return the folder it really made.
    const fs::path made = BugReportExporter::writeFolder(parent, "Bug Report 2026-12-15 09h05", BugReportExporter::imageSources(*model),
                                                         model->makeReport(), "# Bug report\n\n");
    EXPECT_EQ(made, parent / "Bug Report 2026-12-15 09h05 2");
    EXPECT_TRUE(fs::is_empty(parent / "Bug Report 2026-12-15 09h05")) << "the folder already there is left alone";
}

TEST_F(ExportWorld, AVanishedCaptureFailsTheFolderButOnlyLosesItsPictureElsewhere) {
    fs::remove(second);
    finish(&BugReportExporter::saveFolder);
    EXPECT_EQ(alerts, (std::vector<std::string>{"The bug report could not be saved."}));
    EXPECT_TRUE(revealed.empty());
    EXPECT_EQ(model->status(), std::nullopt);
    const fs::path made = folder / "Reports" / "Bug Report 2026-12-15 09h05";
    EXPECT_TRUE(fs::exists(made / "01.png")) << "what was written before the failure stays";
    // The Markdown is written after the pictures, so a picture that fails leaves a folder without
    // it.
    EXPECT_FALSE(fs::exists(made / "bug-report.md"));

    chosenFile = folder / "report.html";
    finish(&BugReportExporter::saveHTML);
    const std::string page = readReportFile(folder / "report.html");
    EXPECT_EQ(std::ranges::count(page, '\n') > 10, true);
    EXPECT_NE(page.find("<img src=\"data:image/jpeg;base64,"), std::string::npos);
    EXPECT_EQ(page.find("alt=\"02.png\""), std::string::npos);

    chosenFile = folder / "report.pdf";
    finish(&BugReportExporter::savePDF);
    EXPECT_EQ(revealed, (std::vector<fs::path>{folder / "report.html", folder / "report.pdf"}));
    EXPECT_EQ(suggestions, (std::vector<std::string>{"Layers vanish.html", "Layers vanish.pdf"}));
    // This is still the alert from the folder save; the HTML and PDF exports added none.
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(ExportWorld, CopyMarkdownHandsOutTheFoldersMarkdownAndSaysSoForThreeSeconds) {
    BugReportExporter::copyMarkdown(*model, hooks);
    EXPECT_EQ(copied, (std::vector<std::string>{BugReportMarkdown::render(model->makeReport(), model->labels())}));
    EXPECT_EQ(model->status(), "Markdown copied");
    EXPECT_FALSE(model->isExporting());
    ASSERT_EQ(timers.waiting.size(), 1u);
    EXPECT_EQ(timers.waiting[0].first, 3);
    timers.fireAll();
    EXPECT_EQ(model->status(), std::nullopt);
}

TEST_F(ExportWorld, CancelledPanelsChangeNothing) {
    hooks.chooseFolder = [] { return std::optional<fs::path>(); };
    // The file panels count as cancelled too, since chosenFile stays empty unless a test sets it.
    for (auto action : {&BugReportExporter::saveFolder, &BugReportExporter::saveHTML, &BugReportExporter::savePDF}) {
        action(*model, hooks);
        EXPECT_FALSE(model->isExporting());
        EXPECT_EQ(model->status(), std::nullopt);
    }
}

TEST_F(ExportWorld, SuggestedNamesComeFromTheTitleElseTheFolderName) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a/b:c\\d\te\nf\r", "a b c d e f.pdf"},
        {" /:\\\t\n", "Bug Report 2026-12-15 09h05.pdf"},
        {std::string(79, 'x') + "\u00E9\u00E9", std::string(79, 'x') + "\u00E9.pdf"},
    };
    for (const auto& [title, name] : cases) {
        model->setTitle(title);
        EXPECT_EQ(BugReportExporter::suggestedFileName(*model, "pdf", Date{0}), name);
    }
}
