/*
 * Runs the client's side of the backend for one installation and swaps in a new EntityManager at
 * each login. The manager exists before the login is answered, and a successful answer gives it
 * its current player. After that, each frame drives the backend client, the mailbox and the
 * manager, in that order.
 */
#include "Game/BackendConnect/OnlineConnection.h"

#include "BuildSettings.h"
#include "Game/BackendConnect/EntityManager.h"

namespace zorvanek {

OnlineConnection::OnlineConnection(HttpClient& http, std::string backendUrl, SaveStore& saveStore,
                                   OnlineHooks hooks, PushMailbox::MessageHandler onPushMessage)
    : _saveStore(saveStore),
      _hooks(std::move(hooks)),
      _backend(http, {std::move(backendUrl), settings::GAME_ID, settings::GAME_KEY}),
      _mailbox(_backend.session(), saveStore, std::move(onPushMessage))
{}

// Defaulted here, where EntityManager is a complete type, because the unique_ptr must be able to
// delete it.
OnlineConnection::~OnlineConnection() = default;

void OnlineConnection::backendLogin(Login login, std::function<void()> answered)
{
    _entityManager = std::make_unique<EntityManager>(
        OnlineSetup{_hooks, _backend, _saveStore, _push, login.identity, std::move(login.friends)});
    _entityManager->setPushNotificationServerAddress();
    _entityManager->setPlayerAPNSTokenID();

    // The callback reaches the manager through `this`, so the answer to an earlier login would set
    // the player of the new manager.
    _login.cancelCallbacks();
    _backend.session().loginWithKey(std::move(login.identity.id), std::move(login.secret), _login,
                                    [this, answered = std::move(answered)](const std::string& error) {
                                        // An empty error means success; `answered` runs after a
                                        // failure too.
                                        if (error.empty())
                                            _entityManager->setCurrentPlayer();
                                        if (answered)
                                            answered();
                                    });
}

void OnlineConnection::update(std::chrono::milliseconds elapsed)
{
    _backend.update(elapsed);
    _mailbox.update(elapsed);
    if (_entityManager)
        _entityManager->update();
}

bool OnlineConnection::finish(std::chrono::milliseconds limit)
{
    if (_entityManager)
        _entityManager->update();  // a game that ended in the last frame is still booked
    return _backend.finish(limit);
}

}  // namespace zorvanek
