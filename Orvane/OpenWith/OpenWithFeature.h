#pragma once
#include "Orvane/Hub/Feature.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class ClipTextStore;
struct OpenedText;

// Files opened with Orvane from the file manager: text files join the copied-text history pinned
// (read off the main thread) and the strip shows its text line; images and recordings hang at the
// pointer and are pinned while the pin limit allows. Main thread only.
class OpenWithFeature final : public QObject, public Feature {
    Q_OBJECT

  public:
    struct Context {
        std::shared_ptr<ClipTextStore> clips;
        // Hangs captures at the pointer, pinned while pins are free; a full set leaves them unpinned unsaid.
        std::function<void(const std::vector<std::filesystem::path>&)> hangPinned;
        // Shows the strip on its text line, dropping it when it is up.
        std::function<void()> showTextLine;
        std::function<void(const std::string&)> showAlert;
        std::function<void(const std::string&)> logNotice;
    };

    explicit OpenWithFeature(Context context);
    ~OpenWithFeature() override;

    void hang(const std::vector<std::filesystem::path>& files);

  private:
    void hangTexts(const std::vector<std::filesystem::path>& files);
    void addTexts(const std::vector<OpenedText>& texts);

    Context context_;
};

} // namespace orvane
