/*
 * Checks which file a drag hands over. makeDragItem registers a source, dragMoved looks up the
 * application under the pointer and updates the label, and provide turns an item into a path: the
 * original, or a converted or scrubbed copy. The first answer is kept for the item, so a test that
 * changes the situation makes a new one. Desk supplies the application, Alt and the clock through
 * callbacks, so setting a field is enough.
 */
#include "Support/ServeUntil.h"
#include "Orvane/Hub/LanternDragData.h"
#include "Orvane/SmartDrop/SmartDrop.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ScratchFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <fstream>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

using orvane::test::serveUntil;

// A smart drop over a desktop the test describes: the application under the pointer, Alt, the time.
struct Desk {
    Desk() {
        orvane::test::ensureGuiApplication();
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(QString::fromStdString(shot.string()));
        // It exists but cannot be decoded, so the failure comes from reading the picture and not
        // from a missing file.
        std::ofstream(folder.path() / "Broken.png") << "not a picture";
        SmartDrop::Environment environment;
        environment.appAt = [this](QPoint) {
            ++lookups;
            return app;
        };
        environment.altHeld = [this] { return alt; };
        environment.pointer = [] { return QPoint(100, 100); };
        environment.uptime = [this] { return now; };
        environment.appName = [](const std::string& id) { return id == "com.tinyspeck.slackmacgap" ? "Slack" : id; };
        environment.logNotice = [this](const std::string& message) { notices.push_back(message); };
        drop = std::make_unique<SmartDrop>(folder.path() / "Drops", std::move(environment));
    }
    SmartDrop::Source source(const fs::path& file, bool converts = true, bool scrubs = false) const {
        SmartDrop::Source s;
        s.id = LanternID::make();
        s.url = file;
        s.byteCount = 5'000'000;
        // The declared sizes are far above the 64 by 48 picture on disk, so tests can expect the
        // 2400 px limit without writing a large file.
        s.pixelSize = std::pair(4000.0, 3000.0);
        s.converts = converts;
        s.scrubs = scrubs;
        s.name = [](const ExportPlan& plan) { return "Shot." + plan.fileExtension(); };
        return s;
    }
    void move() {
        // A step of 0.2 s is longer than the 0.1 s allowed between lookups, so the move asks again
        // which application is under the pointer.
        now += 0.2;
        drop->dragMoved({100, 100});
    }

    orvane::testing::ScratchFolder folder;
    fs::path shot = folder.path() / "Shot.png";
    std::optional<std::string> app;
    bool alt = false;
    double now = 50;
    int lookups = 0;
    std::vector<std::string> notices;
    // Declared last, so it is destroyed first, while the fields its callbacks read through this
    // still exist.
    std::unique_ptr<SmartDrop> drop;
};

} // namespace

TEST(SmartDrop, CopiesAreKeyedByLanternFormatSizeAndSecretsAndLabelledByWhatTheyAre) {
    SmartDrop::Source source;
    source.id = LanternID::make();
    source.style = Redactor::Style::black;
    const std::string id = source.id.description();
    ExportPlan png;
    ExportPlan jpeg{ExportPlan::Format::jpeg(0.9), 2400, true, {Rect{0, 0, 1, 1}, Rect{0, 0, 0.5, 0.5}}};
    EXPECT_EQ(SmartDrop::copyKey(source, png), id + "-png-0");
    // The suffix holds the number of regions, two, and the cover style. The key above has no such
    // suffix because its plan hides nothing.
    EXPECT_EQ(SmartDrop::copyKey(source, jpeg), id + "-jpg-2400-shield2black");
    EXPECT_EQ(SmartDrop::planLabel("Slack", jpeg, true), "Slack · JPEG · up to 2400 px · no metadata · hides 2 secrets");
    EXPECT_EQ(SmartDrop::planLabel("Claude", jpeg, false), "Claude · hides 2 secrets");
}

TEST(SmartDrop, AChatAppGetsASmallJPEGWithoutMetadataAndAltGivesTheOriginal) {
    Desk d;
    const SmartDrop::Item item = d.drop->makeDragItem(d.source(d.shot));
    d.app = "com.tinyspeck.slackmacgap";
    d.move();
    EXPECT_EQ(d.drop->hudText(), "Slack · JPEG · up to 2400 px · no metadata");
    ASSERT_TRUE(serveUntil([&] { return !d.drop->isPreparing(); }));
    // The window is looked up at most ten times a second.
    d.now += 0.05;
    // The first lookup came at 50.2 and this move at 50.25, so the earlier answer is used again
    // although the pointer has moved.
    d.drop->dragMoved({101, 101});
    EXPECT_EQ(d.lookups, 1);

    const auto file = d.drop->provide(item);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path().filename().string().substr(36), "-jpg-2400");
    EXPECT_EQ(QImageReader(QString::fromStdString(file->string())).format(), "jpeg");
    // Decided once: a later request gets the same file wherever the pointer is.
    d.app = "org.gnome.Nautilus";
    EXPECT_EQ(d.drop->provide(item), file);

    // Nothing asks for this item before its drag ends, so its decision stays open until the
    // request below, when Alt is held.
    const SmartDrop::Item kept = d.drop->makeDragItem(d.source(d.shot));
    d.drop->endDrag();
    d.drop->makeDragItem(d.source(d.shot));
    d.app = "com.tinyspeck.slackmacgap";
    d.alt = true;
    d.move();
    EXPECT_EQ(d.drop->hudText(), "Slack · original file");
    EXPECT_EQ(d.drop->provide(kept), d.shot);
}

