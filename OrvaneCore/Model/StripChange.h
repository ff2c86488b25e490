#pragma once
#include "OrvaneCore/Model/CaptureOrigin.h"
#include "OrvaneCore/Model/ExtinguishReason.h"
#include "OrvaneCore/Model/LanternID.h"

#include <cstddef>
#include <functional>
#include <variant>
#include <vector>

namespace orvane {

// What one store update changed. The order of the cases gives each its ordinal.
struct StripChange {
    // Anything may have changed; also the first update of every subscription.
    struct Reloaded {
        friend bool operator==(const Reloaded&, const Reloaded&) = default;
    };
    // A new lantern hung on the current strip, arriving from that place on screen.
    struct Lit {
        LanternID id;
        CaptureOrigin origin;
        friend bool operator==(const Lit&, const Lit&) = default;
    };
    struct Extinguished {
        std::vector<LanternID> ids;
        ExtinguishReason reason = ExtinguishReason::removed;
        friend bool operator==(const Extinguished&, const Extinguished&) = default;
    };
    // Changed in place: lit lanterns of the current strip, or any lantern after pinning and unpinning.
    struct Updated {
        std::vector<LanternID> ids;
        friend bool operator==(const Updated&, const Updated&) = default;
    };
    struct Replaced {
        LanternID oldID;
        LanternID newID;
        friend bool operator==(const Replaced&, const Replaced&) = default;
    };
    // Came back from the basket, the river or a snooze onto the current strip.
    struct Restored {
        LanternID id;
        friend bool operator==(const Restored&, const Restored&) = default;
    };
    // An undo brought these lanterns back onto the current strip.
    struct PutBack {
        std::vector<LanternID> ids;
        friend bool operator==(const PutBack&, const PutBack&) = default;
    };
    struct StripSwitched {
        friend bool operator==(const StripSwitched&, const StripSwitched&) = default;
    };
    // The basket changed, or lanterns the current strip does not show.
    struct BasketChanged {
        friend bool operator==(const BasketChanged&, const BasketChanged&) = default;
    };
    struct RiverChanged {
        friend bool operator==(const RiverChanged&, const RiverChanged&) = default;
    };

    std::variant<Reloaded, Lit, Extinguished, Updated, Replaced, Restored, PutBack, StripSwitched, BasketChanged,
                 RiverChanged>
        value;

    static StripChange reloaded() { return {Reloaded{}}; }
    static StripChange lit(LanternID id, CaptureOrigin origin) { return {Lit{id, origin}}; }
    static StripChange extinguished(std::vector<LanternID> ids, ExtinguishReason reason) {
        return {Extinguished{std::move(ids), reason}};
    }
    static StripChange updated(std::vector<LanternID> ids) { return {Updated{std::move(ids)}}; }
    static StripChange replaced(LanternID oldID, LanternID newID) { return {Replaced{oldID, newID}}; }
    static StripChange restored(LanternID id) { return {Restored{id}}; }
    static StripChange putBack(std::vector<LanternID> ids) { return {PutBack{std::move(ids)}}; }
    static StripChange stripSwitched() { return {StripSwitched{}}; }
    static StripChange basketChanged() { return {BasketChanged{}}; }
    static StripChange riverChanged() { return {RiverChanged{}}; }

    std::size_t ordinal() const { return value.index(); }
    template <class Case> const Case* as() const { return std::get_if<Case>(&value); }
    template <class Case> bool is() const { return std::holds_alternative<Case>(value); }

    friend bool operator==(const StripChange&, const StripChange&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::StripChange> {
    std::size_t operator()(const orvane::StripChange& change) const noexcept;
};
