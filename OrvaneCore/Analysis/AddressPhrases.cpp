/*
 * Holds the address vocabulary as function-local lists, each built on the first call and returned
 * by reference, so callers share one copy that lasts as long as the program.
 */
#include "OrvaneCore/Analysis/AddressPhrases.h"

namespace orvane::AddressPhrases {

const std::vector<std::string_view>& streetSuffixes() {
    static const std::vector<std::string_view> list = {
        "street", "st", "avenue", "ave", "road", "rd", "boulevard", "blvd", "lane", "ln", "drive", "dr",
        "way", "court", "ct", "place", "pl", "square", "sq", "terrace", "parkway", "pkwy", "highway", "hwy",
        "circle", "cir", "loop", "trail", "alley", "row", "close", "crescent", "plaza"};
    return list;
}

const std::vector<std::string_view>& unitWords() {
    static const std::vector<std::string_view> list = {"apt", "apartment", "suite", "ste", "unit", "floor", "fl", "#"};
    return list;
}

const std::vector<std::string_view>& vietnameseStreetWords() {
    // The last entry contains a blank, so comparing single words against the list cannot find it.
    static const std::vector<std::string_view> list = {"đường", "phố", "ngõ", "ngách", "hẻm", "kiệt", "đại lộ"};
    return list;
}

} // namespace orvane::AddressPhrases
