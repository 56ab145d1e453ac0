#pragma once

#include "Server/Http/Message.h"

#include <nlohmann/json_fwd.hpp>

namespace zorvanek::server {

/// The top level of a JSON object, without its lists, objects, fractions and nulls.
struct JsonFields {
    Fields texts;
    Fields literals;  ///< whole numbers and booleans, as JSON writes them
};

/// Checks the whole document, and refuses all but one well-formed object of modest depth.
nlohmann::json readJsonTree(std::string_view document);

/// What the top level of an object holds, of the kinds that `JsonFields` keeps.
JsonFields topLevelOf(const nlohmann::json& object);

/// The two together, for a document that is read once.
JsonFields readJsonObject(std::string_view document);

/// A JSON string; bytes that are not UTF-8 become replacement characters.
std::string jsonText(std::string_view text);

/// A JSON array of values that are JSON already.
std::string jsonArray(const std::vector<std::string>& values);

}  // namespace zorvanek::server
