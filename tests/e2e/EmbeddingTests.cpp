// The running hub keeps a sentence vector for every analysed screenshot, so questions can find
// captures by meaning, and falls back to words when there is no model.
#include "e2e/StripWorld.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace orvane::e2e;

namespace {

std::string lanternID(const HubWorld& w, const fs::path& file) {
    const auto found = w.lantern(file, "id");
    return found.empty() ? "" : found.front();
}

std::vector<std::string> vectorRows(const HubWorld& w, const std::string& id) {
    return rows(w.database(), "SELECT rowid, model, hex(vector) FROM lantern_embedding WHERE lantern_id = '" + id + "'");
}

std::size_t vectorCount(const HubWorld& w) {
    const auto count = rows(w.database(), "SELECT count(*) FROM lantern_embedding");
    return count.empty() ? 0 : std::stoul(count.front());
}

// The stored bytes read as little-endian 32-bit floats.
std::vector<float> decoded(const std::string& hex) {
    std::vector<float> out;
    for (std::size_t at = 0; at + 8 <= hex.size(); at += 8) {
        std::uint32_t bits = 0;
        for (int byte = 3; byte >= 0; --byte)
            bits = (bits << 8) | std::uint32_t(std::stoul(hex.substr(at + std::size_t(byte) * 2, 2), nullptr, 16));
        float value;
        std::memcpy(&value, &bits, sizeof value);
        out.push_back(value);
    }
    return out;
}

// Marks a lantern private behind the application's back, as another device's copy of the store would.
void markPrivate(const HubWorld& w, const std::string& id) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(w.database().c_str(), &db), SQLITE_OK);
    const std::string sql = "UPDATE lantern SET private_at = CAST(strftime('%s', 'now') AS REAL) WHERE id = '" + id + "'";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
}

} // namespace

TEST(Embedding, AnalysedScreenshotsKeepOneVectorEachAcrossRestartsAndAPrivateOneLosesIt) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    const std::vector<fs::path> shots{w.screenshots() / "Invoice.png", w.screenshots() / "Boarding.png",
                                      w.screenshots() / "Dentist.png"};
    writeTextImage(shots[0], {"Quarterly invoice 2024"});
    writeTextImage(shots[1], {"Boarding pass Hanoi"});
    writeTextImage(shots[2], {"Dentist appointment Friday"});
    std::vector<std::string> ids;
    for (const auto& shot : shots) {
        ASSERT_TRUE(w.hangs(shot)) << shot;
        ids.push_back(lanternID(w, shot));
    }
    ASSERT_TRUE(waitUntil([&] { return std::ranges::all_of(ids, [&](const auto& id) { return vectorRows(w, id).size() == 1; }); },
                          std::chrono::seconds(60)));

    std::vector<std::string> first;
    for (const auto& id : ids) {
        const std::string row = vectorRows(w, id).front();
        first.push_back(row);
        const auto fields = row.substr(row.find('|') + 1);
        EXPECT_EQ(fields.substr(0, fields.find('|')), "OrvaneCharacterNGrams#1") << row;
        const std::string hex = fields.substr(fields.find('|') + 1);
        // Two hex digits a byte, four bytes a float.
        ASSERT_FALSE(hex.empty());
        EXPECT_EQ(hex.size() % 8, 0u) << row;
        const auto vector = decoded(hex);
        EXPECT_TRUE(std::ranges::any_of(vector, [](float v) { return std::isfinite(v) && v != 0; })) << row;
    }
    // The warm-up pictures hold no text and get none.
    EXPECT_EQ(vectorCount(w), 3u);

    // A restart keeps every row as it was; one lantern made private meanwhile loses its vector.
    app->signal(SIGTERM);
    ASSERT_EQ(app->wait(), 0);
    markPrivate(w, ids[2]);
    app = w.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(waitUntil([&] { return vectorRows(w, ids[2]).empty(); }, std::chrono::seconds(30)));
    EXPECT_EQ(vectorRows(w, ids[0]), std::vector<std::string>{first[0]});
    EXPECT_EQ(vectorRows(w, ids[1]), std::vector<std::string>{first[1]});
    EXPECT_EQ(vectorCount(w), 2u);
    EXPECT_FALSE(w.logHas("Sentence embedding unavailable"));

    // Without the model: said in the log, a new capture gets no vector, and a question still finds
    // its capture by the question's words.
    app->signal(SIGTERM);
    ASSERT_EQ(app->wait(), 0);
    ::setenv("ORVANE_NO_SENTENCE_MODEL", "1", 1);
    app = w.start();
    ::unsetenv("ORVANE_NO_SENTENCE_MODEL");
    ASSERT_TRUE(app);
    ASSERT_TRUE(waitUntil([&] { return w.logHas("Sentence embedding unavailable: questions use full-text search only"); }));
    const auto parking = w.screenshots() / "Parking.png";
    writeTextImage(parking, {"Parking receipt Lot 7"});
    ASSERT_TRUE(w.hangs(parking));
    const std::string parkingID = lanternID(w, parking);
    ASSERT_TRUE(waitUntil([&] { return !rows(w.database(), "SELECT rowid FROM analysis WHERE lantern_id = '" + parkingID + "'").empty(); },
                          std::chrono::seconds(40)));
    EXPECT_TRUE(vectorRows(w, parkingID).empty());

    StripScreen screen;
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); }));
    Process command(orvaneCommand({"orvane://search?q=which%20parking%20receipt%3F"}));
    EXPECT_EQ(command.wait(), 0);
    std::string controls;
    EXPECT_TRUE(waitUntil([&] {
        const auto bar = screen.controls();
        if (bar.size() != 1) return false;
        controls = textIn(screen.grab("embedding-search"), bar.front(), "embedding-search-controls");
        return controls.find("parking") != std::string::npos && controls.find("Images 1") != std::string::npos;
    })) << controls;
}
