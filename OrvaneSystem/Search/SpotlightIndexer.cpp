/*
 * Keeps a searchable list of items in one JSON file and answers queries by scanning that list.
 * Changes run under one process-wide lock as load, edit, store; queries load under the same lock
 * and then filter their own copy after releasing it. The load and store steps take no lock
 * themselves, so whoever calls them must already hold it. Reading is strict: one item that cannot
 * be converted makes the whole load throw, so no change writes back a shortened list.
 */
#include "OrvaneSystem/Search/SpotlightIndexer.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include "OrvaneCore/Support/Json.h"
#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Support/AtomicFile.h"
#include "OrvaneSystem/Support/FileContents.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace orvane {
namespace fs = std::filesystem;

namespace {

// Changes read the file, edit it and write it back: one lock per process keeps two of them from
// losing each other's items.
std::mutex& indexLock() {
    // The mutex is not recursive: a method that holds it must not call items(), which locks it
    // again.
    static std::mutex lock;
    return lock;
}

// The keys must match those itemFromJson asks for; one renamed on this side alone makes each
// stored item read as damaged.
json::Json itemToJson(const SpotlightIndexer::Item& item) {
    return {{"uniqueIdentifier", item.uniqueIdentifier},
            {"domainIdentifier", item.domainIdentifier},
            {"contentType", item.contentType},
            {"title", item.title},
            {"displayName", item.displayName},
            {"contentDescription", item.contentDescription},
            {"textContent", item.textContent},
            {"keywords", item.keywords},
            {"contentCreationDate", item.contentCreationDate.secondsSince1970},
            {"thumbnailURL", item.thumbnailURL.string()},
            {"contentURL", item.contentURL.string()}};
}

// None when a field is missing or has the wrong type. A field added here as required makes index
// files written without it count as damaged.
std::optional<SpotlightIndexer::Item> itemFromJson(const json::Json& value) {
    try {
        SpotlightIndexer::Item item;
        item.uniqueIdentifier = value.at("uniqueIdentifier").get<std::string>();
        item.domainIdentifier = value.at("domainIdentifier").get<std::string>();
        item.contentType = value.at("contentType").get<std::string>();
        item.title = value.at("title").get<std::string>();
        item.displayName = value.at("displayName").get<std::string>();
        item.contentDescription = value.at("contentDescription").get<std::string>();
        item.textContent = value.at("textContent").get<std::string>();
        item.keywords = value.at("keywords").get<std::vector<std::string>>();
        item.contentCreationDate = Date{value.at("contentCreationDate").get<double>()};
        item.thumbnailURL = value.at("thumbnailURL").get<std::string>();
        item.contentURL = value.at("contentURL").get<std::string>();
        return item;
    } catch (const json::Json::exception&) {
        return std::nullopt;
    }
}

// Line breaks between the fields keep a one-line term from matching across two of them: title
// "sun" with description "set" does not answer "sunset". A term may match inside a word, so "art"
// finds "start". Terms must arrive folded, as only the haystack is folded here.
bool holds(const SpotlightIndexer::Item& item, const std::vector<std::string>& foldedTerms) {
    std::string haystack = item.title + "\n" + item.contentDescription + "\n" + item.textContent;
    for (const auto& keyword : item.keywords) haystack += "\n" + keyword;
    haystack = foldText(haystack);
    return std::all_of(foldedTerms.begin(), foldedTerms.end(),
                       [&](const std::string& term) { return haystack.find(term) != std::string::npos; });
}

} // namespace

SpotlightIndexer::SpotlightIndexer(fs::path folder) : file_(std::move(folder) / (std::string(indexName) + ".json")) {}

SpotlightIndexer::Item SpotlightIndexer::item(const Entry& entry) {
    Item item;
    item.uniqueIdentifier = entry.id.description();
    item.domainIdentifier = domainIdentifier;
    item.contentType = contentType;
    item.title = entry.title;
    item.displayName = entry.title;
    // A summary that is present but empty is still used; the start of the text stands in only when
    // there is no summary.
    item.contentDescription = entry.summary ? *entry.summary : prefixCharacters(entry.text, descriptionLength);
    std::vector<std::string> texts;
    // An absent note gives a null pointer and is skipped like an empty string, so text and note
    // make two lines, while either one alone gets no stray line break.
    for (const auto* part : {&entry.text, entry.note ? &*entry.note : nullptr})
        if (part && !part->empty()) texts.push_back(*part);
    item.textContent = texts.size() == 2 ? texts[0] + "\n" + texts[1] : texts.empty() ? "" : texts[0];
    item.keywords = entry.keywords;
    // The application's name goes in as one more keyword, so search matches it too.
    if (entry.appName) item.keywords.push_back(*entry.appName);
    item.contentCreationDate = entry.createdAt;
    item.thumbnailURL = entry.fileURL;
    item.contentURL = entry.fileURL;
    return item;
}

