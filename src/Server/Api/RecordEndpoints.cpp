#include "Server/Api/RecordEndpoints.h"

#include "Records/Check.h"
#include "Server/Api/Precondition.h"
#include "Server/Api/WriteRights.h"
#include "Server/Http/Json.h"
#include "Server/Http/Url.h"
#include "Server/Storage/DiskReserve.h"
#include "Server/Storage/Indexing.h"
#include "Server/Storage/Quota.h"
#include "Server/Storage/Receipts.h"
#include "Server/Storage/Records.h"
#include "Server/Storage/Secrets.h"
#include "Server/Support/Limits.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace zorvanek::server {
namespace {

constexpr std::size_t TYPE_SEGMENT = 2;
constexpr std::size_t ID_SEGMENT = 3;
/// The argument that continues a query after the page whose answer named it.
constexpr std::string_view CURSOR = "after";

const records::Shape& typeOf(const Request& request)
{
    const records::Shape* type = records::findShape(request.path[TYPE_SEGMENT]);
    if (!type)  // not 404, which clients take for a record that does not exist yet
        throw Refusal(Status::BadRequest, "unknown record type");
    return *type;
}

storage::Address addressOf(const Request& request)
{
    checkName(request.path[ID_SEGMENT], "a record's id");
    return {&typeOf(request), request.path[ID_SEGMENT]};
}

/// A whole number of at least `least`, or nothing where the request does not give the argument.
std::optional<std::int64_t> countOf(const Request& request, std::string_view name, std::int64_t least)
{
    const auto argument = request.arguments.find(name);
    if (argument == request.arguments.end())
        return std::nullopt;

    const std::string_view text = argument->second;
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    if (error != std::errc() || end != text.end() || count < least)
        throw Refusal(Status::BadRequest, fmt::format("{} is not a count", name));
    return count;
}

/// The record as it is written, refused where the game could not read it, for nobody could mend it there.
nlohmann::json recordOf(const std::string& body, const storage::Address& address)
{
    nlohmann::json record = readJsonTree(body);
    if (const auto fault = records::findFault(*address.type, record))
        throw Refusal(Status::BadRequest, fault->text());
    if (record.at("id") != address.id)
        throw Refusal(Status::BadRequest, "the record's id differs from its address");
    return record;
}

Response revisionConflict()
{
    return errorResponse(Status::PreconditionFailed, "the record is at another revision");
}

/// The answer to a write that the precondition and the rights allow, or else why not.
std::optional<Response> refusalOf(storage::Database& database, const Precondition& precondition,
                                  const Write& write)
{
    if (!precondition.holdsFor(write.stored ? std::optional(write.stored->revision) : std::nullopt))
        return revisionConflict();
    if (const auto reason = forbidden(database, write))
        return errorResponse(Status::Forbidden, *reason);
    return std::nullopt;
}

/// The refusal of a write that would store more than the disk or the player's quota allows, or nothing.
std::optional<Response> overStorage(storage::Database& database, storage::DiskReserve& diskReserve,
                                    const Write& write, const storage::Content& content)
{
    if (!write.stored && diskReserve.isLow())
        return errorResponse(Status::InsufficientStorage,
                             "the server's disk is nearly full: it takes no new records, only saves of those "
                             "that it holds");
    const std::int64_t bytes = storage::storedBytes(write.address.type->type, write.address.id, content);
    if (!storage::withinQuota(database, write.player, write.stored, bytes))
        return errorResponse(
            Status::InsufficientStorage,
            fmt::format("the player's records would take more than its quota of {} MiB",
                        limits::PLAYER_QUOTA_BYTES / static_cast<std::int64_t>(limits::MIB)));
    return std::nullopt;
}

struct Save {
    storage::Address address;
    Precondition precondition;
    nlohmann::json record;  ///< with its derived keys
    storage::Content content;
    std::string player;
    std::string receipt;  ///< empty where the client asked for none
    storage::DiskReserve* diskReserve;

