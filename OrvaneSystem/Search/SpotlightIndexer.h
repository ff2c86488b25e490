#pragma once
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Support/Date.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Lantern items for the desktop's search. Linux has no system item index, so the items live in an
// index of our own, a JSON file in the data folder, which the search provider serves to the
// desktop over D-Bus. One item per lantern, keyed by its upper-case identifier: indexing a lantern
// again replaces its item. The indexer keeps nothing in memory; every call reads and (for changes)
// rewrites the file whole, atomically, so a failed call leaves the previous index and can simply be
// repeated. File errors are thrown as std::filesystem::filesystem_error; a file that cannot be read
// or is damaged is such an error too, never an empty index.
class SpotlightIndexer {
public:
    static constexpr std::string_view indexName = "Orvane";
    static constexpr std::string_view domainIdentifier = "mellix.lanterns";
    static constexpr std::string_view contentType = "image";
    // The type of the activity that opening a search result continues, and the user-info key that
    // carries the opened item's identifier.
    static constexpr std::string_view activityType = "mellix.searchable-item";
    static constexpr std::string_view activityIdentifierKey = "identifier";
    static constexpr std::size_t descriptionLength = 240;

    // What the hub hands in for one lantern.
    struct Entry {
        LanternID id;
        std::string title;
        std::string text;
        std::optional<std::string> summary;
        std::vector<std::string> keywords;
        std::optional<std::string> appName;
        Date createdAt;
        std::filesystem::path fileURL;
        std::optional<std::string> note;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // One stored item, with the attributes a search result shows.
    struct Item {
        std::string uniqueIdentifier;
        std::string domainIdentifier;
        std::string contentType;
        std::string title;
        std::string displayName;
        std::string contentDescription;
        std::string textContent;
        std::vector<std::string> keywords;
        Date contentCreationDate;
        std::filesystem::path thumbnailURL;
        std::filesystem::path contentURL;
        friend bool operator==(const Item&, const Item&) = default;
    };

    // The index lives in `folder` as "<indexName>.json".
    explicit SpotlightIndexer(std::filesystem::path folder);

    // Adds or replaces the entries' items; an empty list does nothing.
    void index(const std::vector<Entry>& entries);
    // Deletes the items of those lanterns; an empty list does nothing.
    void remove(const std::vector<LanternID>& ids);
    // Deletes every item of the lanterns' domain.
    void removeAll();
    // At start: a damaged index moves aside (to "<indexName>.json.damaged") and true is answered,
    // so the caller can index every lantern again. A file that cannot be read throws.
    bool setAsideIfDamaged();

    // Every item, in the order they were first indexed.
    std::vector<Item> items() const;
    // The items whose title, description, text or keywords hold every term, compared folded
    // (case and diacritics ignored); no terms find nothing.
    std::vector<Item> search(const std::vector<std::string>& terms) const;
    // The items with those identifiers, in the order asked; unknown ones are left out.
    std::vector<Item> items(const std::vector<std::string>& identifiers) const;

    static Item item(const Entry& entry);
    // The lantern of the opened item: the identifier under `activityIdentifierKey` read as a UUID.
    static std::optional<LanternID> lanternID(const std::optional<std::map<std::string, std::string>>& userInfo);

    const std::filesystem::path& fileURL() const { return file_; }

private:
    std::vector<Item> load() const;
    void store(const std::vector<Item>& items) const;

    std::filesystem::path file_;
};

} // namespace orvane
