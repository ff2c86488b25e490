// The windows, panes and sections of features outside the hub, each handed only what it shows or
// changes, made here of the running hub.
#include "Orvane/Hub/AppController.h"
#include "Orvane/Clipboard/CopiedTextHistory.h"
#include "Orvane/Hub/PaneContexts.h"
#include "Orvane/Hub/PrivacyReportSources.h"
#include "Orvane/Hub/ToolSectionContexts.h"
#include "Orvane/Roadmap/RoadmapConnection.h"
#include "OrvaneSystem/Desktop/BrowserContextReader.h"

#include <QPointer>

#include <algorithm>

namespace orvane {

// Each callback asks whether the hub is still there: a view may outlive it, as one closing while
// the application quits does.

AskSettingsSection::Context askSectionContext(AppController& hub) {
    // QPointer turns null when the hub is destroyed, and each callback holds its own copy. The
    // settings pointer has no such guard, so it must stay valid for as long as the section uses
    // it.
    QPointer<AppController> self(&hub);
    return {&hub.settings(), [self] { return self && self->askModel() != nullptr; }};
}

ContextSettingsSection::Context contextSectionContext(AppController& hub) {
    QPointer<AppController> self(&hub);
    ContextSettingsSection::Context context;
    context.settings = &hub.settings();
    context.browsers = [self] { return self ? self->browserContextReader() : nullptr; };
    // With the hub gone the identifier itself comes back, so a caller still has a text to show.
    context.applicationName = [self](const std::string& id) { return self ? self->applicationName(id) : id; };
    return context;
}

ShieldSettingsSection::Context shieldSectionContext(AppController& hub) {
    QPointer<AppController> self(&hub);
    return {&hub.settings(), [self] { return self ? self->shield() : nullptr; }};
}

PrivacyReport::Sources privacyReportSources(AppController& hub) {
    QPointer<AppController> self(&hub);
    PrivacyReport::Sources sources;
    sources.settings = &hub.settings();
    sources.directories = hub.directories();
    sources.sharesStrips = [self] {
        // Without a hub the test stops at the first operand and answers false before touching the
        // strips.
        return self && std::ranges::any_of(self->strips(), [](const Strip& strip) { return strip.isShared(); });
    };
    sources.now = [self] { return self ? self->now() : Date{}; };
    sources.contacts = [self](Date now) { return self ? self->networkLog().recent(now) : std::vector<NetworkLog::Entry>{}; };
    // Works in two steps: the hub is asked for a counter, and the counter is run later by whoever
    // received it. The return type is spelled out because the two returns have different types.
    // Without a hub the counter gives default counts.
    sources.lanternCounter = [self]() -> std::function<LanternStore::Counts()> {
        if (self) return self->lanternCounter();
        return [] { return LanternStore::Counts{}; };
    };
    sources.clipCount = [self] { return self ? self->clipHistory().texts().size() : std::size_t(0); };
    return sources;
}

RuleStrips ruleStrips(AppController& hub) {
    QPointer<AppController> self(&hub);
    RuleStrips context;
    context.strips = [self] { return self ? self->strips() : std::vector<Strip>{}; };
    context.allStrips = [self] { return self ? self->allStrips() : std::vector<Strip>{}; };
    context.addStrip = [self](const Strip& strip) {
        if (!self) return;
        // The strip is saved before the reload, so the list read again can hold it. The choices
        // and the hot keys follow the reload for the same reason.
        self->saveStrip(strip);
        self->reloadStrips();
        self->refreshStripChoices();
        self->registerHotKeys();
    };
    context.whenStripsChange = [self](QObject* receiver, std::function<void()> changed) {
        // The receiver is the connection's context object: Qt drops the connection when either end
        // is destroyed, so the callback cannot run for a view that has gone. Without a hub nothing
        // is connected.
        if (self) QObject::connect(self.data(), &AppController::stripsDidChange, receiver, std::move(changed));
    };
    context.readNewCaptures = [self] {
        if (self) self->analyzeNewLanterns();
    };
    return context;
}

RulesPane::Context rulesPaneContext(AppController& hub) {
    return {&hub.settings(), hub.rulesFeature(), ruleStrips(hub)};
}

RoadmapPane::Context roadmapPaneContext(AppController& hub) {
    // The guard watches the roadmap connection rather than the hub, since that is the object these
    // callbacks call and the sender of the change signal.
    QPointer<RoadmapConnection> self(&hub.roadmap());
    RoadmapPane::Context context;
    context.settings = &hub.settings();
    context.access = [self] { return self ? self->access() : RoadmapAccess::unavailable; };
    context.model = [self] { return self ? self->model() : nullptr; };
    context.askKey = [self] {
        if (self) self->askKey();
    };
    context.whenChanged = [self](QObject* receiver, std::function<void()> changed) {
        if (self) QObject::connect(self.data(), &RoadmapConnection::changed, receiver, std::move(changed));
    };
    return context;
}

} // namespace orvane
