#pragma once
#include "OrvaneCore/Capture/OrvaneDirectories.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Privacy/NetworkLog.h"
#include "OrvaneCore/Support/Calendar.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QObject;

namespace orvane {

class AppSettings;

// What Orvane keeps on this computer, the room it takes, which features that index content or
// leave the computer are on, and every network contact of the last 30 days, built afresh each time
// it is shown and never written anywhere. Main thread, but for the lanterns' counts and the
// folders' sizes.
struct PrivacyReport {
    struct Row {
        QString title; // translated
        QString value; // formatted
        friend bool operator==(const Row&, const Row&) = default;
    };

    std::vector<Row> stored;                // counts of captures and copied texts
    std::vector<Row> disk;                  // room taken by each of the application's folders
    std::vector<Row> features;              // on or off
    std::vector<NetworkLog::Entry> network; // newest first

    // What the report is made of, each read when it is made.
    struct Sources {
        const AppSettings* settings = nullptr;
        OrvaneDirectories directories;
        // Whether any of the user's strips is shared.
        std::function<bool()> sharesStrips;
        std::function<Date()> now;
        // The network contacts of the 30 days before that moment, newest first.
        std::function<std::vector<NetworkLog::Entry>(Date)> contacts;
        // A count of the lanterns: made on the main thread, run on a worker.
        std::function<std::function<LanternStore::Counts()>()> lanternCounter;
        std::function<std::size_t()> clipCount;
    };

    // Builds the report of the running application: the features now, the lanterns counted and
    // the folders measured on a worker. `done` runs on the main thread with the report unless
    // `context` is gone by then. Never fails: whatever cannot be read counts as zero or empty.
    static void make(const Sources& sources, QObject* context, std::function<void(PrivacyReport)> done);

    static QString purposeLabel(NetworkLog::Purpose purpose);
    // A date as the report writes it: the medium date with the short time.
    static QString dateText(Date date, const Calendar& calendar);

    // The section titles and the line of an empty network list, shared by the view and the text.
    static QString keptTitle();
    static QString spaceTitle();
    static QString turnedOnTitle();
    static QString connectionsTitle();
    static QString noConnectionsText();
    // The note below the report: what is noted of a contact, and what runs where, with the host of
    // a language model's server that is not on this computer.
    static QString footnote(const std::optional<std::string>& remoteModelHost);

    // The report as plain text, made at `now`: lines joined by a line feed, none at the end.
    static QString text(const PrivacyReport& report, Date now, const Calendar& calendar);
    // Puts the text made at `now` on the desktop's clipboard in place of what it held.
    static void copy(const PrivacyReport& report, Date now);

    friend bool operator==(const PrivacyReport&, const PrivacyReport&) = default;
};

} // namespace orvane
