#pragma once

#include "Game/GameRecords/RecordJson.h"
#include "Platform/HttpClient.h"
#include "Support/ApiClient.h"
#include "Support/ServerProcess.h"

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

    template <class Record>
    void store(const Record& record)
    {
        if (api.put(pathOf<Record>(record.id), encodeRecord(record)).status != 200)
            throw std::runtime_error("the server has not stored " + pathOf<Record>(record.id));
    }

    template <class Record>
    void edit(const std::string& id, const std::function<void(Record&)>& change)
    {
        Record record = stored<Record>(id);
        change(record);
        store(record);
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
