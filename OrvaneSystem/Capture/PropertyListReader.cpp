#include "OrvaneSystem/Capture/PropertyListReader.h"

#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace orvane {

namespace {

// Deep enough for any preference file; deeper nesting is more likely an attack than a setting.
constexpr int maxDepth = 64;

PropertyListValue plistValue(plist_t node, int depth) {
    if (depth > maxDepth) return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        std::uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return {value != 0};
    }
    case PLIST_UINT: {
        std::uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // Property-list integers are signed; libplist hands them over as their 64 raw bits.
        return {static_cast<std::int64_t>(value)};
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return {value};
    }
    case PLIST_STRING: {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        std::string value = text ? text : "";
        std::free(text);
        return {value};
    }
    case PLIST_ARRAY: {
        PropertyListValue::Array items;
        for (std::uint32_t i = 0, n = plist_array_get_size(node); i < n; ++i)
            items.push_back(plistValue(plist_array_get_item(node, i), depth + 1));
        return {std::move(items)};
    }
    case PLIST_DICT: {
        PropertyListValue::Dictionary members;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            if (!item) {
                std::free(key);
                break;
            }
            members.emplace_back(key ? key : "", plistValue(item, depth + 1));
            std::free(key);
        }
        std::free(it);
        return {std::move(members)};
    }
    default:
        return {};
    }
}

} // namespace

std::optional<PropertyListValue> PropertyListReader::parse(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > UINT32_MAX) return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    if (!root) return std::nullopt;
    std::unique_ptr<void, void (*)(plist_t)> owner(root, plist_free);
    return plistValue(root, 0);
}

std::optional<PropertyListValue> PropertyListReader::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return parse(bytes.str());
}

} // namespace orvane
