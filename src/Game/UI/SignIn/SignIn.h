#pragma once

#include "Engine/Scene/Ref.h"
#include "Game/BackendConnect/OnlineConnection.h"
#include "Game/UI/Environment.h"
#include "Game/Utils/MainStatics.h"
#include "Platform/Backend/DesktopNotifier.h"

namespace zorvanek {

class Node;

/// Finds out who the player is, in the way of the device's family, and logs in to the backend. Where the
/// backend's address is still being found, the login waits for it.
class SignIn : private Owner, private MainStatics {
public:
    /// Its windows open on top of `screens`.
    SignIn(Node& screens, Environment& environment, OnlineHooks hooks);
    ~SignIn() override;

    /// Once, when the main menu has opened.
    void start();

    /// Whether a login has succeeded. Where the game platform has no player yet, it is asked for one.
    bool readyForOnlinePlay();

    void setupGameCenter();
    void reloadGameCenterFriends();
    /// Shows the game platform's achievements, or its sign-in.
    void openGameCenter();

    /// Call once a frame, and while minimised.
    void update(std::chrono::milliseconds elapsed);
    /// At exit: gives what is not stored yet this much real time. False if that was not enough.
    bool finish(std::chrono::milliseconds limit);

    /// None until the backend's address is known.
    OnlineConnection* connection() { return _connection.get(); }

    /// Runs `then` with the backend's address, empty for none, once the search for it is over and the login
    /// that waited for it has answered: by then the player is signed in, if at all. At once where that is so
    /// already. Nothing runs once `owner` has gone.
    void whenBackendKnown(const Owner& owner, std::function<void(const std::string& url)> then);
    /// Whether whenBackendKnown runs at once.
    bool backendKnown() const { return _backendKnown; }

private:
    void greetOrAskForNickname();
    void saveOnlineInfo(const std::string& nickname);
    void loginAsThisInstallation(const std::string& nickname);
    void loadFriendsThen(const std::function<void()>& next);
    void backendLogin(OnlineConnection::Login login);
    void connectOnceFound();
    void becomeKnown();

    Node& _screens;
    Environment& _environment;
    GamePlatform& _platform;
    DesktopNotifier _notifier;
    OnlineHooks _hooks;
    std::unique_ptr<OnlineConnection> _connection;
    std::optional<OnlineConnection::Login> _waitingLogin;
    /// The nickname of a sign-in whose identity the save could not take yet, tried again each frame.
    std::optional<std::string> _unclaimedNickname;
    bool _backendKnown = false;
    std::vector<std::function<void(const std::string&)>> _waitingForBackend;
    std::vector<PlayerRecord> _platformFriends;
    Ref<Node> _window;
};

}  // namespace zorvanek
