/*
 * Supplies what bug report tests need: picture files, report steps that point at them, and a
 * preparation whose delayed calls run only when the test says so. A path from writeShot goes into
 * stepFor, and the steps enter a BugReportModel together with heldPreparation. The HeldTimers must
 * outlive that preparation, which refers to it.
 */
#pragma once
#include "Orvane/BugReport/BugReportModel.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/ServeUntil.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <vector>

namespace orvane::testing {

using orvane::test::serveUntil;

// A PNG of that size, one colour, with a block of another where `mark` asks.
inline std::filesystem::path writeShot(const std::filesystem::path& file, QSize size, QColor color,
                                       std::optional<QRect> mark = std::nullopt) {
    std::filesystem::create_directories(file.parent_path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    // QRect's right() and bottom() are the last pixels inside, hence the inclusive loops: a 2 by 2
    // mark at the origin blackens 0 and 1 each way.
    if (mark)
        for (int y = mark->top(); y <= mark->bottom(); ++y)
            for (int x = mark->left(); x <= mark->right(); ++x) image.setPixelColor(x, y, Qt::black);
    image.save(QString::fromStdString(file.string()), "PNG");
    return file;
}

// Overwrites the lantern's id, file, kind and time whatever `facts` brings. The file is not opened
// here, so it may be missing.
inline BugReportStep* stepFor(const std::filesystem::path& file, double createdAt, BugReportStep::Facts facts = {}) {
    facts.lantern.id = LanternID::make();
    facts.lantern.fileURL = file;
    facts.lantern.kind = LanternKind::image;
    facts.lantern.createdAt = Date{createdAt};
    return new BugReportStep(std::move(facts));
}

// The status clock in the test's hand: each wait is kept until the test lets it end.
struct HeldTimers {
    std::vector<std::pair<double, std::function<void()>>> waiting;
    void fireAll() {
        // Emptied before the calls run, so a wait added by one of them is kept for the next
        // fireAll.
        auto due = std::move(waiting);
        for (auto& [seconds, fn] : due) fn();
    }
};

inline BugReportModel::Preparation heldPreparation(HeldTimers& timers, std::shared_ptr<LanguageModel> model = nullptr) {
    auto preparation = BugReportModel::systemPreparation(std::move(model));
    preparation.after = [&timers](double seconds, std::function<void()> fn) { timers.waiting.emplace_back(seconds, std::move(fn)); };
    return preparation;
}

} // namespace orvane::testing
