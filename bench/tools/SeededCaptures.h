#pragma once
// A year of captures for the benchmarks: lanterns, newest ten on the strip and the rest on the
// river, each with an analysis of a few lines of recognised text, as a screenshot of a document or
// a chat reads; and analyses of lanterns long gone, as an earlier run could leave them.
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Capture/OrvaneDirectories.h"
#include "OrvaneCore/Database/Database.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Model/Lantern.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace orvane::bench {

inline constexpr long capturesOnTheStrip = 10;

// Different lines for every capture number.
inline LanternAnalysis readText(const LanternID& id, long n) {
    static const char* words[] = {"invoice", "meeting", "deploy",  "receipt", "quarterly", "release",
                                  "budget",  "ticket",  "welcome", "summary", "schedule",  "payment"};
    std::vector<TextLine> lines;
    for (int line = 0; line < 6; ++line) {
        std::string text;
        for (int word = 0; word < 8; ++word) text += std::string(words[(n * 7 + line * 3 + word) % 12]) + " ";
        text += std::to_string(n * 31 + line);
        lines.push_back({text, Rect{0.05, 0.1 + line * 0.12, 0.9, 0.05}});
    }
    return LanternAnalysis{id, std::move(lines), {}, {}, Date{1.7e9 + static_cast<double>(n)}};
}

// Lanterns with their files in Captures (on the strip) and Archive (on the river); no file is written.
// Taken over the last 300 days, all inside the river's year.
inline std::vector<Lantern> seededLanterns(const OrvaneDirectories& directories, long count) {
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const double apart = 300.0 * 86400 / static_cast<double>(std::max(count, 1L));
    std::vector<Lantern> lanterns;
    for (long i = 0; i < count; ++i) {
        Lantern lantern;
        lantern.id = LanternID::make();
        const bool lit = i >= count - capturesOnTheStrip;
        lantern.state = lit ? LanternState::lit : LanternState::archived;
        lantern.fileURL = (lit ? directories.captures() : directories.archive()) / ("Screenshot " + std::to_string(i) + ".png");
        lantern.createdAt = Date{now - static_cast<double>(count - i) * apart};
        lanterns.push_back(std::move(lantern));
    }
    return lanterns;
}

// The analyses in one write.
inline void storeAnalyses(const OrvaneDatabase& database, const std::vector<LanternAnalysis>& analyses) {
    database.writer()->write([&](Database& db) {
        for (const auto& a : analyses)
            db.execute("INSERT INTO analysis (lantern_id, text, lines_json, codes_json, tags, analyzed_at) "
                       "VALUES (?, ?, ?, '[]', '', ?)",
                       {a.lanternID.rawValue, a.text(), toJson(a.lines), a.analyzedAt});
    });
}

// An analysis for each lantern, and `gone` more of lanterns that are no longer stored, in one write.
inline void storeAnalyses(const OrvaneDatabase& database, const std::vector<Lantern>& lanterns, long gone) {
    std::vector<LanternAnalysis> analyses;
    long n = 0;
    for (const auto& lantern : lanterns) analyses.push_back(readText(lantern.id, n++));
    for (long i = 0; i < gone; ++i) analyses.push_back(readText(LanternID::make(), n++));
    storeAnalyses(database, analyses);
}

} // namespace orvane::bench
