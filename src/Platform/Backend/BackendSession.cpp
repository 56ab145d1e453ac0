/*
 * Logs a player in with an id and a secret, and adds the resulting token to the requests sent
 * afterwards. _player and _token change together: loginAsGuest() clears them and a successful
 * refreshPlayer() sets them. sendRepeatable() builds on both send() and refreshPlayer() to get
 * over a lost answer or an expired session. _logins numbers the logins, so that an answer that
 * arrives after a sign-out or a new login changes nothing.
 */
#include "Platform/Backend/BackendSession.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zorvanek {
namespace {

/// Two attempts end before the online screens give up waiting, which they do after twenty seconds.
constexpr std::chrono::seconds REQUEST_TIMEOUT{8};
constexpr int UNAUTHORIZED = 401;

/// The token goes into a header line, so it must be one visible word.
bool isToken(const std::string& text)
{
    // Spaces, line breaks, control characters and anything beyond ASCII fall outside this range.
    return !text.empty() &&
           std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter <= '~'; });
}

}  // namespace

BackendSession::BackendSession(HttpClient& http, BackendSettings settings)
    : _http(http), _settings(std::move(settings))
{
    // The paths begin with a slash themselves, so an address that ends in "//" loses both.
    while (_settings.url.ends_with('/'))
        _settings.url.pop_back();
}

void BackendSession::loginAsGuest()
{
    // Makes every login still under way out of date: its answer will find another number and
    // report "signed out".
    ++_logins;
    _player = {};
    _token.clear();
    _loginId.clear();
    _loginSecret.clear();
}

void BackendSession::loginWithKey(std::string playerId, std::string secret, const Owner& owner,
                                  LoginCallback callback)
{
    // The player is a guest from here until the service accepts the new login.
    loginAsGuest();
    _loginId = std::move(playerId);
    _loginSecret = std::move(secret);
    refreshPlayer(owner, std::move(callback));
}

void BackendSession::refreshPlayer(const Owner& owner, LoginCallback callback)
{
    const nlohmann::json credentials{{"gameId", _settings.gameId},
                                     {"gameKey", _settings.gameKey},
                                     {"playerId", _loginId},
                                     {"secret", _loginSecret}};
    // With the replace handler, invalid UTF-8 in a credential becomes a replacement character; by
    // default dump() would throw.
    HttpRequest request{.method = "POST",
                        .url = url("/v1/sessions"),
                        .headers = {{"Content-Type", "application/json"}},
                        .body = credentials.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                        .timeout = REQUEST_TIMEOUT};
    _http.send(std::move(request), *this,
               [this, login = _logins,
                done = owner.guard(std::move(callback))](const HttpResponse& response) mutable {
                   // Checked before anything else, so a late answer cannot sign the former player
                   // in again. A mere refresh keeps the number, so refreshes that overlap may all
                   // succeed.
                   if (login != _logins)
                       return done("signed out");
                   if (!response.ok())
                       return done(backendError(response));
                   std::string token = textField(response.body, "token");
                   if (!isToken(token))
                       return done("the service sent no token");
                   // Set before the callback runs, so that it can already send as this player. A
                   // failed refresh leaves the earlier token and player in place.
                   _token = std::move(token);
                   _player = {BackendPlayer::Authentication::Key, _loginId};
                   done("");
               });
}

void BackendSession::send(HttpRequest request, const Owner& owner, HttpClient::Callback callback)
{
    request.timeout = REQUEST_TIMEOUT;
    // The token is added at sending time and is not part of the caller's request, so a repeat
    // after a new login carries the new token.
    if (signedIn())
        request.headers.emplace_back("Authorization", "Bearer " + _token);
    _http.send(std::move(request), owner, std::move(callback));
}

void BackendSession::sendRepeatable(const HttpRequest& request, const Owner& owner,
                                    HttpClient::Callback callback)
{
    // Only the callback is tied to the caller's owner; the requests are sent in the session's own
    // name.
    const HttpClient::Callback done = owner.guard(std::move(callback));
    send(request, *this, [this, request, done](const HttpResponse& response) {
        // The second answer goes to the caller whatever it is, even a 401, so a request is sent
        // twice at most.
        if (!response.answered())
            return send(request, *this, done);
        if (response.status != UNAUTHORIZED || !signedIn())
            return done(response);
        // If the login fails, the caller gets the first answer, the 401, and not the login's
        // error.
        refreshPlayer(*this, [this, request, response, done](const std::string& error) {
            if (error.empty())
                send(request, *this, done);
            else
                done(response);
        });
    });
}

std::string textField(const std::string& body, const char* name)
{
    const auto object = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    // A body that is not JSON, or not an object, finds nothing here and so yields "".
    const auto field = object.find(name);
    return field != object.end() && field->is_string() ? field->get<std::string>() : std::string();
}

std::string backendError(const HttpResponse& response)
{
    // A proxy answers 502 to 504 for a server that it cannot reach.
    if (!response.answered() || (response.status >= 502 && response.status <= 504))
        return SERVICE_UNREACHABLE;
    // A 412 whose body is {"error": "changed"} reads "HTTP 412 changed".
    return "HTTP " + std::to_string(response.status) + ' ' + textField(response.body, "error");
}

}  // namespace zorvanek
