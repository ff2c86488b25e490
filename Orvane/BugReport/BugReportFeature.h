#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/Privacy/OwnerGate.h"
#include "OrvaneCore/Assistant/CaptureContext.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Support/Date.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QWidget;

namespace orvane {

class LanguageModel;

// Turns captures on the strip into a bug report: "Create Bug Report…" in a lantern's menu
// gathers the images of the selection or of the clicked lantern's burst, oldest first, and opens
// a new "Bug Report" window for them. Keeps no state; every report belongs to its window. Main
// thread only.
class BugReportFeature final : public Feature {
public:
    struct Context {
        // The lanterns of the clicked one's burst on the strip, in the strip's order; none when it
        // is in no burst (clusters off, copied texts, a search).
        std::function<std::optional<std::vector<Lantern>>(const Lantern&)> burstOf;
        // Runs the action once the owner let sealed captures among them leave their veil.
        std::function<void(const std::vector<Lantern>&, std::function<void()>)> withOwnerFor;
        // What the hub knows of each capture for its step; none or empty where it knows nothing.
        std::function<std::unordered_map<LanternID, CaptureContext>(const std::vector<Lantern>&)> captureContexts;
        std::function<std::unordered_map<LanternID, std::string>(const std::vector<LanternID>&)> voiceNotes;
        std::function<std::optional<std::string>(const LanternID&)> recognisedText;
        std::function<std::optional<std::string>(const LanternID&)> summaryTitle;
        std::function<std::optional<QImage>(const LanternID&)> thumbnail;
        std::function<std::string(const std::string&)> applicationName;
        // The model that drafts the captions; none without one.
        std::function<std::shared_ptr<LanguageModel>()> languageModel;
        // What the report's exports ask: the gate over its captures, a folder (prompt, message),
        // the clipboard, an alert, the file manager and the time.
        std::function<OwnerGate(const std::vector<Lantern>&)> ownerGate;
        std::function<std::optional<std::filesystem::path>(const std::string&, const std::string&)> chooseFolder;
        std::function<void(const std::string&)> copyText;
        std::function<void(const std::string&)> showAlert;
        std::function<void(const std::filesystem::path&)> reveal;
        std::function<Date()> now;
        // Puts a new tool window on screen among the application's windows.
        std::function<void(QWidget*)> present;
    };

    explicit BugReportFeature(Context context) : context_(std::move(context)) {}

    void addMenuItems(QMenu& menu, const Lantern& clicked, const std::vector<Lantern>& chosen) override;
    // The selection when it holds two or more, else the clicked lantern's burst, else the lantern
    // alone; only images, oldest first. Possibly none.
    std::vector<Lantern> gatherSteps(const Lantern& clicked, const std::vector<Lantern>& selection) const;
    // A new window with a new model for these lanterns, on screen and preparing; none for none.
    QWidget* openReport(const std::vector<Lantern>& lanterns);

private:
    Context context_;
    std::shared_ptr<BugReportFeature*> self_ = std::make_shared<BugReportFeature*>(this);
};

} // namespace orvane
