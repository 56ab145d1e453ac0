/*
 * Keeps writes in one queue and reads in a waiting list, and lets advance() decide what goes out.
 * While a write is queued, only the front one is sent, and the reads wait until the queue is
 * empty. An answer comes back to onLoadedForChange() or onWritten(), and from there the write is
 * sent again, ends in completeWrite(), which pops it, or ends in stall(), which starts a delay.
 * _writeInFlight and _retryIn are the two gates: whoever clears _writeInFlight must see to it that
 * advance() runs again, at once or from update().
 */
#include "Platform/Backend/BackendClient.h"

#include "Platform/SecureRandom.h"

#include <algorithm>
#include <thread>

namespace zorvanek {
namespace {

using namespace std::chrono_literals;

constexpr int NO_SUCH_RECORD = 404;
constexpr const char* NO_SUCH_RECORD_TEXT = "no such record";
constexpr int REVISION_CHANGED = 412;

/// Every conflict is somebody else's success, so only a broken store gets anywhere near this.
constexpr int MOST_CONFLICTS = 100;
constexpr std::chrono::milliseconds FIRST_RETRY = 1s;
// Caps the delay at 1 s * 2^4 = 16 s, however long the service stays away.
constexpr int MOST_RETRY_DOUBLINGS = 4;
constexpr std::chrono::milliseconds RETRY_AT_EXIT = 250ms;

/// As opposed to a refusal of the request itself, which asking again cannot mend.
bool mayPass(const HttpResponse& failure)
{
    // A 401 counts as passing because a later login can mend it, so a queued write is kept until
    // then.
    return !failure.answered() || failure.status >= 500 || failure.status == 401 || failure.status == 408 ||
           failure.status == 429;
}

/// Only the service's own answer says that a record does not exist. A proxy, or another program on the
/// service's address, may answer 404 for anything, and a record that is taken for absent may be deleted.
bool saysNoSuchRecord(const HttpResponse& response)
{
    return response.status == NO_SUCH_RECORD && textField(response.body, "error") == NO_SUCH_RECORD_TEXT;
}

// An absent record gives neither json nor error. A 404 whose body lacks the service's own text
// becomes an error instead, so callers can tell the two apart.
BackendReply replyOf(const HttpResponse& response)
{
    if (response.ok())
        return {.json = response.body, .cursor = response.cursor};
    return saysNoSuchRecord(response) ? BackendReply{} : BackendReply{.error = backendError(response)};
}

}  // namespace

BackendClient::BackendClient(HttpClient& http, BackendSettings settings)
    : _http(http), _session(http, std::move(settings))
{}

void BackendClient::load(const RecordPath& record, const Owner& owner, Callback callback)
{
    enqueue(Read{record.type, urlOf(record), owner.guard(std::move(callback))});
}

void BackendClient::query(const std::string& type, const std::string& property, const std::string& value,
                          const std::string& after, const Owner& owner, Callback callback)
{
    std::vector<std::pair<std::string, std::string>> fields{
        {"property", property}, {"equals", value}, {"limit", std::to_string(QUERY_LIMIT)}};
    // No cursor asks for the first page.
    if (!after.empty())
        fields.emplace_back("after", after);
    const std::string condition = formEncode(fields);
    enqueue(
        Read{type, _session.url("/v1/records/" + type + '?' + condition), owner.guard(std::move(callback))});
}

void BackendClient::create(RecordPath record, std::string json, Delivery delivery, const Owner& owner,
                           Callback callback)
{
    // Built before the record is moved into the Write below, because the address is made from it.
    HttpRequest request = writeRequest("PUT", record, std::move(json));
    // Lets the PUT succeed only where no record exists. If the id is taken, the answer is 412,
    // which onWritten() passes on as an error because this write has no change to apply again.
    request.headers.emplace_back("If-None-Match", "*");
    enqueue(Write{std::move(record), delivery, owner.guard(std::move(callback)), {}, std::move(request)});
}

void BackendClient::modify(RecordPath record, Change change, Delivery delivery, const Owner& owner,
                           Callback callback)
{
    // Without a request, advance() loads the record first and onLoadedForChange() makes the
    // request from the answer.
    enqueue(Write{std::move(record), delivery, owner.guard(std::move(callback)), std::move(change)});
}

void BackendClient::remove(RecordPath record, Delivery delivery, const Owner& owner, Callback callback)
{
    HttpRequest request = writeRequest("DELETE", record, {});
    enqueue(Write{std::move(record), delivery, owner.guard(std::move(callback)), {}, std::move(request)});
}

bool BackendClient::isWriting(const RecordPath& record) const
{
    return std::ranges::find(_writes, record, &Write::record) != _writes.end();
}

void BackendClient::update(std::chrono::milliseconds elapsed)
{
    _retryIn = std::max(0ms, _retryIn - elapsed);
    advance();
}

// Each round drops whatever delay is left, so a stalled queue is tried again after at most 250 ms,
// not after up to 16 s. The loop body runs at least once, even with a limit of zero.
bool BackendClient::finish(std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    // Rounded up, so that a last fraction of a millisecond still counts as time left.
    const auto left = [&] { return std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()); };
    do {
        update(_retryIn);
        _http.waitUntilIdle(left());
        if (stalled())
            std::this_thread::sleep_for(std::min(RETRY_AT_EXIT, left()));
    } while (!_writes.empty() && left() > 0ms);
    return _writes.empty();
}

