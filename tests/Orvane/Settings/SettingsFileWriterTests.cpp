#include "Orvane/Settings/SettingsFileWriter.h"
#include "Orvane/Settings/AppSettings.h"

#include "Orvane/WidgetApplication.h"
#include "Support/ScratchFolder.h"
#include "Support/ServeUntil.h"

#include <QEvent>
#include <QSettings>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>

using namespace orvane;
using orvane::testing::ScratchFolder;

namespace {

// Settings that count the writes they start by themselves: QSettings writes its file from its own
// event at the turn after a change, on the thread the object lives on.
class CountingSettings final : public QSettings {
public:
    using QSettings::QSettings;
    int ownWrites = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) ++ownWrites;
        return QSettings::event(event);
    }
};

std::string text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The file as a later start reads it: a copy, so no settings object of this process shares it.
std::unique_ptr<QSettings> readBack(const std::filesystem::path& file, const std::filesystem::path& folder) {
    static int copies = 0;
    const auto copy = folder / ("read-back-" + std::to_string(++copies) + ".conf");
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    return std::make_unique<QSettings>(QString::fromStdString(copy.string()), QSettings::IniFormat);
}

struct Written {
    Written() { orvane::testing::ensureWidgetApplication(); }
    ScratchFolder folder;
    std::filesystem::path file = folder / "Orvane.conf";
    CountingSettings settings{QString::fromStdString(file.string()), QSettings::IniFormat};
};

} // namespace

// Changes of every kind of value, through the application's settings and straight into the
// settings object: the file the writer leaves is the one QSettings itself writes for them, it is
// there while the application still runs (a crash right after loses nothing written), it is
// written once for a run of changes in one turn, and the settings object never writes by itself.
TEST(SettingsFileWriter, WritesTheFileAsQSettingsDoesOffTheMainThreadOnceATurn) {
    Written w;
    const auto reference = w.folder / "reference.conf";
    CountingSettings expected(QString::fromStdString(reference.string()), QSettings::IniFormat);
    for (QSettings* s : {static_cast<QSettings*>(&w.settings), static_cast<QSettings*>(&expected)})
        s->setValue("untouched", "from before");
    w.settings.sync();
    expected.sync();
    {
        SettingsFileWriter writer(w.settings);
        AppSettings app(w.settings);
        AppSettings plain(expected);
        for (AppSettings* s : {&app, &plain}) {
            s->setCapacity(12);
            s->setInboxEnabled(true);
            s->setExcludedApps({"org.example.Vault", "org.example.Keys"});
            s->setClipboardPausedUntil(Date{1'700'000'000.5});
            s->setToggleShortcut(std::nullopt);
            for (int i = 0; i < 50; ++i) s->setBasketDays(1 + i % 30);
        }
        for (QSettings* s : {static_cast<QSettings*>(&w.settings), static_cast<QSettings*>(&expected)}) {
            s->setValue("River/geometry", QByteArray("\x01\x02\x00\xff", 4));
            s->remove("untouched");
        }
        ASSERT_TRUE(test::serveUntil([&] { return writer.writes() >= 1; }));
        test::serveFor(200);
        EXPECT_EQ(writer.writes(), 1) << "a turn's changes are one write";
        EXPECT_FALSE(writer.failed());
        EXPECT_EQ(w.settings.ownWrites, 0) << "the settings object wrote its file itself";
        // There before any end.
        const auto later = readBack(w.file, w.folder.path());
        EXPECT_EQ(later->value("capacity").toLongLong(), 12);
        EXPECT_EQ(later->value("basketDays").toLongLong(), 20);
        EXPECT_FALSE(later->contains("untouched"));
        expected.sync();
        EXPECT_EQ(text(w.file), text(reference));
        EXPECT_EQ(std::filesystem::status(w.file).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    for (const auto& entry : std::filesystem::directory_iterator(w.folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".writing-"), std::string::npos) << entry.path();
}

// A change the writer was not told of (a write straight into the settings object after the
// first) and one made just before the end are in the file once the writer has ended, as at quit.
TEST(SettingsFileWriter, TheLastChangesAreInTheFileWhenTheWriterEnds) {
    Written w;
    {
        SettingsFileWriter writer(w.settings);
        w.settings.setValue("first", 1);
        ASSERT_TRUE(test::serveUntil([&] { return writer.writes() >= 1; }));
        w.settings.setValue("untold", "still kept");
        AppSettings(w.settings).setCapacity(7);
    }
    const auto later = readBack(w.file, w.folder.path());
    EXPECT_EQ(later->value("untold").toString(), "still kept");
    EXPECT_EQ(later->value("capacity").toLongLong(), 7);
    EXPECT_EQ(w.settings.ownWrites, 0);
    for (const auto& entry : std::filesystem::directory_iterator(w.folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".writing-"), std::string::npos) << entry.path();
}

// Without a writer the settings write their file themselves, as before.
TEST(SettingsFileWriter, SettingsWithoutAWriterWriteTheirOwnFile) {
    Written w;
    AppSettings(w.settings).setCapacity(9);
    SettingsFileWriter::changed(w.settings);
    ASSERT_TRUE(test::serveUntil([&] { return w.settings.ownWrites == 1; }));
    EXPECT_EQ(readBack(w.file, w.folder.path())->value("capacity").toLongLong(), 9);
}
