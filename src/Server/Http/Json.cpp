#include "Server/Http/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zorvanek::server {
namespace {

using Json = nlohmann::json;

constexpr int MAX_DEPTH = 32;

/// Records are stored as they came, so there is no need to build their tree.
class TopLevelReader : public Json::json_sax_t {
public:
    JsonFields fields;

    bool null() override { return true; }
    bool boolean(bool value) override { return literal(value); }
    bool number_integer(number_integer_t value) override { return literal(value); }
    bool number_unsigned(number_unsigned_t value) override { return literal(value); }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return enter(); }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool key(string_t& name) override
    {
        if (_depth == 1) {
            // Of a repeated key the last one counts, as it does for the clients.
            _key = name;
            fields.texts.erase(_key);
            fields.literals.erase(_key);
        }
        return true;
    }

    bool string(string_t& value) override
    {
        if (_depth == 1)
            fields.texts.emplace(_key, value);
        return true;
    }

private:
    bool literal(auto value)
    {
        if (_depth == 1)
            fields.literals.emplace(_key, fmt::to_string(value));
        return true;
    }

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

    int _depth = 0;
    std::string _key;
};

/// The parser skips a byte order mark and stops at a zero byte; inside a query's array either would be fatal.
bool looksLikeObject(std::string_view document)
{
    const auto start = document.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && document[start] == '{' &&
           document.find('\0') == std::string_view::npos;
}

}  // namespace

JsonFields readJsonObject(std::string_view document)
{
    TopLevelReader reader;
    if (!looksLikeObject(document) || !Json::sax_parse(document, &reader))
        throw Refusal(Status::BadRequest, "the body is not a JSON object");
    return std::move(reader.fields);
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
