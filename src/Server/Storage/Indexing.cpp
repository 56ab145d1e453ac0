#include "Server/Storage/Indexing.h"

#include "Records/Check.h"
#include "Records/Ids.h"
#include "Records/Keys.h"

#include <nlohmann/json.hpp>

namespace zorvanek::server::storage {
namespace {

using Json = nlohmann::json;

constexpr std::string_view TOKENS = "APNSTokenIDs";

/// Tokens are added at the end, so the newest are the last.
void keepNewestTokens(Json& player)
{
    const auto tokens = player.find(TOKENS);
    if (tokens == player.end() || !tokens->is_array() || tokens->size() <= records::MOST_DEVICE_TOKENS)
        return;
    tokens->erase(tokens->begin(), tokens->end() - records::MOST_DEVICE_TOKENS);
}

struct Indexed {
    std::int64_t created;
    std::string type;
    std::string body;
};

/// Every record, read before any is changed.
std::vector<Indexed> everyRecord(Database& database)
{
    std::vector<Indexed> all;
    for (Rows rows = database.query("SELECT created, type, body FROM records"); rows.next();)
        all.push_back({rows.integer(0), rows.text(1), rows.text(2)});
    return all;
}

}  // namespace

Content indexed(const Shape& type, Json& record, std::string body)
{
    Content content{records::writeKeys(type, record) ? record.dump() : std::move(body)};
    for (std::size_t column = 0; column < type.queried.size(); ++column)
        if (!type.queried[column].empty())
            content.keys[column] = records::keyText(type, type.queried[column], record);
    return content;
}

void reindexAll(Database& database)
{
    for (const auto& [created, name, body] : everyRecord(database)) {
        const Shape* type = records::findShape(name);
        Json record = Json::parse(body, nullptr, /*allow_exceptions=*/false);
        if (type && type->type == records::PLAYER_ENTITY && record.is_object())
            keepNewestTokens(record);
        if (!type || records::findFault(*type, record)) {
            database.run("UPDATE records SET key0 = NULL, key1 = NULL WHERE created = ?", created);
            continue;
        }
        const Content content = indexed(*type, record, body);
        database.run(
            "UPDATE records SET revision = revision + 1, body = ?, key0 = ?, key1 = ? WHERE created = ?",
            content.body, content.keys[0], content.keys[1], created);
    }
}

}  // namespace zorvanek::server::storage
