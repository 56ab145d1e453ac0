#pragma once

#include "Game/BackendConnect/OnlineSetup.h"
#include "Game/BackendConnect/PushNotification.h"
#include "Platform/Backend/BackendClient.h"
#include "Platform/Backend/PushMailbox.h"

#include <memory>

namespace zorvanek {

class EntityManager;

/// One installation's way to the backend: the store's client, the push layer, and the EntityManager of the
/// latest login.
class OnlineConnection {
public:
    struct Login {
        OnlineIdentity identity;
        std::string secret;
        std::vector<PlayerRecord> friends;
    };

    OnlineConnection(HttpClient& http, std::string backendUrl, SaveStore& saveStore, OnlineHooks hooks,
                     PushMailbox::MessageHandler onPushMessage);
    ~OnlineConnection();

    /// Replaces the manager at once; the new one gets its current player if the login succeeds. `answered`
    /// follows, unless a later login replaces this one first.
    void backendLogin(Login login, std::function<void()> answered = {});
    /// Null before the first login.
    EntityManager* entityManager() const { return _entityManager.get(); }

    BackendClient& backend() { return _backend; }
    PushNotification& push() { return _push; }

    /// Call once a frame, and while minimised.
    void update(std::chrono::milliseconds elapsed);
    /// At exit: gives what is not stored yet this much real time. False if that was not enough.
    bool finish(std::chrono::milliseconds limit);

private:
    SaveStore& _saveStore;
    OnlineHooks _hooks;
    BackendClient _backend;
    PushMailbox _mailbox;
    PushNotification _push{&_mailbox};
    std::unique_ptr<EntityManager> _entityManager;
    Owner _login;
};

}  // namespace zorvanek
