#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <optional>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QObject;

namespace orvane {

struct Lantern;
struct StripUpdate;

// A feature object of the hub (river, asking, secret shield, rules, paste queue, shared strips,
// ...), as the hub's hooks hand it control. The hooks decide when each feature is asked and in
// which order; every step does nothing unless the feature overrides it. Main thread only.
class Feature {
public:
    virtual ~Feature() = default;

    // Once, when the hub starts its features.
    virtual void start() {}
    // After the strip applied one of the store's updates, for the updates the hook hands on.
    virtual void stripUpdated(const StripUpdate&) {}
    // A plain key on the strip that the strip's own key commands left, with the lantern the
    // strip's key handling chose (none in the copied-text tab); true when the key was consumed.
    virtual bool handleKey(const QKeyEvent&, const std::optional<LanternID>&) { return false; }
    // Appends the feature's items to a lantern's context menu; `chosen` are the lanterns it acts on.
    virtual void addMenuItems(QMenu&, const Lantern&, const std::vector<Lantern>&) {}
    // The feature's item of the status menu, owned by `parent`; none when it has none now.
    virtual QAction* statusItem(QObject*) { return nullptr; }
};

} // namespace orvane