std::string BackendClient::urlOf(const RecordPath& record) const
{
    return _session.url("/v1/records/" + record.type + '/' + urlEncode(record.id));
}

// The random key is drawn once for each request made, and the request is then stored in the Write.
// Every repeat therefore carries the same key, while a change applied afresh gets a new one.
HttpRequest BackendClient::writeRequest(const char* method, const RecordPath& record, std::string body) const
{
    return {.method = method,
            .url = urlOf(record),
            .headers = {{"Content-Type", "application/json"}, {"Idempotency-Key", secureRandomHex()}},
            .body = std::move(body)};
}

// A read asked for during a stall cuts the delay short and has the held-up writes tried at once.
// If they go through, the read follows them; if not, stall() answers it with the error.
void BackendClient::enqueue(Read read)
{
    _waitingReads.push_back(std::move(read));
    _retryIn = 0ms;  // somebody is waiting for an answer
    advance();
}

void BackendClient::enqueue(Write write)
{
    // Counted when asked for, not when sent, so that a read already under way notices the write.
    ++_writesAskedFor[write.record.type];
    // A queued write joins a running delay, but a confirmed one has a caller to answer and ends
    // it.
    if (write.delivery == Delivery::Confirmed)
        _retryIn = 0ms;
    _writes.push_back(std::move(write));
    advance();
}

void BackendClient::advance()
{
    if (_writeInFlight || _retryIn > 0ms)
        return;
    // Reads go out together and do not set _writeInFlight, so a write may start while they are
    // under way. The count taken in send() catches that case.
    if (_writes.empty()) {
        for (Read& read : std::exchange(_waitingReads, {}))
            send(std::move(read));
        return;
    }
    _writeInFlight = true;
    // The write in flight stays at the front until it is answered, and new ones are only added at
    // the back. That is why the answer handlers can take _writes.front() as theirs.
    const Write& write = _writes.front();
    if (write.request)
        _session.sendRepeatable(*write.request, *this, std::bind_front(&BackendClient::onWritten, this));
    else
        _session.sendRepeatable({.url = urlOf(write.record)}, *this,
                                std::bind_front(&BackendClient::onLoadedForChange, this));
}

