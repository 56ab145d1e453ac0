#pragma once

#include "Game/GameRecords/RecordJson.h"
#include "Platform/Backend/BackendClient.h"

#include <memory>

namespace zorvanek {

template <class Record>
struct Loaded {
    std::optional<Record> record;  ///< nothing, without an error, if it does not exist
    std::string error;
};

template <class Record>
struct Found {
    std::vector<Record> records;
    std::string error;
};

template <class Record>
struct Modified : Loaded<Record> {
    /// The record that the change was applied to; nothing if the store was left as it was.
    std::optional<Record> before;

    bool changed() const { return before.has_value(); }
};

/// The backend client, speaking records in place of JSON. A malformed record is a failed load, and is left
/// out of a query's answer.
class RecordStore {
public:
    /// Alters the record and returns true, or leaves it alone and returns false. It may run several times,
    /// and after its caller has gone: it must keep no reference and have no other effect.
    template <class Record>
    using Change = std::function<bool(Record&)>;
    template <class Record>
    using OnModified = std::function<void(const Modified<Record>&)>;
    using OnDone = std::function<void(const std::string& error)>;

    explicit RecordStore(BackendClient& client) : _client(client) {}

    template <class Record>
    void load(const std::string& id, const Owner& owner, std::function<void(const Loaded<Record>&)> done)
    {
        _client.load({Record::TYPE, id}, owner,
                     [done = std::move(done)](const BackendReply& reply) { done(decoded<Record>(reply)); });
    }

    template <class Record>
    void query(const char* property, const std::string& value, const Owner& owner,
               std::function<void(Found<Record>)> done)
    {
        _client.query(Record::TYPE, property, value, owner,
                      [done = std::move(done)](const BackendReply& reply) {
                          if (auto records = decodeRecords<Record>(reply.json.value_or("")))
                              done({.records = std::move(*records)});
                          else
                              done({.error = reply.error.empty() ? MALFORMED : reply.error});
                      });
    }

    template <class Record>
    void create(const Record& record, Delivery delivery, const Owner& owner, OnDone done = {})
    {
        _client.create({Record::TYPE, record.id}, encodeRecord(record), delivery, owner,
                       errorTo(std::move(done)));
    }

    template <class Record>
    void modify(const std::string& id, Change<Record> change, Delivery delivery, const Owner& owner,
                OnModified<Record> done = {})
    {
        const auto before = std::make_shared<std::optional<Record>>();
        auto changeText = [before, change = std::move(change)](const std::string& stored) {
            *before = decodeRecord<Record>(stored);
            if (std::optional<Record> record = *before; record && change(*record))
                return std::optional(encodeRecord(*record));
            before->reset();
            return std::optional<std::string>();
        };
        _client.modify({Record::TYPE, id}, std::move(changeText), delivery, owner,
                       [before, done = std::move(done)](const BackendReply& reply) {
                           if (done)
                               done({decoded<Record>(reply), reply.json ? *before : std::nullopt});
                       });
    }

    /// A load that is tried again, like a queued write, for as long as the service is out of reach.
    template <class Record>
    void loadPatiently(const std::string& id, const Owner& owner, OnModified<Record> done)
    {
        modify<Record>(
            id, [](Record&) { return false; }, Delivery::Queued, owner, std::move(done));
    }

    template <class Record>
    void remove(const Record& record, const Owner& owner, OnDone done)
    {
        _client.remove({Record::TYPE, record.id}, Delivery::Confirmed, owner, errorTo(std::move(done)));
    }

    /// While this holds, a held copy that shows the pending changes is newer than any answer.
    template <class Record>
    bool isWriting(const Record& record) const
    {
        return _client.isWriting({Record::TYPE, record.id});
    }

private:
    static constexpr const char* MALFORMED = "malformed record";

    template <class Record>
    static Loaded<Record> decoded(const BackendReply& reply)
    {
        if (!reply.json)
            return {.error = reply.error};
        std::optional<Record> record = decodeRecord<Record>(*reply.json);
        const char* error = record ? "" : MALFORMED;
        return {std::move(record), error};
    }

    static BackendClient::Callback errorTo(OnDone done)
    {
        return [done = std::move(done)](const BackendReply& reply) {
            if (done)
                done(reply.error);
        };
    }

    BackendClient& _client;
};

}  // namespace zorvanek
