#include "Server/Api/RecordEndpoints.h"

#include "Records/Check.h"
#include "Server/Http/Json.h"
#include "Server/Http/Url.h"
#include "Server/Storage/Receipts.h"
#include "Server/Storage/Records.h"
#include "Server/Storage/Secrets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace zorvanek::server {
namespace {

constexpr std::size_t TYPE_SEGMENT = 2;
constexpr std::size_t ID_SEGMENT = 3;
constexpr std::int64_t MAX_RESULTS = 50;
/// The argument that continues a query after the page whose answer named it.
constexpr std::string_view CURSOR = "after";

const RecordType& typeOf(const Request& request)
{
    const RecordType* type = findRecordType(request.path[TYPE_SEGMENT]);
    if (!type)  // not 404, which clients take for a record that does not exist yet
        throw Refusal(Status::BadRequest, "unknown record type");
    return *type;
}

records::Address addressOf(const Request& request)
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

/// Refuses what the game could not read, for nobody could mend it there.
void checkShape(const nlohmann::json& record, const records::Address& address)
{
    const auto* shape = zorvanek::records::findShape(address.type->name);
    if (const auto fault = zorvanek::records::findFault(*shape, record))
        throw Refusal(Status::BadRequest, fault->text());
}

records::Content contentOf(std::string body, const records::Address& address)
{
    const nlohmann::json record = readJsonTree(body);
    checkShape(record, address);
    JsonFields json = topLevelOf(record);
    Fields& values = json.texts;
    values.merge(json.literals);
    if (const auto id = values.find("id"); id != values.end() && id->second != address.id)
        throw Refusal(Status::BadRequest, "the record's id differs from its address");

    records::Content content{std::move(body)};
    for (const auto& [property, value] : values)
        if (const auto index = address.type->indexOf(property))
            content.keys[*index] = value;
    return content;
}

/// Without quotes, and without the mark that a compressing proxy puts in front.
std::string_view bareTag(std::string_view tag)
{
    tag.remove_prefix(std::min(tag.find_first_not_of(" \tW/\""), tag.size()));
    return tag.substr(0, tag.find_first_of(" \t\""));
}

/// The If-Match and If-None-Match headers: each a list of tags, or "*" for any revision.
struct Precondition {
    std::string ifMatch;
    std::string ifNoneMatch;

    static bool lists(std::string_view tags, const std::optional<records::Revision>& stored)
    {
        return stored && std::ranges::any_of(split(tags, ','), [&](std::string_view tag) {
                   return tag == "*" || bareTag(tag) == bareTag(stored->tag());
               });
    }

    bool holdsFor(const std::optional<records::Revision>& stored) const
    {
        return (ifMatch.empty() || lists(ifMatch, stored)) && !lists(ifNoneMatch, stored);
    }
};

Response revisionConflict()
{
    return errorResponse(Status::PreconditionFailed, "the record is at another revision");
}

struct Save {
    records::Address address;
    Precondition precondition;
    records::Content content;
    std::string receipt;  ///< empty where the client asked for none

    Response operator()(Database& database) const
    {
        if (receipt.empty())
            return apply(database);
        if (auto first = receipts::find(database, receipt))
            return std::move(*first);

        Response response = apply(database);
        receipts::keep(database, receipt, response);
        return response;
    }

    Response apply(Database& database) const
    {
        const auto stored = records::stored(database, address);
        if (!stored && address.type->rights != Rights::Everything)
            return errorResponse(Status::Forbidden, "players cannot create records of this type");
        if (!precondition.holdsFor(stored ? std::optional(stored->revision) : std::nullopt))
            return revisionConflict();

        const records::Revision saved = stored ? records::replace(database, *stored, content)
                                               : records::create(database, address, content);
        return {.etag = saved.tag()};
    }
};

/// A key counts for one player and one record, so nobody is told of a save that was not theirs.
std::string receiptName(const Call& call, const records::Address& address)
{
    const std::string& key = call.request.idempotencyKey;
    return key.empty() ? "" : digest({call.player, address.type->name, address.id, key});
}

}  // namespace

Outcome loadRecord(const Call& call)
{
    auto record = records::load(call.reader, addressOf(call.request));
    if (!record)
        return errorResponse(Status::NotFound, "no such record");
    return Response{.body = std::move(record->body), .etag = record->revision.tag()};
}

Outcome saveRecord(const Call& call)
{
    const records::Address address = addressOf(call.request);
    if (address.type->rights == Rights::None)
        throw Refusal(Status::Forbidden, "players cannot write records of this type");

    return call.store.commit(Save{.address = address,
                                  .precondition = {call.request.ifMatch, call.request.ifNoneMatch},
                                  .content = contentOf(std::move(call.request.body), address),
                                  .receipt = receiptName(call, address)});
}

Outcome deleteRecord(const Call& call)
{
    const records::Address address = addressOf(call.request);
    if (address.type->rights != Rights::Everything)
        throw Refusal(Status::Forbidden, "players cannot delete records of this type");

    const Precondition precondition{call.request.ifMatch, call.request.ifNoneMatch};
    return call.store.commit([address, precondition](Database& database) {
        if (!precondition.holdsFor(records::revision(database, address)))
            return revisionConflict();
        records::remove(database, address);
        return Response{};
    });
}

Outcome queryRecords(const Call& call)
{
    const Request& request = call.request;
    const RecordType& type = typeOf(request);
    const auto index = type.indexOf(requiredField(request.arguments, "property"));
    if (!index)
        throw Refusal(Status::BadRequest, "that property has no index");

    records::Query query{.type = &type,
                         .index = *index,
                         .value = requiredField(request.arguments, "equals"),
                         .limit = std::min(countOf(request, "limit", 0).value_or(MAX_RESULTS), MAX_RESULTS)};
    // The cursor is the creation number of the last record of a page, which is never reused.
    if (const auto after = countOf(request, CURSOR, 1))
        query.before = *after;
    const records::Page page = records::find(call.reader, query);
    const bool full = query.limit > 0 && std::ssize(page.bodies) == query.limit;
    return Response{.body = jsonArray(page.bodies), .cursor = full ? std::to_string(page.last) : ""};
}

}  // namespace zorvanek::server
