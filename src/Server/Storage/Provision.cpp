#include "Server/Storage/Provision.h"

#include "Records/Check.h"
#include "Server/Http/Json.h"
#include "Server/Storage/Records.h"

#include <fmt/core.h>

namespace zorvanek::server::storage {
namespace {

constexpr std::array LEAGUE_IDS = {"bronze_2", "silver_2", "gold_2"};
/// The game asks for a default relay and for an Android one, live or for testing. This server is all three.
constexpr std::array RELAY_IDS = {"1", "3", "4"};

/// Also puts back a league that no client can read, as a server that checked no shapes may have stored: it
/// would be closed for good, and its counts are lost already.
void provisionLeague(Database& database, const char* id)
{
    const auto& league = *records::findShape(records::LEAGUE_ENTITY);
    const Address address{&league, id};
    const Content empty{fmt::format(R"({{"id":"{}","divisionTotals":[0]}})", id)};
    if (const auto stored = load(database, address); !stored)
        create(database, address, empty, std::nullopt);
    else if (records::findFault(league, stored->body))
        replace(database, address, *storage::stored(database, address), empty, std::nullopt);
}

void provisionRelay(Database& database, const char* id, std::string_view url)
{
    const Address address{records::findShape(records::SERVER_ENTITY), id};
    const Content content{fmt::format(R"({{"id":"{}","serverAddress":{}}})", id, jsonText(url))};
    if (const auto stored = load(database, address); !stored)
        create(database, address, content, std::nullopt);
    else if (stored->body != content.body)
        replace(database, address, *storage::stored(database, address), content, std::nullopt);
}

}  // namespace

void provision(Database& database, std::string_view publicUrl)
{
    while (publicUrl.ends_with('/'))
        publicUrl.remove_suffix(1);

    for (const char* id : LEAGUE_IDS)
        provisionLeague(database, id);
    for (const char* id : RELAY_IDS)
        provisionRelay(database, id, fmt::format("{}/v1/push", publicUrl));
}

}  // namespace zorvanek::server::storage
