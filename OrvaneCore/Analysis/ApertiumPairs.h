#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Apertium's installed language pairs, named by their mode files ("eng-spa.mode" translates
// English into Spanish; "spa-eng_US" into American English), and the language codes the rest of
// Orvane uses for their languages ("en", "es", "en-US").
namespace orvane::ApertiumPairs {

struct Pair {
    std::string mode;   // the name Apertium is run with: "eng-spa"
    std::string source; // "en"
    std::string target; // "es"

    friend bool operator==(const Pair&, const Pair&) = default;
};

// The pair a mode file name (without ".mode") stands for; none for the pipeline's inner modes
// ("eng-spa-tagger"), other files and anything that is not two language codes.
std::optional<Pair> pair(std::string_view modeName);

// The code of an Apertium language: ISO 639-1 where the language has one, a variant as region.
std::string languageCode(std::string_view apertiumLanguage);

// The pair that translates between the two languages (compared as translation compares them),
// a pair without a regional variant first; none when no installed pair does.
std::optional<Pair> find(const std::vector<Pair>& pairs, std::string_view source, std::string_view target);

// For a text whose language cannot be told: the pair into the target when every installed pair
// into it translates from one language (a plain variant first); none when there is no such pair,
// or pairs from several languages would each be a guess.
std::optional<Pair> onlyPairInto(const std::vector<Pair>& pairs, std::string_view target);

// Every language some pair translates into, in the pairs' order, each once.
std::vector<std::string> targets(const std::vector<Pair>& pairs);

} // namespace orvane::ApertiumPairs
