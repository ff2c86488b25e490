#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <QImage>
#include <QObject>

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orvane {

// The veil pictures of the strip's and the basket's lanterns, rendered ahead off the main thread
// from their thumbnails, so a lock or the veil switch shows veils at once. At most `limit` are
// kept past those of lanterns the store still holds. Main thread only.
class VeilPictures final : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t limit = 600;

    struct Context {
        // The lantern's thumbnail now; none without one.
        std::function<const QImage*(const LanternID&)> thumbnail;
        // Runs a job on the veils worker.
        std::function<void(std::function<void()>)> onVeilsWorker;
        // Past the limit: the lanterns whose veils stay (the strip's, the basket's, and those the
        // store still holds among `kept`).
        std::function<std::unordered_set<LanternID>(const std::vector<LanternID>& kept)> live;
        // New veils were kept: cards drawn before their veil was ready show it now.
        std::function<void(const std::vector<LanternID>& rendered)> stored;
    };

    explicit VeilPictures(Context context);

    const std::unordered_map<LanternID, QImage>& pictures() const { return veils_; }
    // The lantern's veil picture; none while it is not rendered.
    const QImage* veil(const LanternID& id) const;
    // Renders, off the main thread, the veils of the lanterns that have a thumbnail and no veil yet.
    void render(const std::vector<LanternID>& ids);
    // Keeps only the veils of these lanterns.
    void prune(const std::unordered_set<LanternID>& keep);
    void forget(const LanternID& id) { veils_.erase(id); }

private:
    void keep(const std::vector<std::pair<LanternID, QImage>>& rendered);

    Context context_;
    std::unordered_map<LanternID, QImage> veils_;
};

} // namespace orvane
