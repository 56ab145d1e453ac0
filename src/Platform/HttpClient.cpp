/*
 * Carries HTTP requests through libcurl's multi interface, so that sending and pumping do not wait
 * for the network. send() wraps each request in a Transfer, whose constructor either adds its easy
 * handle to the shared multi handle or marks it as ended with an error. State::perform() lets
 * libcurl move the requests on and passes each result to its transfer; pump() then takes the ended
 * ones off the list and runs their callbacks. No other method runs one, so waitUntilEnded() leaves
 * ended transfers listed for the next pump(), while waitUntilIdle() pumps until the list is empty.
 */
#include "Platform/HttpClient.h"

#include "BuildSettings.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace zorvanek {
namespace {

// 32 MiB, or 33,554,432 bytes: receive() breaks off a transfer whose body would grow past this.
constexpr std::size_t LARGEST_BODY = std::size_t{32} << 20;
constexpr long CONNECTIONS_PER_HOST = 8;
constexpr int LONGEST_SLEEP_MS = 50;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

bool breaksLine(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

/// One request, from being sent until its callback has run.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Callback callback, Timeouts timeouts)
        : _multi(multi), _request(std::move(request)), _callback(std::move(callback))
    {
        // A request that fails here never reaches libcurl but is listed as ended all the same, so
        // its callback waits for a pump() like any other and does not run inside send().
        if (!_easy)
            fail("out of memory");
        else if (!collectHeaders())
            fail("a header holds a line break");
        else
            start(timeouts);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // This runs before the members are destroyed, so the easy handle has left the multi handle by
    // the time it is freed.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    bool uses(const CURL* easy) const { return _easy.get() == easy; }
    bool ended() const { return _ended; }
    void report() const { _callback(_response); }

    void end(CURLcode result)
    {
        // An HTTP error such as 404 is still CURLE_OK, as the exchange itself worked; only a
        // transfer that broke off fails here.
        if (result != CURLE_OK) {
            fail(curl_easy_strerror(result));
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        _response.etag = header("ETag");
        _response.cursor = header("Next-Cursor");
        _ended = true;
    }

private:
    std::string header(const char* name) const
    {
        curl_header* found = nullptr;
        if (curl_easy_header(_easy.get(), name, 0, CURLH_HEADER, -1, &found) != CURLHE_OK)
            return {};
        // An empty value comes with the line's end.
        std::string value = found->value;
        // "abc\r\n" gives 2 and is cut from 3. Where only blanks are left, the search gives npos,
        // and adding 1 wraps to 0, so that the whole value goes.
        value.erase(value.find_last_not_of(" \t\r\n") + 1);
        return value;
    }

    void fail(std::string reason)
    {
        // Replaces the whole response: a body received in part is dropped, and the status is 0
        // again, which answered() relies on.
        _response = {.error = std::move(reason)};
        _ended = true;
    }

    bool collectHeaders()
    {
        _headers.reset(curl_slist_append(nullptr, "Expect:"));  // saves a round trip before large bodies
        for (const auto& [name, value] : _request.headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            if (breaksLine(line))
                return false;
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        }
        return true;
    }

    void start(Timeouts timeouts)
    {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // This changes only the word that is sent. NOBODY is what keeps libcurl from waiting for a
        // body after HEAD.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_NOBODY, _request.method == "HEAD" ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
        curl_easy_setopt(easy, CURLOPT_USERAGENT, fmt::format("Zorvanek/{}", settings::VERSION).c_str());
        if (timeouts == Timeouts::Apply)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxyHosts().c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_response.body);
        // libcurl does not copy POSTFIELDS, so it points into _request, which lives as long as the
        // transfer. The size is given apart because a body may hold zero bytes. An empty POST or
        // PUT comes here too, so that it states a length of 0.
        if (!_request.body.empty() || _request.method == "POST" || _request.method == "PUT") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(_request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body.data());
        }
        if (const CURLMcode result = curl_multi_add_handle(_multi, easy); result != CURLM_OK)
            fail(curl_multi_strerror(result));
    }

    /// A proxy could not reach a server on this machine.
    static std::string noProxyHosts()
    {
        // Setting the option replaces libcurl's own look at the environment, so the user's list is
        // read here and kept. A "*" means every host only when it stands alone, so nothing is put
        // before it.
        const char* chosen = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
        const std::string hosts = chosen ? chosen : "";
        return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
    }

    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* target)
    {
        auto& body = *static_cast<std::string*>(target);
        const std::size_t bytes = size * count;
        // Taking fewer bytes than were offered makes libcurl end the transfer with a write error,
        // which end() then reports.
        if (body.size() + bytes > LARGEST_BODY)
            return 0;
        body.append(data, bytes);
        return bytes;
    }

