#include "Server/Api/Router.h"

#include "Records/Health.h"
#include "Server/Api/PushEndpoints.h"
#include "Server/Api/RecordEndpoints.h"
#include "Server/Support/Limits.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zorvanek::server {
namespace {

/// The most segments that a route's path has.
constexpr std::size_t MAX_SEGMENTS = 4;
constexpr std::string_view ANY_SEGMENT = "*";

struct Route {
    std::string_view method;
    /// The path's segments, each of which is a word, or `ANY_SEGMENT` for any one; empty past the last.
    std::array<std::string_view, MAX_SEGMENTS> segments;

    /// Every request is matched against every route, so the segments are apart already.
    bool hasPathOf(const Request& request) const
    {
        const std::vector<std::string>& got = request.path;
        for (std::size_t index = 0; index < segments.size(); ++index) {
            const std::string_view wanted = segments.at(index);
            if (wanted.empty())
                return index == got.size();
            if (index == got.size() || (wanted != ANY_SEGMENT && wanted != got[index]))
                return false;
        }
        return got.size() == segments.size();
    }

    bool matches(const Request& request) const { return method == request.method && hasPathOf(request); }
};

struct PlayerRoute : Route {
    Outcome (*endpoint)(const Call&);
    /// Whether the endpoint reads the file. One that does takes no body, and checks the token on the
    /// snapshot that it reads. The others have theirs checked before their body is taken, and hold no
    /// snapshot, so that parsing a body never holds up a checkpoint.
    bool reads = false;
};

constexpr Route HEALTH{"GET", {"v1", "health"}};
constexpr Route SESSIONS{"POST", {"v1", "sessions"}};
constexpr auto PLAYER_ROUTES = std::to_array<PlayerRoute>({
    {{"GET", {"v1", "records", ANY_SEGMENT, ANY_SEGMENT}}, loadRecord, true},
    {{"PUT", {"v1", "records", ANY_SEGMENT, ANY_SEGMENT}}, saveRecord},
    {{"DELETE", {"v1", "records", ANY_SEGMENT, ANY_SEGMENT}}, deleteRecord},
    {{"GET", {"v1", "records", ANY_SEGMENT}}, queryRecords, true},
    {{"POST", {"v1", "push"}}, sendPush},
    {{"GET", {"v1", "push", ANY_SEGMENT}}, collectPushes, true},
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

std::size_t admit(Request& head, storage::Store& store)
{
    const PlayerRoute* known = playerRouteOf(head);
    if (!known || known->reads)
        return limits::ANONYMOUS_BODY_BYTES;
    // The token of a write is checked before any body is taken, so that nobody who may not write can hold
    // memory. It is checked only here.
    storage::Store::Reader& reader = store.reader();
    head.player = reader.database.read([&] { return authenticate(head, reader); });
    return limits::PLAYER_BODY_BYTES;
}

Outcome route(Request& request, const SignInRules& signIns, storage::Store& store)
{
    if (const PlayerRoute* known = playerRouteOf(request)) {
        storage::Store::Reader& reader = store.reader();
        if (!known->reads)
            return known->endpoint({request, request.player, reader.database, store});
        return reader.database.read([&] {
            request.player = authenticate(request, reader);
            return known->endpoint({request, request.player, reader.database, store});
        });
    }
    if (SESSIONS.matches(request))
        return openSession(request, signIns, store);
    if (HEALTH.matches(request))
        return Response{.body = records::SERVER_HEALTH};

    return isKnownPath(request) ? errorResponse(Status::MethodNotAllowed, "wrong method for this address")
                                : errorResponse(Status::NotFound, "no such address");
}

}  // namespace zorvanek::server
