#include "Server/Api/WriteRights.h"

#include "Records/Check.h"
#include "Records/Shapes.h"
#include "Server/Storage/Indexing.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace zorvanek::server {
namespace {

using Json = nlohmann::json;
using records::Writers;

/// What an invited player who is not seated may change in rejecting the game: besides the status, the
/// dates of the change.
constexpr std::array REJECTION_CHANGES = {"status", "updateDate", "dateSortVal"};

/// What an invitation is for, which stays as it was created. Its inviter, the creator, is the server's.
constexpr std::array<std::string_view, 2> INVITATION_FIXED = {"gameID", "invitedID"};

/// Only the types whose rights read it load it: a body may be large.
Json storedRecord(storage::Database& database, const Write& write)
{
    const auto loaded = write.stored ? storage::load(database, write.address) : std::nullopt;
    return loaded ? Json::parse(loaded->body, nullptr, /*allow_exceptions=*/false) : Json::object();
}

/// The property, or null where the record lacks it or is no object.
const Json& property(const Json& record, std::string_view name)
{
    static const Json none;
    if (!record.is_object())
        return none;
    const auto found = record.find(name);
    return found == record.end() ? none : *found;
}

/// The status of a game or an invitation. A stored body may have failed the shape: one that holds no whole
/// number there has the status of a record without one.
int statusOf(const records::Shape& type, const Json& record)
{
    return static_cast<int>(records::wholeNumberIn(*records::findField(type, "status"), record));
}

std::vector<std::string> seatsOf(const Json& game)
{
    std::vector<std::string> seats;
    for (const Json& seat : property(game, "players"))
        if (seat.is_string())
            seats.push_back(seat.get<std::string>());
    return seats;
}

bool isSeated(const std::vector<std::string>& seats, const std::string& player)
{
    return std::ranges::find(seats, player) != seats.end();
}

/// The stored seats as they were, and the player in the next one, which was free in a game still waiting for
/// players. A new game seats its writer alone.
bool takesFreeSeat(const Write& write, const Json& stored, const std::vector<std::string>& seats)
{
    std::vector<std::string> joined = seats;
    joined.push_back(write.player);
    const Json& seatCount = property(stored, "numOfPlayers");
    const bool wasFree =
        !write.stored || (statusOf(*write.address.type, stored) == records::GAME_WAITING &&
                          seatCount.is_number() && std::ssize(seats) < seatCount.get<double>());
    return wasFree && seatsOf(*write.record) == joined;
}

/// An open invitation to the game for the player, from a player seated in it.
bool isInvited(storage::Database& database, const Write& write, const std::vector<std::string>& seats)
{
    const auto& invitations = *records::findShape(records::INVITE_ENTITY);
    Json wanted{{"gameID", write.address.id}, {"invitedID", write.player}, {"status", records::INVITE_OPEN}};
    const storage::Keys keys = storage::indexed(invitations, wanted, "").keys;
    return std::ranges::any_of(
        seats, [&](const std::string& seat) { return storage::existsBy(database, invitations, keys, seat); });
}

/// The field as the game reads it, where that is plain from the shape: a missing list is an empty one.
Json asRead(const records::Field& field, const Json& record)
{
    const Json& value = property(record, field.name);
    return value.is_null() && field.form == records::Field::Form::List ? Json::array() : value;
}

/// A waiting game set to rejected, and nothing else of it changed.
bool onlyRejects(const Write& write, const Json& stored)
{
    const records::Shape& game = *write.address.type;
    if (statusOf(game, stored) != records::GAME_WAITING ||
        statusOf(game, *write.record) != records::GAME_REJECTED)
        return false;
    return std::ranges::all_of(write.address.type->fields, [&](const records::Field& field) {
        return std::ranges::find(REJECTION_CHANGES, field.name) != REJECTION_CHANGES.end() ||
               asRead(field, stored) == asRead(field, *write.record);
    });
}

std::optional<std::string> forbiddenGame(storage::Database& database, const Write& write)
{
    if (!write.stored && !write.record)
        return std::nullopt;  // nothing to remove
    const Json stored = storedRecord(database, write);
    const std::vector<std::string> seats = seatsOf(stored);
    if (isSeated(seats, write.player))
        return std::nullopt;
    if (write.record && takesFreeSeat(write, stored, seats))
        return std::nullopt;
    // The invited player rejects the game without a seat in it.
    if (write.record && write.stored && onlyRejects(write, stored) && isInvited(database, write, seats))
        return std::nullopt;
    return "only a player seated in the game, or one who takes the free seat of a waiting game, may change "
           "it";
}

std::optional<std::string> forbiddenClaimOrLink(storage::Database& database, const Write& write)
{
    const auto namesAnother = [&](const Json& record) {
        return property(record, "playerID") != write.player;
    };
    if ((write.stored && namesAnother(storedRecord(database, write))) ||
        (write.record && namesAnother(*write.record)))
        return "the record names another player";
    return std::nullopt;
}

/// What a change of an invitation may not do, by its inviter or its guest alike: the rights that it gives
/// over its game hold only for the game and the player that it was created for, and only while it is open.
std::optional<std::string> forbiddenChange(const records::Shape& invitation, const Json& stored,
                                           const Json& record)
{
    for (const std::string_view fixed : INVITATION_FIXED)
        if (property(record, fixed) != property(stored, fixed))
            return fmt::format("an invitation's {} never changes", fixed);
    if (statusOf(invitation, record) == records::INVITE_OPEN &&
        statusOf(invitation, stored) != records::INVITE_OPEN)
        return "an invitation that was answered is never open again";
    return std::nullopt;
}

std::optional<std::string> forbiddenInvitation(storage::Database& database, const Write& write)
{
    if (!write.stored)
        return std::nullopt;  // the server keeps its writer as the inviter
    const Json stored = storedRecord(database, write);
    if (write.stored->creator != write.player && property(stored, "invitedID") != write.player)
        return "only the inviter or the invited player may change an invitation";
    return write.record ? forbiddenChange(*write.address.type, stored, *write.record) : std::nullopt;
}

}  // namespace

std::optional<std::string> forbidden(storage::Database& database, const Write& write)
{
    switch (write.address.type->writers) {
    case Writers::Anyone:
        return std::nullopt;
    case Writers::NamedPlayer:
        return forbiddenClaimOrLink(database, write);
    case Writers::InviterOrGuest:
        return forbiddenInvitation(database, write);
    case Writers::Seated:
        return forbiddenGame(database, write);
    case Writers::Provided:
        if (!write.record)
            return "players cannot delete records of this type";
        if (!write.stored)
            return "players cannot create records of this type";
        return std::nullopt;
    case Writers::Server:
        return "players cannot write records of this type";
    }
    return "unknown record type";
}

}  // namespace zorvanek::server
