// A request as the server's routing gets it, against a real database.
//
// The input is written as a request is sent: the method, the address with its query, a header on each line
// until an empty one, and the body. "Authorization: Bearer ann" (or bob) stands for a session of that player,
// since no fuzzer can guess a token; a session opened with the game id "fuzz" and key "fuzz-key" is real.
// The database lasts as long as the process, so that one input finds the records of those before it.

#include "Fuzz.h"
#include "Server/Api/Router.h"
#include "Server/Http/Url.h"
#include "Server/Storage/Provision.h"
#include "Support/TempDir.h"

#include <nlohmann/json.hpp>

#include <future>

namespace zorvanek::server {
namespace {

const GameCredentials GAME{"fuzz", "fuzz-key"};
const std::vector<std::string> PLAYERS{"ann", "bob"};

Response answer(Request& request, storage::Store& store)
{
    static SignInLimit signIns;
    Outcome outcome = [&]() -> Outcome {
        try {
            // As the server does: a write's player is the one that admission named from the head.
            admit(request, store);
            return route(request, SignInRules{GAME, signIns}, store);
        } catch (const Refusal& refusal) {
            return refusal.response();
        }
    }();
    if (auto* response = std::get_if<Response>(&outcome))
        return std::move(*response);
    std::promise<Response> replied;
    std::get<Deferred>(outcome)([&replied](Response response) { replied.set_value(std::move(response)); });
    return replied.get_future().get();
}

/// The database, and a session for each player.
struct Service {
    test::TempDir folder;
    storage::Store store{folder / "fuzz.db", [](storage::Database& database) {
                             storage::provision(database, "http://127.0.0.1:8470");
                         }};
    std::map<std::string, std::string, std::less<>> bearers;

    Service()
    {
        for (const std::string& player : PLAYERS) {
            Request login{.method = "POST", .path = {"v1", "sessions"}};
            login.body = nlohmann::json{{"gameId", GAME.id},
                                        {"gameKey", GAME.key},
                                        {"playerId", player},
                                        {"secret", player + "-secret"}}
                             .dump();
            const Response response = answer(login, store);
            bearers["Bearer " + player] =
                "Bearer " + nlohmann::json::parse(response.body).at("token").get<std::string>();
        }
    }
};

/// Takes the text up to the next line break, which may be CR LF.
std::string_view takeLine(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

Request readRequest(std::string_view text, const Service& service)
{
    Request request{.method = std::string(takeLine(text))};
    const std::string_view target = takeLine(text);
    const std::size_t query = target.find('?');
    request.path = readPath(target.substr(0, query));
    if (query != std::string_view::npos)
        request.arguments = readForm(target.substr(query + 1));

    for (std::string_view line = takeLine(text); !line.empty(); line = takeLine(text)) {
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        std::string value(colon == std::string_view::npos ? "" : line.substr(colon + 1));
        value.erase(0, value.find_first_not_of(' '));
        if (name == "Authorization") {
            const auto bearer = service.bearers.find(value);
            request.authorization = bearer == service.bearers.end() ? value : bearer->second;
        } else if (name == "If-Match") {
            request.ifMatch = value;
        } else if (name == "If-None-Match") {
            request.ifNoneMatch = value;
        } else if (name == "Idempotency-Key") {
            request.idempotencyKey = value;
        }
    }
    request.body = text;
    return request;
}

}  // namespace
}  // namespace zorvanek::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvanek::server;
    static Service service;
    Request request = readRequest(zorvanek::fuzz::textOf(data, size), service);
    const Response response = answer(request, service.store);
    zorvanek::fuzz::require(nlohmann::json::accept(response.body), "every answer is JSON");
    return 0;
}
