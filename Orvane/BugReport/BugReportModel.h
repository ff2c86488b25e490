#pragma once
#include "Orvane/BugReport/BugReportStep.h"
#include "OrvaneCore/BugReport/BugEnvironment.h"
#include "OrvaneCore/BugReport/BugReport.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class LanguageModel;

// A bug report while the user composes it in its window: its texts and switches, its steps
// (oldest first, fixed once made) and a passing status line. Once its window is up the model
// prepares itself, one stage after another off the main thread: the environment lines, what
// changed between consecutive steps, the missing step pictures, and a drafted caption per step
// when a language model answers. Setters signal only on change. Main thread only.
class BugReportModel final : public QObject {
    Q_OBJECT

public:
    // The work of the preparation, each called off the main thread. Tests give their own.
    struct Preparation {
        std::function<std::string()> systemVersion;
        std::function<std::string()> hardwareModel;
        // The app's name and version from its desktop-entry id.
        std::function<BugEnvironment::App(const std::string& id)> app;
        std::function<std::vector<Rect>(const std::filesystem::path& earlier, const std::filesystem::path& later)> changes;
        std::function<std::optional<QImage>(const std::filesystem::path&)> thumbnail;
        // None when no model answers: the captions stay as gathered.
        std::shared_ptr<LanguageModel> languageModel;
        // Runs `fn` on the main thread after `seconds`; a QTimer unless tests hold the clock.
        std::function<void(double seconds, std::function<void()> fn)> after;
    };

    // The desktop's own: the system and machine facts, the desktop's applications, the change
    // sampler and marker, and `model` for the captions.
    static Preparation systemPreparation(std::shared_ptr<LanguageModel> model);

    // Takes the steps as its children.
    BugReportModel(std::vector<BugReportStep*> steps, Preparation preparation, QObject* parent = nullptr);
    ~BugReportModel() override;

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::string& expected() const { return expected_; }
    void setExpected(std::string expected);
    const std::string& actual() const { return actual_; }
    void setActual(std::string actual);
    bool includeEnvironment() const { return includeEnvironment_; }
    void setIncludeEnvironment(bool include);
    const std::vector<BugReportStep*>& steps() const { return steps_; }
    const std::vector<EnvironmentLine>& environment() const { return environment_; }
    void setEnvironment(std::vector<EnvironmentLine> lines);
    const std::optional<std::string>& status() const { return status_; }
    void setStatus(std::optional<std::string> status);
    bool isExporting() const { return isExporting_; }
    void setExporting(bool exporting);
    const BugReportLabels& labels() const { return labels_; }
    // Whether the preparation went through all its stages.
    bool isPrepared() const { return prepared_; }

    // Starts the preparation; once, after the window is on screen. Returns at once.
    void start();
    // The report as it stands now.
    BugReport makeReport() const;
    // Three seconds on, takes `message` away unless another status replaced it.
    void clearStatus(const std::string& message);

    // The labels in the interface language; the system and machine lines say what they are on
    // this desktop.
    static BugReportLabels localizedLabels();
    // The screens attached now, in the desktop's order.
    static std::vector<BugEnvironment::Screen> screens();

signals:
    void titleChanged();
    void expectedChanged();
    void actualChanged();
    void includeEnvironmentChanged();
    void environmentChanged();
    void statusChanged();
    void isExportingChanged();
    void prepared();

private:
    struct Snapshot;
    void runEnvironment(std::shared_ptr<const Snapshot> snapshot);
    void runChanges(std::shared_ptr<const Snapshot> snapshot);
    void runThumbnail(std::shared_ptr<const Snapshot> snapshot, std::size_t index);
    void runCaption(std::size_t index);
    void finish();
    // Runs `work` on the work pool and hands its result to `then` here, unless the model is gone.
    template <class Result> void offMain(std::function<Result()> work, std::function<void(Result)> then);

    std::string title_;
    std::string expected_;
    std::string actual_;
    bool includeEnvironment_ = true;
    std::vector<BugReportStep*> steps_;
    std::vector<EnvironmentLine> environment_;
    std::optional<std::string> status_;
    bool isExporting_ = false;
    BugReportLabels labels_;
    Preparation preparation_;
    bool started_ = false;
    bool prepared_ = false;
};

} // namespace orvane
