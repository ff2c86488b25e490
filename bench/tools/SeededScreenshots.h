#pragma once
// Put-out or river captures that are real 1920x1080 screenshots (BenchScreenshots.h), each with
// the text drawn on it as its recognised text, so thumbnails and searches cost what they cost a
// person. Two dozen screenshots are drawn and each capture's file is a hard link to one of them:
// every file has its own path, and so its own thumbnail, without gigabytes of copies. Basket
// lanterns have their files in Captures and went out within the last four days; river lanterns
// have theirs in Archive and were made within the last 300 days, the newest a 5120x2880
// screenshot. Needs a GUI application; used by the benchmarks' seeding and by end-to-end cases.
#include "OrvaneCore/Capture/OrvaneDirectories.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "bench/tools/BenchScreenshots.h"
#include "bench/tools/SeededCaptures.h"

#include <QImage>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace orvane::bench {

inline constexpr int distinctScreenshots = 24;
inline const QSize largeScreenshot(5120, 2880);

// The screenshot's drawn lines as its recognised text, each in a band of its own.
inline LanternAnalysis drawnText(const LanternID& id, const BenchScreenshot& shot, double now) {
    std::vector<TextLine> lines;
    const auto count = static_cast<double>(std::max<std::size_t>(shot.texts.size(), 1));
    for (std::size_t i = 0; i < shot.texts.size(); ++i)
        lines.push_back({shot.texts[i], Rect{0.05, static_cast<double>(i) / count, 0.9, 0.8 / count}});
    return LanternAnalysis{id, std::move(lines), {}, {}, Date{now}};
}

// `count` basket or river lanterns in the data folder, their files and analyses; the lanterns,
// newest first.
inline std::vector<Lantern> seedScreenshots(const fs::path& dataFolder, long count, bool river) {
    const OrvaneDirectories directories(dataFolder, dataFolder / "caches");
    const fs::path folder = river ? directories.archive() : directories.captures();
    fs::create_directories(folder);
    const fs::path drawn = dataFolder / "BenchScreenshots";
    fs::create_directories(drawn);
    const auto screenshots = makeScreenshots(drawn, distinctScreenshots);
    auto database = OrvaneDatabase::open(directories.database());
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::vector<Lantern> lanterns;
    std::vector<LanternAnalysis> analyses;
    for (long i = 0; i < count; ++i) {
        // Captures put out in the same hour show different screenshots side by side.
        const auto& shot = screenshots[static_cast<std::size_t>(i + i / 96) % screenshots.size()];
        Lantern lantern;
        lantern.id = LanternID::make();
        lantern.fileURL = folder / ("Screenshot " + std::to_string(i) + ".png");
        std::error_code linked;
        if (river && i == 0) {
            // The newest of the river is the large picture its preview is timed with.
            QImage(QString::fromStdString(shot.file.string()))
                .scaled(largeScreenshot, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .save(QString::fromStdString(lantern.fileURL.string()), "png");
        } else {
            fs::create_hard_link(shot.file, lantern.fileURL, linked);
            if (linked) fs::copy_file(shot.file, lantern.fileURL, fs::copy_options::overwrite_existing);
        }
        if (river) {
            // Spread over 300 days, so the river groups by day and by month.
            lantern.createdAt = Date{now - 300 * 86400.0 * static_cast<double>(i) / static_cast<double>(count)};
            lantern.state = LanternState::archived;
            lantern.extinguishedAt = lantern.createdAt;
        } else {
            lantern.createdAt = Date{now - 6 * 86400.0 + static_cast<double>(i)};
            lantern.state = LanternState::basket;
            // Put out over the last four days, so the panel groups several days.
            lantern.extinguishedAt = Date{now - 3600.0 * static_cast<double>(i % 96)};
        }
        analyses.push_back(drawnText(lantern.id, shot, now));
        lanterns.push_back(std::move(lantern));
    }
    SQLiteLanternRepository(database).save(lanterns, {});
    storeAnalyses(database, analyses);
    return lanterns;
}

} // namespace orvane::bench