    CURLM* _multi;
    HttpRequest _request;
    Callback _callback;
    HttpResponse _response;
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> _headers;
    // Declared after the request, the response and the headers, and so destroyed before them: the
    // handle holds pointers into all three.
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> _easy{curl_easy_init()};
    bool _ended = false;
};

// Members are destroyed from the last to the first, and that order matters: each transfer takes
// itself off the multi handle, which must still exist then.
struct HttpClient::State {
    Timeouts timeouts;
    CurlLibrary library;
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi{curl_multi_init()};
    std::vector<std::unique_ptr<Transfer>> transfers;

    /// Moves the requests on and marks those that have ended.
    void perform()
    {
        int remaining = 0;
        curl_multi_perform(multi.get(), &remaining);
        // A message names only the easy handle, so its transfer is searched for. end() leaves that
        // handle in place, which keeps the message valid during the search.
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining))
            for (const auto& transfer : transfers)
                if (message->msg == CURLMSG_DONE && transfer->uses(message->easy_handle))
                    transfer->end(message->data.result);
    }

    bool allEnded() const { return std::ranges::all_of(transfers, &Transfer::ended); }

    /// Sleeps until a request makes progress, or a little while.
    void sleep() { curl_multi_poll(multi.get(), nullptr, 0, LONGEST_SLEEP_MS, nullptr); }
};

HttpClient::HttpClient(Timeouts timeouts) : _state(std::make_unique<State>(State{.timeouts = timeouts}))
{
    if (!_state->multi)
        throw std::runtime_error("cannot start the HTTP client");
    curl_multi_setopt(_state->multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, const Owner& owner, Callback callback)
{
    // Calling an empty std::function throws, so one that does nothing takes its place.
    if (!callback)
        callback = [](const HttpResponse&) {};
    _state->transfers.push_back(std::make_unique<Transfer>(
        _state->multi.get(), std::move(request), owner.guard(std::move(callback)), _state->timeouts));
}

void HttpClient::pump()
{
    if (!busy())
        return;
    auto& transfers = _state->transfers;
    _state->perform();

    // Callbacks send further requests, so the list is put in order before the first one runs.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : transfers)
        if (transfer->ended())
            ended.push_back(std::move(transfer));
    // Moving left null pointers behind; without them the list holds just the requests under way,
    // in the order they were sent.
    std::erase(transfers, nullptr);
    for (const auto& transfer : ended)
        transfer->report();
}

bool HttpClient::busy() const
{
    return !_state->transfers.empty();
}

bool HttpClient::waitUntilIdle(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Pumping comes before the look at the clock, so even a limit of 0 moves the requests on once.
    // A sleep may overrun the deadline by up to about LONGEST_SLEEP_MS.
    for (pump(); busy(); pump()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        _state->sleep();
    }
    return true;
}

bool HttpClient::waitUntilEnded(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Ended transfers stay listed, so busy() remains true after a success until pump() has
    // reported them.
    for (_state->perform(); !_state->allEnded(); _state->perform()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        _state->sleep();
    }
    return true;
}

std::string urlEncode(std::string_view text)
{
    if (text.empty())
        return {};  // to libcurl, a length of 0 means "measure it"
    const std::unique_ptr<char, Releaser<curl_free>> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    if (!encoded)
        throw std::length_error("text too long for an address");
    return encoded.get();
}

std::string formEncode(const HttpFields& fields)
{
    std::string form;
    // The fields q = "a b" and n = "1" give "q=a%20b&n=1".
    for (const auto& [name, value] : fields)
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", urlEncode(name), urlEncode(value));
    return form;
}

}  // namespace zorvanek
