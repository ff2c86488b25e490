/*
 * Gives tests a StatusMenuHub they can steer and inspect: a test sets the public fields, hands the
 * fake to the code it checks, then compares the recorded calls with the strings it expects.
 * Queries answer from the fields and record nothing, while commands append one string and mostly
 * change nothing else. The strip mode and the copied-images switch are the exceptions, as they
 * also change what later queries return. The settings are real ones, kept in a file inside the
 * fake's own scratch folder.
 */
#pragma once
#include "Orvane/App/StatusMenuHub.h"
#include "Orvane/Settings/AppSettings.h"
#include "Support/ScratchFolder.h"

#include <QAction>
#include <QSettings>

#include <memory>
#include <string>
#include <vector>

namespace orvane::testing {

// A hub for the status menu: its state is plain fields, and every call is written down.
class FakeStatusMenuHub final : public StatusMenuHub {
public:
    // Members are built in the order they are declared at the bottom of the class: the folder,
    // then the QSettings file inside it, then the AppSettings over that file. Reordering the
    // declarations would hand one of them an object not yet built.
    FakeStatusMenuHub()
        : defaults_((folder_ / "Orvane.conf").c_str(), QSettings::IniFormat), settings_(defaults_) {}

    // A const function hands out a changeable object, hence the mutable field. What a caller
    // writes here also decides offersClipboardMode.
    AppSettings& settings() const override { return settings_; }

    int lanternCount() const override { return lanterns; }
    bool isStripShown() const override { return shown; }
    bool isSearching() const override { return searching; }
    bool canPutBack() const override { return putBackPossible; }
    void toggleStrip() override { calls.push_back("toggleStrip"); }
    void beginSearch(std::optional<StripMode> mode) override {
        // Records whether a mode was given, not which one.
        calls.push_back(mode ? "beginSearch mode" : "beginSearch");
    }
    void endSearch() override { calls.push_back("endSearch"); }
    void putBack() override { calls.push_back("putBack"); }
    void removeAll() override { calls.push_back("removeAll"); }
    void showBasket(const std::string& text) override { calls.push_back("showBasket " + text); }
    // Each call makes a new action owned by the parent; with a null parent the caller has to
    // delete it.
    QAction* snoozedMenuItem(QObject* parent) override { return snoozed ? new QAction("Snoozed", parent) : nullptr; }
    void revealFromMenuBar(QPoint) override { calls.push_back("revealFromMenuBar"); }

    void applyRevealSettings() override { calls.push_back("applyRevealSettings"); }
    void reloadLanterns() override { calls.push_back("reloadLanterns"); }
    void applyAppearance() override { calls.push_back("applyAppearance"); }
    std::vector<Strip> allStrips() const override { return strips; }
    StripID currentStrip() const override { return current; }
    // Leaves the current field alone, so currentStrip keeps its old answer until the test changes
    // it.
    void switchStrip(const StripID& strip) override { calls.push_back("switchStrip " + strip.rawValue); }
    void promptNewStrip() override { calls.push_back("promptNewStrip"); }
    void showSettings(SettingsPane pane) override { calls.push_back("showSettings " + std::string(toRaw(pane))); }
    void registerHotKeys() override { calls.push_back("registerHotKeys"); }
    void setHoverZoomEnabled(bool enabled) override { calls.push_back(enabled ? "hoverZoom on" : "hoverZoom off"); }

    void setInboxEnabled(bool on) override { calls.push_back(on ? "inbox on" : "inbox off"); }
    std::filesystem::path capturesFolder() const override { return "/captures"; }
    std::filesystem::path screenshotFolder() const override { return "/screenshots"; }
    void openFolder(const std::filesystem::path& folder) override { calls.push_back("open " + folder.string()); }
    void chooseFolderToWatch() override { calls.push_back("chooseFolderToWatch"); }
    void unwatchFolder(const std::string& path) override { calls.push_back("unwatch " + path); }
    void startScrollingCapture() override { calls.push_back("scrollingCapture"); }
    QList<QAction*> featureStatusItems(QObject* parent) override {
        QList<QAction*> items;
        for (const auto& title : featureItems) items << new QAction(QString::fromStdString(title), parent);
        return items;
    }

    void toggleHangCopiedImages() override {
        // Flips the stored setting as well as noting the call, so two calls put it back where it
        // was.
        settings_.setHangCopiedImages(!settings_.hangCopiedImages());
        calls.push_back("toggleHangCopiedImages");
    }
    bool offersClipboardMode() const override {
        // One of the three is enough: the first two are read from the stored settings, the last is
        // a plain field the test sets.
        return settings_.clipboardHistoryEnabled() || settings_.hangCopiedLinks() || pinnedClips;
    }
    StripMode stripMode() const override { return mode; }
    void setStripMode(StripMode next) override {
        mode = next;
        calls.push_back(next == StripMode::images ? "mode images" : "mode clipboard");
    }
    void updateClipboardWatcher() override { calls.push_back("updateClipboardWatcher"); }
    void configureStripOverlay() override { calls.push_back("configureStripOverlay"); }

    void toggleVeil() override { calls.push_back("toggleVeil"); }
    bool isLocked() const override { return locked; }
    bool isLockEnabled() const override { return lockEnabled; }
    void authenticate() override { calls.push_back("authenticate"); }
    void lockNow() override { calls.push_back("lock"); }
    bool hasPendingWipe() const override { return pendingWipe; }
    void wipe() override { calls.push_back("wipe"); }

    bool isOpenAtLogin() const override { return openAtLogin; }
    // Records the request only; isOpenAtLogin still answers from its field.
    void setOpenAtLogin() override { calls.push_back("setOpenAtLogin"); }
    void checkForUpdates() override { calls.push_back("checkForUpdates"); }
    void reportProblem() override { calls.push_back("reportProblem"); }
    void quit() override { calls.push_back("quit"); }

    int lanterns = 0;
    bool shown = false, searching = false, putBackPossible = false, snoozed = false, pinnedClips = false;
    bool locked = false, lockEnabled = false, pendingWipe = false, openAtLogin = false;
    StripMode mode = StripMode::images;
    // The default list holds one strip with the same id as current, so a lookup of the current
    // strip succeeds.
    std::vector<Strip> strips = {mainStrip()};
    StripID current = StripID::main();
    std::vector<std::string> featureItems;
    std::vector<std::string> calls;

    static Strip mainStrip() {
        Strip strip;
        strip.id = StripID::main();
        return strip;
    }

private:
    ScratchFolder folder_;
    QSettings defaults_;
    mutable AppSettings settings_;
};

} // namespace orvane::testing