void SpotlightIndexer::index(const std::vector<Entry>& entries) {
    if (entries.empty()) return;
    std::lock_guard guard(indexLock());
    auto items = load();
    std::unordered_map<std::string, std::size_t> position;
    // Maps each identifier to its place in the list, so that a replaced item keeps its position
    // and the order of first indexing survives.
    for (std::size_t i = 0; i < items.size(); ++i) position[items[i].uniqueIdentifier] = i;
    for (const auto& entry : entries) {
        Item made = item(entry);
        auto found = position.find(made.uniqueIdentifier);
        if (found != position.end()) {
            items[found->second] = std::move(made);
        } else {
            // Noted before the push, while size() is still the new item's index and `made` still
            // owns its identifier: with 3 items stored, the new one gets place 3. This also lets a
            // second entry for the same lantern in one call replace the first rather than add a
            // twin.
            position[made.uniqueIdentifier] = items.size();
            items.push_back(std::move(made));
        }
    }
    store(items);
}

void SpotlightIndexer::remove(const std::vector<LanternID>& ids) {
    if (ids.empty()) return;
    std::lock_guard guard(indexLock());
    std::vector<std::string> gone;
    for (const auto& id : ids) gone.push_back(id.description());
    auto items = load();
    // Identifiers that are not in the index match nothing and raise no error.
    std::erase_if(items, [&](const Item& item) {
        return std::find(gone.begin(), gone.end(), item.uniqueIdentifier) != gone.end();
    });
    store(items);
}

void SpotlightIndexer::removeAll() {
    std::lock_guard guard(indexLock());
    auto items = load();
    std::erase_if(items, [](const Item& item) { return item.domainIdentifier == domainIdentifier; });
    store(items);
}

std::vector<SpotlightIndexer::Item> SpotlightIndexer::items() const {
    std::lock_guard guard(indexLock());
    return load();
}

std::vector<SpotlightIndexer::Item> SpotlightIndexer::search(const std::vector<std::string>& terms) const {
    std::vector<std::string> folded;
    for (const auto& term : terms) {
        // Blank terms are dropped because an empty string is found in any haystack: left in, a
        // lone blank term would match every item.
        auto f = foldText(trimmingWhiteSpaceAndNewlines(term));
        if (!f.empty()) folded.push_back(std::move(f));
    }
    if (folded.empty()) return {};
    auto all = items();
    std::vector<Item> found;
    for (auto& item : all)
        if (holds(item, folded)) found.push_back(std::move(item));
    return found;
}

std::vector<SpotlightIndexer::Item> SpotlightIndexer::items(const std::vector<std::string>& identifiers) const {
    auto all = items();
    std::vector<Item> found;
    for (const auto& identifier : identifiers) {
        auto it = std::find_if(all.begin(), all.end(), [&](const Item& i) { return i.uniqueIdentifier == identifier; });
        // Copied, not moved: an identifier asked for twice must give a whole item both times.
        if (it != all.end()) found.push_back(*it);
    }
    return found;
}

// None when there is no user info, no identifier in it, or one that is not a UUID. Whether the
// index holds that lantern is not checked.
std::optional<LanternID> SpotlightIndexer::lanternID(const std::optional<std::map<std::string, std::string>>& userInfo) {
    if (!userInfo) return std::nullopt;
    auto found = userInfo->find(std::string(activityIdentifierKey));
    if (found == userInfo->end()) return std::nullopt;
    auto uuid = Uuid::parse(found->second);
    if (!uuid) return std::nullopt;
    return LanternID{*uuid};
}

// A missing file is an empty index. A file that cannot be read, or holds anything but a list of
// whole items, throws: a change made over it would write back only its own items and drop the rest.
std::vector<SpotlightIndexer::Item> SpotlightIndexer::load() const {
    const auto text = readFileIfPresent(file_);
    if (!text) return {};
    // setAsideIfDamaged tells damage from other failures by this error code alone, so the two must
    // stay the same.
    const auto damaged = [&] {
        return fs::filesystem_error("the desktop search index is damaged", file_,
                                    std::make_error_code(std::errc::illegal_byte_sequence));
    };
    // Valid JSON of another shape, such as a bare list, is damage just like text that does not
    // parse.
    auto parsed = json::parse(*text);
    if (!parsed || !parsed->is_object() || !parsed->contains("items") || !(*parsed)["items"].is_array()) throw damaged();
    std::vector<Item> items;
    for (const auto& value : (*parsed)["items"]) {
        auto item = itemFromJson(value);
        if (!item) throw damaged();
        items.push_back(std::move(*item));
    }
    return items;
}

bool SpotlightIndexer::setAsideIfDamaged() {
    std::lock_guard guard(indexLock());
    try {
        load();
        return false;
    } catch (const fs::filesystem_error& error) {
        // Other errors go on to the caller, since a file that merely could not be read may hold a
        // good index.
        if (error.code() != std::errc::illegal_byte_sequence) throw;
    }
    // Appends to a copy of the path without a separator, so file_ itself stays as it was. The next
    // load finds no file and starts from an empty index.
    fs::rename(file_, fs::path(file_) += ".damaged");
    return true;
}

void SpotlightIndexer::store(const std::vector<Item>& items) const {
    json::Json list = json::Json::array();
    for (const auto& item : items) list.push_back(itemToJson(item));
    OwnerOnly::makeFolders(file_.parent_path());
    writeFileAtomically(file_, json::write(json::Json{{"items", std::move(list)}}));
}

} // namespace orvane
