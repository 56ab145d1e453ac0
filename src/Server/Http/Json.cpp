#include "Server/Http/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zorvanek::server {
namespace {

using Json = nlohmann::json;

constexpr int MAX_DEPTH = 32;

/// Builds the tree as the library does, refusing a document nested too deeply before it costs much.
class BoundedTreeBuilder {
public:
    using string_t = Json::string_t;

    explicit BoundedTreeBuilder(Json& tree) : _builder(tree, /*allow_exceptions=*/false) {}

    bool null() { return _builder.null(); }
    bool boolean(bool value) { return _builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return _builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return _builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const string_t& text)
    {
        return _builder.number_float(value, text);
    }
    bool string(string_t& value) { return _builder.string(value); }
    bool binary(Json::binary_t&) { return false; }
    bool key(string_t& name) { return _builder.key(name); }
    bool start_object(std::size_t size) { return enter() && _builder.start_object(size); }
    bool end_object() { return leave() && _builder.end_object(); }
    bool start_array(std::size_t size) { return enter() && _builder.start_array(size); }
    bool end_array() { return leave() && _builder.end_array(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

private:
    bool enter()
    {
        if (++_depth > MAX_DEPTH)
            throw Refusal(Status::BadRequest, "the body is nested too deeply");
        return true;
    }

    bool leave()
    {
        --_depth;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _builder;
    int _depth = 0;
};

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
    Json tree;
    BoundedTreeBuilder builder(tree);
    if (!looksLikeObject(document) || !Json::sax_parse(document, &builder) || !tree.is_object())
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
