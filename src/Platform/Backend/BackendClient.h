#pragma once

#include "Engine/Owner.h"
#include "Platform/Backend/BackendSession.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorvanek {

struct RecordPath {
    std::string type;
    std::string id;

    bool operator==(const RecordPath&) const = default;
};

struct BackendReply {
    /// The record, or the array that a query found, as JSON. Nothing if the service says that the record
    /// does not exist.
    std::optional<std::string> json;
    std::string error;   ///< empty on success
    std::string cursor;  ///< continues a query after this page; empty after its last page
};

/// What becomes of a write while the service is out of reach.
enum class Delivery {
    Queued,    ///< It is tried again for as long as the game runs, so its callback may come late.
    Confirmed  ///< It is given up and the callback gets the error. The store may have taken it all the same.
};

/// The record store, seen as JSON texts.
///
/// Writes go out one at a time, in the order asked for, and are carried through even if their owner goes.
/// Reads wait for them, so an answer never lacks a change that this client has asked for. Callbacks come
/// from HttpClient::pump(), never from inside the call.
class BackendClient : private Owner {
public:
    using Callback = std::function<void(const BackendReply&)>;
    /// Gives the text that is to replace the stored one, or nothing to leave the record alone.
    using Change = std::function<std::optional<std::string>(const std::string& stored)>;

    static constexpr int QUERY_LIMIT = 50;

    BackendClient(HttpClient& http, BackendSettings settings);

    BackendSession& session() { return _session; }

    void load(const RecordPath& record, const Owner& owner, Callback callback);
    /// The newest QUERY_LIMIT records of a type whose property equals the value, or, given the cursor of
    /// an earlier page, the next QUERY_LIMIT after that page.
    void query(const std::string& type, const std::string& property, const std::string& value,
               const std::string& after, const Owner& owner, Callback callback);

    /// Stores a new record. If the id is taken, that record stays as it is and the callback gets an error.
    void create(RecordPath record, std::string json, Delivery delivery, const Owner& owner,
                Callback callback);
    /// Loads the record, applies the change, and saves the result only if nobody has saved in between; if
    /// somebody has, starts over. The change may therefore run several times, but the store takes it once,
    /// even when an answer is lost. The callback gets the record as it is then stored.
    void modify(RecordPath record, Change change, Delivery delivery, const Owner& owner, Callback callback);
    void remove(RecordPath record, Delivery delivery, const Owner& owner, Callback callback);

    /// A write to this record has not been answered yet.
    bool isWriting(const RecordPath& record) const;
    /// Queued writes are held up because the service did not take the last attempt.
    bool stalled() const { return _failures > 0; }

    /// Counts down to the next attempt while stalled. Call once a frame, and while minimised.
    void update(std::chrono::milliseconds elapsed);
    /// At exit: gives the requests under way, and those that their callbacks add, this much real time.
    /// False if writes were left.
    bool finish(std::chrono::milliseconds limit);

private:
    struct Read {
        std::string type;
        std::string url;
        Callback callback;
    };

    struct Write {
        RecordPath record;
        Delivery delivery = Delivery::Queued;
        Callback callback;
        Change change;
        /// Once made it is repeated as it is, so that the store knows it again. A change has none until it
        /// has been applied to a loaded record.
        std::optional<HttpRequest> request;
        int conflicts = 0;
    };

    std::string urlOf(const RecordPath& record) const;
    HttpRequest writeRequest(const char* method, const RecordPath& record, std::string body) const;
    void enqueue(Read read);
    void enqueue(Write write);
    void advance();
    void send(Read read);
    void onLoadedForChange(const HttpResponse& response);
    void onWritten(const HttpResponse& response);
    void onWriteFailed(const HttpResponse& response);
    void completeWrite(const BackendReply& reply);
    void stall(const std::string& error);

    HttpClient& _http;
    BackendSession _session;
    std::deque<Write> _writes;
    std::vector<Read> _waitingReads;
    std::map<std::string, int> _writesAskedFor;  // by type; a read that one overtakes is made again
    bool _writeInFlight = false;
    int _failures = 0;
    std::chrono::milliseconds _retryIn{0};
};

}  // namespace zorvanek
