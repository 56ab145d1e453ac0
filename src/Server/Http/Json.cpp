#include "Server/Http/Json.h"

#include "Server/Support/Limits.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zorvanek::server {
namespace {

using Json = nlohmann::json;

/// Refuses a document nested too deeply as soon as the parser meets the level too many, before it costs much.
bool boundDepth(int depth, Json::parse_event_t event, const Json&)
{
    // `depth` counts the levels around the one that starts.
    const bool starts =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (starts && depth >= limits::JSON_DEPTH)
        throw Refusal(Status::BadRequest, "the body is nested too deeply");
    return true;
}

/// The parser skips a byte order mark and stops at a zero byte; inside a query's array either would be fatal.
bool looksLikeObject(std::string_view document)
{
    const auto start = document.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && document[start] == '{' &&
           document.find('\0') == std::string_view::npos;
}

}  // namespace

nlohmann::json readJsonTree(std::string_view document)
{
    // A document that does not parse comes back discarded.
    Json tree = looksLikeObject(document) ? Json::parse(document, boundDepth, /*allow_exceptions=*/false)
                                          : Json(Json::value_t::discarded);
    if (!tree.is_object())
        throw Refusal(Status::BadRequest, "the body is not a JSON object");
    return tree;
}

JsonFields topLevelOf(const nlohmann::json& object)
{
    JsonFields fields;
    for (const auto& [name, value] : object.items()) {
        if (value.is_string())
            fields.texts.emplace(name, value.get_ref<const std::string&>());
        else if (value.is_boolean() || value.is_number_integer())
            fields.literals.emplace(name, value.dump());
    }
    return fields;
}

JsonFields readJsonObject(std::string_view document)
{
    return topLevelOf(readJsonTree(document));
}

std::string jsonText(std::string_view text)
{
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string jsonArray(const std::vector<std::string>& values)
{
    return fmt::format("[{}]", fmt::join(values, ","));
}

}  // namespace zorvanek::server
