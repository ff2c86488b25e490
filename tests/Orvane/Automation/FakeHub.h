/*
 * Plays the running application for the automation tests. Requests to act on the strip, windows or
 * captures are mostly written down as short words in calls, and the state that commands ask about
 * is held in plain public fields a test sets beforehand. Callbacks run at once inside the call, so
 * a test can read the result straight after. lanternAt makes the captures that fill the strip.
 */
#pragma once
#include "Orvane/App/AppEnvironment.h"
#include "Orvane/Automation/StripHub.h"
#include "OrvaneCore/LanternStore.h"

#include <string>
#include <vector>

namespace orvane::testing {

// A hub that records what it was asked, over a real environment (or none) and a list of lanterns.
class FakeHub : public StripHub {
public:
    // The environment is borrowed and has to outlive the hub. With none given, environment() and
    // pin() may not be called, as both go through the pointer.
    explicit FakeHub(AppEnvironment* environment = nullptr) : environment_(environment) {}

    std::vector<Lantern> strip;
    std::vector<Lantern> basketLanterns;
    bool shown = false;
    bool clipboardOffered = false;
    bool locked = false;
    bool ownerProves = true;
    std::vector<std::string> calls;
    // Kept whole rather than as words in calls, so that a test can read the event's file.
    std::vector<CaptureEvent> hung;

    void start(std::function<void()> done) override { done(); }
    AppEnvironment& environment() override { return *environment_; }
    const std::vector<Lantern>& lanterns() const override { return strip; }
    std::vector<Lantern> basket() const override { return basketLanterns; }
    bool isStripShown() const override { return shown; }
    void toggleStrip() override { calls.push_back("toggle"); }
    void showStrip() override { calls.push_back("show"); }
    bool offersClipboardMode() const override { return clipboardOffered; }
    void setStripMode(StripMode mode) override {
        calls.push_back(mode == StripMode::clipboard ? "mode clipboard" : "mode images");
    }
    void beginSearch(std::optional<StripMode> mode) override {
        calls.push_back(!mode ? "search" : *mode == StripMode::images ? "search images" : "search clipboard");
    }
    void setSearchQuery(const std::string& query) override { calls.push_back("query " + query); }
    void runSearch() override { calls.push_back("run search"); }
    void copyLantern(const Lantern& l) override { calls.push_back("copy " + l.fileURL.filename().string()); }
    void quickLook(const Lantern& l) override { calls.push_back("look " + l.fileURL.filename().string()); }
    void togglePin(const Lantern& l) override { calls.push_back("pin " + l.fileURL.filename().string()); }
    // Through the environment's store, as the running hub pins.
    void pin(const Lantern& l) override {
        // The word is pinned, not the pin of togglePin, so the two ways to pin stay apart in
        // calls.
        calls.push_back("pinned " + l.fileURL.filename().string());
        environment_->store().pin(l.id, LanternStore::pinLimit);
    }
    void openEditor(const Lantern& l, bool beautify) override {
        calls.push_back(std::string(beautify ? "beautify " : "edit ") + l.fileURL.filename().string());
    }
    // The text follows without a space, so an empty one leaves the bare word basket.
    void showBasket(const std::string& text) override { calls.push_back("basket" + text); }
    void showRiver(const std::optional<LanternID>& id) override { calls.push_back(id ? "river at" : "river"); }
    void showSettings(SettingsPane pane) override {
        calls.push_back(pane == SettingsPane::strip ? "settings strip" : pane == SettingsPane::roadmap ? "settings roadmap" : "settings");
    }
    void startScrollingCapture() override { calls.push_back("scroll"); }
    void revealLantern(const LanternID&) override { calls.push_back("reveal"); }
    void applyFocusFilter(bool quietStrip, bool pauseClipboard) override {
        // Both parts are written even when off: true and true give “focus quiet paused”, false and
        // false “focus - -”.
        calls.push_back(std::string("focus ") + (quietStrip ? "quiet" : "-") + (pauseClipboard ? " paused" : " -"));
    }
    // Answers that no lantern was made and leaves strip as it was.
    std::optional<Lantern> hangCapture(const CaptureEvent& event) override {
        hung.push_back(event);
        return std::nullopt;
    }
    void hangFiles(const std::vector<std::filesystem::path>& files) override {
        for (const auto& f : files) calls.push_back("hang " + f.filename().string());
    }
    bool isLocked() const override { return locked; }
    void authenticate(std::function<void()> then) override {
        calls.push_back("authenticate");
        // When the owner does not prove, then is dropped, not kept for later.
        if (ownerProves) then();
    }
    bool hasPendingWipe() const override { return false; }
    void commitWipe(std::function<void()> done) override { done(); }
    void removeSharedFiles() override {}

private:
    AppEnvironment* environment_;
};

// The kind comes from the argument, not from the file's ending, so a PDF has to be given as a
// file. The path is just a name: nothing is written there.
inline Lantern lanternAt(const std::string& file, double createdAt, LanternKind kind = LanternKind::image) {
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = "/captures/" + file;
    lantern.kind = kind;
    lantern.createdAt = Date{createdAt};
    return lantern;
}

} // namespace orvane::testing
