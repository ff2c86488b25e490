#pragma once
#include "HubFixture.h"

#include "Orvane/Hub/PrivacyState.h"
#include "OrvaneCore/Capture/ScreenWatchDetecting.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"

namespace orvane::testing {

inline constexpr auto clear = VeilLevel::clear, veiled = VeilLevel::veiled, sealed = VeilLevel::sealed;

// A screen the test says is shared or mirrored, counting how often it was asked.
class FakeWatch final : public ScreenWatchDetecting {
public:
    bool isScreenWatched() const override {
        ++asked;
        return shared;
    }
    bool isMirroring() const override { return mirrored; }
    bool shared = false, mirrored = false;
    mutable int asked = 0;
};

// The hub with a summary table, the screen watch, the thumbnail removal and the hot keys recorded.
struct PrivacyFixture : Hub {
    using Hub::Hub;

    AppController& startWith(const std::vector<std::string>& names) {
        HubServices s = services();
        s.summaries = summaryIndex;
        s.watchDetector = watch;
        s.discardThumbnails = [this](const std::vector<fs::path>& files) {
            for (const auto& file : files) discardedThumbnails.push_back(file.filename().string());
        };
        s.deleteStoredClipTexts = [this] { ++storedClipTextsDeleted; };
        s.registerHotKey = [this](const std::optional<KeyCombo>& combo, std::uint32_t id, std::function<void()> run) {
            hotKeys[id] = {combo, std::move(run)};
            return true;
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        // The river's list follows the strip's on a worker, and the burn of private captures waits for it.
        serveUntil([&] { return hub->appliedUpdates() > 0 && hub->isRiverIn(); });
        for (const auto& name : names) hub->hangCapture(capture(name));
        serveUntil([&] { return hub->lanterns().size() == names.size() && surface->lastVisuals.size() == names.size(); });
        return *hub;
    }
    const Lantern& lantern(const std::string& name) const { return named(hub->lanterns(), name); }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> out;
        for (const auto& visual : surface->lastVisuals) out.push_back(visual.lantern.fileURL.filename().string());
        return out;
    }

    OrvaneDatabase database = OrvaneDatabase::open(folder / "orvane.sqlite");
    std::shared_ptr<SQLiteSummaryIndex> summaryIndex = std::make_shared<SQLiteSummaryIndex>(database);
    std::shared_ptr<FakeWatch> watch = std::make_shared<FakeWatch>();
    std::vector<std::string> discardedThumbnails;
    int storedClipTextsDeleted = 0;
    std::map<std::uint32_t, std::pair<std::optional<KeyCombo>, std::function<void()>>> hotKeys;
};

} // namespace orvane::testing
