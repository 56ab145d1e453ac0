#pragma once

#include "Game/GameRecords/RecordJson.h"
#include "Platform/HttpClient.h"
#include "Records/Check.h"
#include "Server/Storage/Database.h"
#include "Server/Storage/Indexing.h"
#include "Support/ApiClient.h"
#include "Support/ServerProcess.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace zorvanek::test {

/// For a fixture or a benchmark: the real server, and a way around the game to read and write its records.
class StoredRecords {
protected:
    template <class Record>
    Record stored(const std::string& id)
    {
        return decodeRecord<Record>(api.get(pathOf<Record>(id)).body).value();
    }

    template <class Record>
    std::vector<Record> storedWith(const std::string& property, const std::string& value)
    {
        const std::string query = formEncode({{"property", property}, {"equals", value}});
        return decodeRecords<Record>(api.get(std::string("/v1/records/") + Record::TYPE + '?' + query).body)
            .value();
    }

    /// Stores the record as the server would from the player whom it concerns. The fixture stands for all the
    /// players at once, so it writes past their rights, into the server's file.
    template <class Record>
    void store(const Record& record)
    {
        const std::string body = encodeRecord(record);
        const records::Shape& type = *records::findShape(Record::TYPE);
        nlohmann::json json = nlohmann::json::parse(body);
        if (const auto fault = records::findFault(type, json))
            throw std::runtime_error("the server would refuse " + pathOf<Record>(record.id) + ": " +
                                     fault->text());

        const server::storage::Address address{&type, record.id};
        const server::storage::Content content = server::storage::indexed(type, json, body);
        server::storage::Database database(server.database(), server::storage::Database::Access::ReadWrite);
        database.transact([&] {
            if (const auto stored = server::storage::stored(database, address))
                server::storage::replace(database, address, *stored, content, std::nullopt);
            else
                server::storage::create(database, address, content, std::nullopt);
        });
    }

    /// Deletes the record as one of its players would.
    template <class Record>
    void erase(const std::string& id)
    {
        server::storage::Database database(server.database(), server::storage::Database::Access::ReadWrite);
        server::storage::remove(database, {records::findShape(Record::TYPE), id});
    }

    template <class Record>
    void edit(const std::string& id, const std::function<void(Record&)>& change)
    {
        Record record = stored<Record>(id);
        change(record);
        store(record);
    }

    /// Puts a body in the database as it stands. The server refuses what the game cannot read, but a database
    /// from before it checked may hold anything.
    template <class Record>
    void plant(const std::string& id, const std::string& body)
    {
        server::storage::Database(server.database(), server::storage::Database::Access::ReadWrite)
            .run("INSERT INTO records (type, id, revision, body) VALUES (?, ?, 1, ?) "
                 "ON CONFLICT (type, id) DO UPDATE SET revision = revision + 1, body = excluded.body",
                 std::string_view(Record::TYPE), id, body);
    }

    /// Puts a record in the database under the query keys given, as a server stored it that took the keys
    /// from the body: the keys of a type are the values of its queried properties, in their order.
    template <class Record>
    void plant(const Record& record, const std::string& key0, const std::optional<std::string>& key1 = {})
    {
        server::storage::Database(server.database(), server::storage::Database::Access::ReadWrite)
            .run("INSERT INTO records (type, id, revision, key0, key1, body) VALUES (?, ?, 1, ?, ?, ?) "
                 "ON CONFLICT (type, id) DO UPDATE SET revision = revision + 1, key0 = excluded.key0, "
                 "key1 = excluded.key1, body = excluded.body",
                 std::string_view(Record::TYPE), record.id, key0, key1, encodeRecord(record));
    }

    template <class Record>
    static std::string pathOf(const std::string& id)
    {
        return std::string("/v1/records/") + Record::TYPE + '/' + urlEncode(id);
    }

    ServerProcess server;
    ApiClient api{server.port(), "inspector"};
};

}  // namespace zorvanek::test
