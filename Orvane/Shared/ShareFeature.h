#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Model/Lantern.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace orvane {

class LanternSharing;

// Sharing through the desktop's services: a capture leaves as a hard link in the sharing folder,
// to its copy without identifying metadata when scrubbing applies; that copy is made when a
// service is chosen (not each time the menu opens), serves every later share of the same file
// until the file changes, and goes after an hour. Main thread only.
class ShareFeature final : public Feature {
  public:
    struct Context {
        // The caches' folder, which holds the sharing folder.
        std::filesystem::path caches;
        // Starts the mail client with these arguments; none leaves "E-mail…" out.
        std::function<bool(const std::vector<std::string>&)> sendMail;
        std::function<Date()> now;
        // Whether the lantern leaves as a scrubbed copy, and that copy made now (none when it cannot be).
        std::function<bool(const Lantern&)> needsScrub;
        std::function<std::optional<std::filesystem::path>(const Lantern&)> scrubbedCopy;
        // The owner gate for handing these captures out, and for copied texts.
        std::function<void(const std::vector<Lantern>&, std::function<void()>)> ownerFirst;
        std::function<void(std::function<void()>)> clipOwnerFirst;
        // Told true when a share starts and false when it ends: the strip stays down meanwhile.
        std::function<void(bool)> activeChanged;
    };

    explicit ShareFeature(Context context);
    ~ShareFeature() override;

    // The "Share" menu of the desktop's services for these lanterns or copied texts.
    QAction* menuItem(QMenu& menu, const std::vector<Lantern>& lanterns);
    QAction* clipMenuItem(QMenu& menu, const std::vector<ClipText>& texts);
    // The file a share hands out: the lantern's own, or its scrubbed copy, made once per file and
    // modification and kept for an hour; none when that copy cannot be made.
    std::optional<std::filesystem::path> sharedFile(const Lantern& lantern);
    // Made on first use over the caches' "Sharing" folder.
    LanternSharing& sharing();

  private:
    struct SharedCopy {
        std::filesystem::path file;
        Date madeAt;
    };
    using SharedCopyKey = std::pair<std::string, std::int64_t>; // source file, its modification time

    Context context_;
    std::map<SharedCopyKey, SharedCopy> sharedCopies_;
    std::unique_ptr<LanternSharing> sharing_;
    // Whether the feature is still there when a menu's choice comes back.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace orvane
