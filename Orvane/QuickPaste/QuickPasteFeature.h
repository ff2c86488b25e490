#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/QuickPaste/QuickPasteItem.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Privacy/VeilLevel.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

namespace orvane {

class QuickPasteController;

// Quick paste: the shortcut opens a picker of the five newest lanterns at the pointer; the chosen
// one is copied (through the secret shield where it applies) and, with "Paste for me", pasted into
// the application in front. The label says which only once it happened. Locked, the owner comes
// first; a sealed capture's copy waits for the owner. Main thread only.
class QuickPasteFeature final : public QObject, public Feature {
    Q_OBJECT

public:
    struct Context {
        std::function<bool()> isLocked;
        // Runs `then` once the owner confirmed; never when refused.
        std::function<void(std::function<void()>)> authenticate;
        // The current strip's lanterns, and one of them by id; none once it is gone.
        std::function<const std::vector<Lantern>&()> lanterns;
        std::function<std::optional<Lantern>(const LanternID&)> lantern;
        std::function<VeilLevel(const Lantern&)> veilLevel;
        // The size of the lantern's picture as captured; none before its thumbnail is made.
        std::function<std::optional<QSize>(const LanternID&)> pictureSize;
        // The picture its card shows (the veil's for a veiled capture) and the unveiled one.
        std::function<std::optional<QImage>(const Lantern&)> displayPicture;
        std::function<std::optional<QImage>(const Lantern&)> revealPicture;
        // Copies through the secret shield where it applies: how many secrets it hid, or none when
        // the shield left the lantern to the plain copy.
        std::function<std::optional<int>(const Lantern&)> shieldCopy;
        // The plain copy; `copied` runs once the clipboard holds it.
        std::function<void(const Lantern&, std::function<void()> copied)> copyLantern;
        std::function<bool()> autoPaste;
        std::function<bool()> hideFromScreenSharing;
    };

    explicit QuickPasteFeature(Context context);
    ~QuickPasteFeature() override;

    // The picker and its label, made at first use.
    QuickPasteController& picker();
    // Opens the picker, or closes an open one; locked, only after the owner.
    void show();
    // Closes an open picker without a label (the lock takes it).
    void close();
    QuickPasteItem item(const Lantern& lantern) const;

private:
    void chosen(const LanternID& id);
    void paste(const Lantern& lantern);

    Context context_;
    QPointer<QuickPasteController> picker_;
};

} // namespace orvane
