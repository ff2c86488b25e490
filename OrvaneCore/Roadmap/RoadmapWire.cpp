#include "OrvaneCore/Roadmap/RoadmapWire.h"

#include "OrvaneCore/Roadmap/RoadmapJson.h"

namespace orvane {

std::string RoadmapWire::body(const Fields& fields, const std::string& key, const std::string& language) {
    json::Json object = json::Json::object();
    for (const auto& field : fields) std::visit([&](const auto& v) { object[field.first] = v; }, field.second);
    object["key"] = key;
    object["language"] = language;
    // Ill-formed UTF-8 cannot reach here from the interface, but a request is never lost to it.
    return object.dump(-1, ' ', false, json::Json::error_handler_t::replace);
}

std::int64_t RoadmapWire::suggestionsLeft(std::string_view reply) {
    const std::optional<json::Json> parsed = json::parse(reply);
    if (!parsed || !parsed->is_object()) return 0;
    auto it = parsed->find("suggestionsLeft");
    if (it == parsed->end()) return 0;
    return roadmapjson::wholeNumber(*it).value_or(0);
}

} // namespace orvane