    Response operator()(storage::Database& database) const
    {
        if (receipt.empty())
            return apply(database);
        if (auto first = storage::findReceipt(database, receipt))
            return std::move(*first);

        Response response = apply(database);
        // Room may be found later, and a retry should then be taken.
        if (response.status != Status::InsufficientStorage)
            storage::keepReceipt(database, player, receipt, response);
        return response;
    }

    Response apply(storage::Database& database) const
    {
        const auto stored = storage::stored(database, address);
        const Write write{player, address, &record, stored ? &*stored : nullptr};
        if (auto refusal = refusalOf(database, precondition, write))
            return std::move(*refusal);
        if (auto refusal = overStorage(database, *diskReserve, write, content))
            return std::move(*refusal);

        const storage::Revision saved = stored ? storage::replace(database, address, *stored, content, player)
                                               : storage::create(database, address, content, player);
        return {.etag = saved.tag()};
    }
};

/// A key counts for one player and one record, so nobody is told of a save that was not theirs.
std::string receiptName(const Call& call, const storage::Address& address)
{
    const std::string& key = call.request.idempotencyKey;
    return key.empty() ? "" : storage::digest({call.player, address.type->type, address.id, key});
}

}  // namespace

Outcome loadRecord(const Call& call)
{
    auto record = storage::load(call.reader, addressOf(call.request), call.request.claimAnswer);
    if (!record)
        return errorResponse(Status::NotFound, "no such record");
    return Response{.body = std::move(record->body), .etag = record->revision.tag()};
}

Outcome saveRecord(const Call& call)
{
    const storage::Address address = addressOf(call.request);
    if (address.type->writers == records::Writers::Server)
        throw Refusal(Status::Forbidden, "players cannot write records of this type");

    Precondition precondition(call.request.ifMatch, call.request.ifNoneMatch);
    nlohmann::json record = recordOf(call.request.body, address);
    // The stored body says what the index holds, whatever the writer said.
    storage::Content content = storage::indexed(*address.type, record, std::move(call.request.body));
    return call.store.commit(Save{.address = address,
                                  .precondition = std::move(precondition),
                                  .record = std::move(record),
                                  .content = std::move(content),
                                  .player = call.player,
                                  .receipt = receiptName(call, address),
                                  .diskReserve = &call.store.diskReserve()});
}

Outcome deleteRecord(const Call& call)
{
    const storage::Address address = addressOf(call.request);
    const Precondition precondition(call.request.ifMatch, call.request.ifNoneMatch);
    return call.store.commit([address, precondition, player = call.player](storage::Database& database) {
        const auto stored = storage::stored(database, address);
        if (auto refusal =
                refusalOf(database, precondition, {player, address, nullptr, stored ? &*stored : nullptr}))
            return std::move(*refusal);
        storage::remove(database, address);
        return Response{};
    });
}

Outcome queryRecords(const Call& call)
{
    const Request& request = call.request;
    const records::Shape& type = typeOf(request);
    const auto index = storage::columnOf(type, requiredField(request.arguments, "property"));
    if (!index)
        throw Refusal(Status::BadRequest, "that property has no index");

    storage::Query query{
        .type = &type,
        .index = *index,
        .value = requiredField(request.arguments, "equals"),
        .limit = std::min(countOf(request, "limit", 0).value_or(limits::PAGE_RECORDS), limits::PAGE_RECORDS)};
    // The cursor is the creation number of the last record of a page, which is never reused.
    if (const auto after = countOf(request, CURSOR, 1))
        query.before = *after;
    const storage::Page page = storage::find(call.reader, query, call.request.claimAnswer);
    const bool full = query.limit > 0 && std::ssize(page.bodies) == query.limit;
    return Response{.body = jsonArray(page.bodies), .cursor = full ? std::to_string(page.last) : ""};
}

}  // namespace zorvanek::server
