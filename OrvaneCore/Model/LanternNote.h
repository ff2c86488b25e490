#pragma once
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/HashCombine.h"

#include <string>

namespace orvane {

// A lantern's spoken note: the recording's file name inside the Notes folder and its transcript.
// `lanternID` and `createdAt` together identify the note when its transcript arrives.
struct LanternNote {
    LanternID lanternID;
    std::string text;
    std::string audioFile;
    double duration = 0;
    Date createdAt;

    // The recording's file name for a lantern: its UUID text and ".m4a".
    static std::string audioFileName(const LanternID& id) { return id.rawValue.text() + ".m4a"; }

    friend bool operator==(const LanternNote&, const LanternNote&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::LanternNote> {
    std::size_t operator()(const orvane::LanternNote& n) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, n.lanternID);
        orvane::hashCombine(seed, n.text);
        orvane::hashCombine(seed, n.audioFile);
        orvane::hashCombine(seed, n.duration);
        orvane::hashCombine(seed, n.createdAt);
        return seed;
    }
};
