#include "Server/Api/Router.h"

#include "Records/Health.h"
#include "Server/Api/PushEndpoints.h"
#include "Server/Api/RecordEndpoints.h"
#include "Server/Http/Url.h"

#include <algorithm>
#include <array>

namespace zorvanek::server {
namespace {

struct Route {
    std::string_view method;
    std::string_view path;  ///< "*" stands for any one segment

    bool hasPathOf(const Request& request) const
    {
        const auto fits = [](std::string_view wanted, std::string_view got) {
            return wanted == "*" || wanted == got;
        };
        return std::ranges::equal(split(path, '/'), request.path, fits);
    }

    bool matches(const Request& request) const { return method == request.method && hasPathOf(request); }
};

struct PlayerRoute : Route {
    Outcome (*endpoint)(const Call&);
    /// Whether the endpoint reads the file. One that does reads on the snapshot of the session check; the
    /// others let go of that snapshot first, so that parsing a body never holds up a checkpoint.
    bool reads = false;
};

/// A record, or the form of a push.
constexpr std::size_t PLAYER_BODY_BYTES = 256 * 1024;
/// Anybody may send this much, signed in or not: a login is four names of 256 bytes at most.
constexpr std::size_t ANONYMOUS_BODY_BYTES = 4 * 1024;

constexpr Route HEALTH{"GET", "v1/health"};
constexpr Route SESSIONS{"POST", "v1/sessions"};
constexpr auto PLAYER_ROUTES = std::to_array<PlayerRoute>({
    {{"GET", "v1/records/*/*"}, loadRecord, true},
    {{"PUT", "v1/records/*/*"}, saveRecord},
    {{"DELETE", "v1/records/*/*"}, deleteRecord},
    {{"GET", "v1/records/*"}, queryRecords, true},
    {{"POST", "v1/push"}, sendPush},
    {{"GET", "v1/push/*"}, collectPushes, true},
});

bool isKnownPath(const Request& request)
{
    const auto leadsThere = [&request](const Route& known) { return known.hasPathOf(request); };
    return leadsThere(HEALTH) || leadsThere(SESSIONS) || std::ranges::any_of(PLAYER_ROUTES, leadsThere);
}

const PlayerRoute* playerRouteOf(const Request& request)
{
    const auto found = std::ranges::find_if(
        PLAYER_ROUTES, [&request](const PlayerRoute& known) { return known.matches(request); });
    return found == PLAYER_ROUTES.end() ? nullptr : &*found;
}

}  // namespace

std::size_t admit(Request& head, Store& store)
{
    if (!playerRouteOf(head))
        return ANONYMOUS_BODY_BYTES;
    // The token is checked before any body is taken, so that nobody who may not write can hold memory.
    Store::Reader& reader = store.reader();
    head.player = reader.database.read([&] { return authenticate(head, reader); });
    return PLAYER_BODY_BYTES;
}

Outcome route(Request& request, const SignInRules& signIns, Store& store)
{
    if (const PlayerRoute* known = playerRouteOf(request)) {
        Store::Reader& reader = store.reader();
        const auto answer = [&] {
            return known->endpoint({request, authenticate(request, reader), reader.database, store});
        };
        if (known->reads)
            return reader.database.read(answer);
        std::string player = reader.database.read([&] { return authenticate(request, reader); });
        return known->endpoint({request, std::move(player), reader.database, store});
    }
    if (SESSIONS.matches(request))
        return openSession(request, signIns, store);
    if (HEALTH.matches(request))
        return Response{.body = records::SERVER_HEALTH};

    return isKnownPath(request) ? errorResponse(Status::MethodNotAllowed, "wrong method for this address")
                                : errorResponse(Status::NotFound, "no such address");
}

}  // namespace zorvanek::server
