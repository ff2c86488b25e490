#pragma once
#include "OrvaneCore/Analysis/ContentTag.h"
#include "OrvaneCore/Rules/RuleKind.h"
#include "OrvaneCore/Rules/RuleSource.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvane {

// One test a capture must pass for its rule to act. A rule's conditions must all hold.
struct RuleCondition {
    // The application in front when the capture was taken is one of these (exact ids).
    struct App {
        std::vector<std::string> bundleIDs;
    };
    // The recognised text holds any of the comma-separated words (see RuleText).
    struct TextContains {
        std::string text;
    };
    // The content label analysis gave the image.
    struct Tag {
        ContentTag tag = ContentTag::document;
    };
    struct Source {
        std::vector<RuleSource> sources;
    };
    struct Kind {
        std::vector<RuleKind> kinds;
    };
    // The recognised text holds a token or secret.
    struct HasSecret {};

    // The kind of a condition, in the order of the alternatives below; the editor adds and labels
    // conditions by it.
    enum class Field { app, text, tag, source, kind, secret };

    std::variant<App, TextContains, Tag, Source, Kind, HasSecret> value;

    static RuleCondition app(std::vector<std::string> ids) { return {App{std::move(ids)}}; }
    static RuleCondition textContains(std::string text) { return {TextContains{std::move(text)}}; }
    static RuleCondition tag(ContentTag tag) { return {Tag{tag}}; }
    static RuleCondition source(std::vector<RuleSource> sources) { return {Source{std::move(sources)}}; }
    static RuleCondition kind(std::vector<RuleKind> kinds) { return {Kind{std::move(kinds)}}; }
    static RuleCondition hasSecret() { return {HasSecret{}}; }
    // What a newly added condition of that kind starts as.
    static RuleCondition defaultCondition(Field field);

    Field field() const { return static_cast<Field>(value.index()); }
    template <class T> const T* as() const { return std::get_if<T>(&value); }
    // Lists hold something; a text condition has at least one word.
    bool isComplete() const;

    friend bool operator==(const RuleCondition& a, const RuleCondition& b);
};

template <> struct RawCases<RuleCondition::Field> {
    static constexpr std::array<std::pair<RuleCondition::Field, std::string_view>, 6> cases{{
        {RuleCondition::Field::app, "app"},
        {RuleCondition::Field::text, "text"},
        {RuleCondition::Field::tag, "tag"},
        {RuleCondition::Field::source, "source"},
        {RuleCondition::Field::kind, "kind"},
        {RuleCondition::Field::secret, "secret"},
    }};
};

inline constexpr std::array<RuleCondition::Field, 6> allConditionFields{
    RuleCondition::Field::app,    RuleCondition::Field::text, RuleCondition::Field::tag,
    RuleCondition::Field::source, RuleCondition::Field::kind, RuleCondition::Field::secret};

} // namespace orvane
