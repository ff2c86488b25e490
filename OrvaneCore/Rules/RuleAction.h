#pragma once
#include "OrvaneCore/Model/StripID.h"
#include "OrvaneCore/Rules/RuleExpiry.h"
#include "OrvaneCore/Rules/RuleWake.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace orvane {

// One thing a matching rule does with the capture. Their order in a rule matters when rules merge:
// the first strip, put-out time and wake win.
struct RuleAction {
    struct MoveToStrip {
        StripID strip = StripID::main();
    };
    struct Pin {};
    // A folder path as typed; a leading "~" is the home folder.
    struct CopyToFolder {
        std::string path;
    };
    struct Expire {
        RuleExpiry expiry = RuleExpiry::hour;
    };
    struct Snooze {
        RuleWake wake = RuleWake::preset(SnoozeChoice::tomorrowMorning);
    };
    // One of the user's shortcuts, run with the capture's file.
    struct RunShortcut {
        std::string name;
    };
    // The capture does not hang; its copies and shortcuts still happen.
    struct DontHang {};

    // The kind of an action, in the order of the alternatives below.
    enum class Field { strip, pin, folder, expire, snooze, shortcut, dontHang };

    std::variant<MoveToStrip, Pin, CopyToFolder, Expire, Snooze, RunShortcut, DontHang> value;

    static RuleAction moveToStrip(StripID strip) { return {MoveToStrip{std::move(strip)}}; }
    static RuleAction pin() { return {Pin{}}; }
    static RuleAction copyToFolder(std::string path) { return {CopyToFolder{std::move(path)}}; }
    static RuleAction expire(RuleExpiry expiry) { return {Expire{expiry}}; }
    static RuleAction snooze(RuleWake wake) { return {Snooze{std::move(wake)}}; }
    static RuleAction runShortcut(std::string name) { return {RunShortcut{std::move(name)}}; }
    static RuleAction dontHang() { return {DontHang{}}; }
    // What a newly added action of that kind starts as.
    static RuleAction defaultAction(Field field);

    Field field() const { return static_cast<Field>(value.index()); }
    template <class T> const T* as() const { return std::get_if<T>(&value); }
    // A folder path and a shortcut name hold more than blanks (line breaks count as content).
    bool isComplete() const;
    // Acts on a hanging lantern: a strip, a pin, a put-out time, a snooze.
    bool needsHanging() const;

    friend bool operator==(const RuleAction& a, const RuleAction& b);
};

template <> struct RawCases<RuleAction::Field> {
    static constexpr std::array<std::pair<RuleAction::Field, std::string_view>, 7> cases{{
        {RuleAction::Field::strip, "strip"},
        {RuleAction::Field::pin, "pin"},
        {RuleAction::Field::folder, "folder"},
        {RuleAction::Field::expire, "expire"},
        {RuleAction::Field::snooze, "snooze"},
        {RuleAction::Field::shortcut, "shortcut"},
        {RuleAction::Field::dontHang, "dontHang"},
    }};
};

inline constexpr std::array<RuleAction::Field, 7> allActionFields{
    RuleAction::Field::strip,  RuleAction::Field::pin,      RuleAction::Field::folder,  RuleAction::Field::expire,
    RuleAction::Field::snooze, RuleAction::Field::shortcut, RuleAction::Field::dontHang};

} // namespace orvane
