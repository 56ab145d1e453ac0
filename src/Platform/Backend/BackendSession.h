#pragma once

#include "Engine/Owner.h"
#include "Platform/HttpClient.h"

#include <functional>
#include <optional>
#include <string>

namespace zorvanek {

/// The error text of every request that could not reach the service.
inline constexpr const char* SERVICE_UNREACHABLE = "IO Error #2032";

struct BackendSettings {
    std::string url;  ///< empty: the service is out of reach
    std::string gameId;
    std::string gameKey;
};

/// Whoever the client is logged in as. It holds no stored data: the profile is a record like any other.
struct BackendPlayer {
    enum class Authentication { Guest, Key };

    Authentication authentication = Authentication::Guest;
    std::string id;
};

/// The login, and the requests made under it.
class BackendSession : private Owner {
public:
    /// The text is empty on success.
    using LoginCallback = std::function<void(const std::string& error)>;

    BackendSession(HttpClient& http, BackendSettings settings);

    const BackendPlayer& currentPlayer() const { return _player; }
    bool signedIn() const { return _player.authentication == BackendPlayer::Authentication::Key; }

    /// Signs the player out, at once and without a request. A guest can read and write nothing.
    void loginAsGuest();
    /// The id is public, so the secret is what proves it. The first login of an id binds the two.
    void loginWithKey(std::string playerId, std::string secret, const Owner& owner, LoginCallback callback);
    /// Repeats the latest login.
    void refreshPlayer(const Owner& owner, LoginCallback callback);

    /// The full address of one of the service's paths.
    std::string url(const std::string& path) const { return _settings.url + path; }

    /// Sends a request as the signed-in player, once.
    void send(HttpRequest request, const Owner& owner, HttpClient::Callback callback = {});
    /// For requests that may safely arrive twice: asks again if the answer is lost, and logs in again if
    /// the service has forgotten the session.
    void sendRepeatable(const HttpRequest& request, const Owner& owner, HttpClient::Callback callback);

private:
    HttpClient& _http;
    BackendSettings _settings;
    BackendPlayer _player;
    std::string _token;
    std::string _loginId;
    std::string _loginSecret;
    int _logins = 0;  // tells the answer to an abandoned login from the current one's
};

/// A text field of the JSON object that an answer holds, or "" where it has none.
std::string textField(const std::string& body, const char* name);
/// What went wrong with a request, as a text for the caller.
std::string backendError(const HttpResponse& response);

}  // namespace zorvanek