// A window whose application has no desktop entry is no file manager: it gets the clean copy too.
TEST(SmartDrop, MetadataGoesEverywhereButTheFileManager) {
    Desk d;
    // It does not convert but it scrubs, so removing metadata is the one reason to write a copy.
    const auto source = d.source(d.shot, false, true);
    const SmartDrop::Item overManager = d.drop->makeDragItem(source);
    d.app = "org.gnome.Nautilus";
    d.move();
    EXPECT_EQ(d.drop->hudText(), "");
    EXPECT_EQ(d.drop->provide(overManager), d.shot);

    d.drop->endDrag();
    // Each target needs a fresh item, because an item keeps the first answer it gave.
    const SmartDrop::Item overDesign = d.drop->makeDragItem(source);
    d.app = "com.figma.Desktop";
    d.move();
    EXPECT_EQ(d.drop->hudText(), "com.figma.Desktop · no location or device");
    const auto scrubbed = d.drop->provide(overDesign);
    ASSERT_TRUE(scrubbed);
    EXPECT_NE(*scrubbed, d.shot);
    EXPECT_EQ(scrubbed->filename(), "Shot.png");

    d.drop->endDrag();
    const SmartDrop::Item overUnknown = d.drop->makeDragItem(source);
    d.app.reset();
    d.move();
    EXPECT_EQ(d.drop->hudText(), "") << "nothing to name it by";
    const auto clean = d.drop->provide(overUnknown);
    ASSERT_TRUE(clean);
    EXPECT_NE(*clean, d.shot);
    EXPECT_EQ(clean->filename(), "Shot.png");

    d.drop->endDrag();
    const SmartDrop::Item withAlt = d.drop->makeDragItem(source);
    d.app = "com.figma.Desktop";
    d.alt = true;
    d.move();
    EXPECT_EQ(d.drop->hudText(), "");
    EXPECT_EQ(d.drop->provide(withAlt), d.shot);
}

TEST(SmartDrop, ACopyThatCannotBeWrittenHandsOverNothingAndSaysWhy) {
    Desk d;
    const fs::path broken = d.folder.path() / "Broken.png";
    d.app = "com.tinyspeck.slackmacgap";
    // No move comes first, so the application is found without dragMoved. Converting fails here
    // and scrubbing fails below. Both give nothing instead of falling back to the original, and
    // each leaves one notice.
    EXPECT_FALSE(d.drop->provide(d.drop->makeDragItem(d.source(broken))));
    d.app = "com.figma.Desktop";
    EXPECT_FALSE(d.drop->provide(d.drop->makeDragItem(d.source(broken, false, true))));
    EXPECT_EQ(d.notices.size(), 2u);
}

TEST(SmartDrop, OnlyTheLastSixtyFourItemsAreAnsweredAndTheDragDataListsEveryFile) {
    Desk d;
    const SmartDrop::Item oldest = d.drop->makeDragItem(d.source(d.shot, false));
    // With the oldest this makes 64 items, so the oldest is still answered. The 65th then pushes
    // it out, even though it was asked for in between.
    for (int i = 0; i < 63; ++i) d.drop->makeDragItem(d.source(d.shot, false));
    EXPECT_EQ(d.drop->provide(oldest), d.shot);
    const SmartDrop::Item newest = d.drop->makeDragItem(d.source(d.shot, false));
    EXPECT_FALSE(d.drop->provide(oldest));

    const fs::path plain = d.folder.path() / "Plain.txt";
    d.drop->beginDrag();
    LanternDragData data({[&] { return d.drop->provide(newest); }, [&] { return std::optional(plain); }});
    d.drop->endDrag();
    EXPECT_EQ(data.formats(), QStringList{"text/uri-list"});
    // Both addresses end in CR LF, the last one too, and they come in the order of the closures.
    // They can still be read after endDrag.
    EXPECT_EQ(data.data("text/uri-list"), "file://" + QByteArray::fromStdString(d.shot.string()) + "\r\nfile://" +
                                               QByteArray::fromStdString(plain.string()) + "\r\n");
}
