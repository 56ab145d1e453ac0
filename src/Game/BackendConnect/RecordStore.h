#pragma once

#include "Game/GameRecords/RecordJson.h"
#include "Platform/Backend/BackendClient.h"

#include <algorithm>
#include <memory>
#include <type_traits>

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
    std::string cursor;  ///< continues the query after this page; empty after its last page
};

/// The pages of one query that a client reads at most on one occasion. Records that the reader passes over
/// (forged, or of games that this version cannot show) must not keep it from older ones, and anyone can
/// write records of most types, so the reader goes on past them; this bounds what that costs.
inline constexpr int MOST_PAGES_READ = 4;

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

    /// The records whose `property` is that of `like`: the shape refuses a property that has no index.
    template <class Record>
    void query(const Record& like, std::string_view property, const Owner& owner,
               std::type_identity_t<std::function<void(Found<Record>)>> done)
    {
        ask<Record>(questionOf(like, property), owner, std::move(done));
    }

    /// Asks for the page after the one just read; empty where the query has ended or enough pages are read.
    using NextPage = std::function<void()>;
    template <class Record>
    using OnPage = std::function<void(Found<Record> page, NextPage next)>;

    /// Reads a query page by page, newest first, for as long as `onPage` asks for the next page and at most
    /// MOST_PAGES_READ pages.
    template <class Record>
    void readPages(const Record& like, std::string_view property, const Owner& owner,
                   std::type_identity_t<OnPage<Record>> onPage)
    {
        readPagesOf<Record>(questionOf(like, property), owner, std::move(onPage));
    }

    /// The records of a query that `keep` takes, read on past the others until `wanted` are kept.
    template <class Record>
    void collect(const Record& like, std::string_view property,
                 std::type_identity_t<std::function<bool(const Record&)>> keep, std::size_t wanted,
                 const Owner& owner, std::type_identity_t<std::function<void(Found<Record>)>> done)
    {
        auto kept = std::make_shared<Found<Record>>();
        readPages<Record>(like, property, owner, [=](Found<Record> page, const NextPage& next) {
            std::ranges::copy_if(page.records, std::back_inserter(kept->records), keep);
            kept->error = page.error;
            if (kept->error.empty() && kept->records.size() < wanted && next)
                return next();
            if (kept->records.size() > wanted)
                kept->records.erase(kept->records.begin() + static_cast<std::ptrdiff_t>(wanted),
                                    kept->records.end());
            done(std::move(*kept));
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

    /// A property and the value that a query compares it with.
    struct Question {
        std::string property;
        std::string value;
    };

    template <class Record>
    static Question questionOf(const Record& like, std::string_view property)
    {
        return {std::string(property), queryValue(like, property)};
    }

    template <class Record>
    void ask(const Question& question, const Owner& owner, std::function<void(Found<Record>)> done,
             const std::string& after = {})
    {
        _client.query(Record::TYPE, question.property, question.value, after, owner,
                      [done = std::move(done)](const BackendReply& reply) {
                          if (auto records = decodeRecords<Record>(reply.json.value_or("")))
                              done({.records = std::move(*records), .cursor = reply.cursor});
                          else
                              done({.error = reply.error.empty() ? MALFORMED : reply.error});
                      });
    }

    template <class Record>
    void readPagesOf(const Question& question, const Owner& owner, OnPage<Record> onPage,
                     const std::string& after = {}, int pagesLeft = MOST_PAGES_READ)
    {
        auto onFound = [this, question, &owner, onPage, pagesLeft](Found<Record> page) {
            NextPage next;
            if (!page.cursor.empty() && pagesLeft > 1)
                next = [this, question, &owner, onPage, pagesLeft, cursor = page.cursor] {
                    readPagesOf<Record>(question, owner, onPage, cursor, pagesLeft - 1);
                };
            onPage(std::move(page), std::move(next));
        };
        ask<Record>(question, owner, std::move(onFound), after);
    }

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