void BackendClient::send(Read read)
{
    const HttpRequest request{.url = read.url};
    const int writesBefore = _writesAskedFor[read.type];
    _session.sendRepeatable(request, *this,
                            [this, writesBefore, read = std::move(read)](const HttpResponse& response) {
                                const BackendReply reply = replyOf(response);
                                // If the count was 3 when the read left and is 4 now, a write of
                                // this type was asked for meanwhile and the answer may lack it.
                                // The read then queues again behind that write. An error is handed
                                // over at once, since it holds no data that could be out of date.
                                if (reply.error.empty() && _writesAskedFor[read.type] != writesBefore)
                                    enqueue(read);
                                else
                                    read.callback(reply);
                            });
}

void BackendClient::onLoadedForChange(const HttpResponse& response)
{
    // A record that does not exist ends here too: the change is not run, and the callback gets
    // neither json nor error.
    if (!response.ok())
        return onWriteFailed(response);
    Write& write = _writes.front();
    std::optional<std::string> changed = write.change(response.body);
    // The change wants nothing saved, so the write succeeds with the record as loaded.
    if (!changed)
        return completeWrite(replyOf(response));
    // Without a revision there is nothing for If-Match to compare, and the PUT could overwrite
    // what somebody else has just saved.
    if (response.etag.empty())
        return completeWrite({.error = "the service sent no revision"});
    write.request = writeRequest("PUT", write.record, std::move(*changed));
    write.request->headers.emplace_back("If-Match", response.etag);
    // The same write is still at the front, but it now has a request, so advance() sends the PUT.
    _writeInFlight = false;
    advance();
}

void BackendClient::onWritten(const HttpResponse& response)
{
    Write& write = _writes.front();
    // The text that was sent is the text now stored. After a removal it is an empty text, not a
    // missing one.
    if (response.ok())
        return completeWrite({.json = write.request->body});
    if (response.status != REVISION_CHANGED || !write.change)
        return onWriteFailed(response);
    // Dropping the request makes advance() load the record again, so the change is applied to the
    // newer text.
    write.request.reset();
    if (++write.conflicts >= MOST_CONFLICTS)
        return stall(backendError(response));
    _writeInFlight = false;
    advance();
}

// Removing a record that is already gone completes without an error, through replyOf().
void BackendClient::onWriteFailed(const HttpResponse& response)
{
    if (mayPass(response))
        stall(backendError(response));
    else
        completeWrite(replyOf(response));
}

void BackendClient::completeWrite(const BackendReply& reply)
{
    // Taken out of the queue before it is called, because the callback may add writes of its own
    // and must not find this one still waiting.
    const Callback callback = std::move(_writes.front().callback);
    _writes.pop_front();
    // A refusal also resets this: the service has answered, so it is within reach.
    _failures = 0;
    // Still marked as in flight, so that writes which follow from this one go ahead of the waiting reads.
    const Lifetime client = lifetime();
    callback(reply);
    // The callback may have destroyed this client, after which no member may be touched.
    if (!client.alive())
        return;
    _writeInFlight = false;
    advance();
}

// Gives up the confirmed writes and all waiting reads, and keeps the queued writes for the next
// attempt.
void BackendClient::stall(const std::string& error)
{
    // Callbacks are collected first and called last, when the queue and the delay are settled,
    // because each may ask for something new and so run advance().
    std::vector<Callback> waiting;
    for (Write& write : _writes) {
        if (write.delivery == Delivery::Confirmed)
            waiting.push_back(std::move(write.callback));
    }
    for (Read& read : std::exchange(_waitingReads, {}))
        waiting.push_back(std::move(read.callback));
    std::erase_if(_writes, [](const Write& write) { return write.delivery == Delivery::Confirmed; });

    _writeInFlight = false;
    // Successive failures wait 1, 2, 4, 8, 16 and then again 16 s. With no queued write left there
    // is nothing to retry, so the stall ends at once.
    _retryIn = _writes.empty() ? 0ms : FIRST_RETRY * (1 << std::min(_failures, MOST_RETRY_DOUBLINGS));
    _failures = _writes.empty() ? 0 : _failures + 1;
    for (const Callback& callback : waiting)
        callback({.error = error});
}

}  // namespace zorvanek
