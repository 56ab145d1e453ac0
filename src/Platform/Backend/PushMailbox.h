#pragma once

#include "Engine/Owner.h"
#include "Platform/Backend/BackendSession.h"
#include "Platform/SaveStore.h"

#include <chrono>
#include <functional>
#include <string>

namespace zorvanek {

/// This installation's end of the push service: a mailbox on the server under a random token.
class PushMailbox : private Owner {
public:
    using MessageHandler = std::function<void(const std::string& message)>;

    static constexpr std::chrono::seconds POLL_INTERVAL{10};

    PushMailbox(BackendSession& session, SaveStore& saveStore, MessageHandler onMessage);

    /// Starts collecting messages, from the moment a player is signed in. A token is good for one project.
    void registerDevice(std::string project);

    /// The device's token. Empty until the mailbox is the signed-in player's: the first to ask for a
    /// mailbox owns it, so nobody else may learn the token before then.
    std::string token() const;

    /// Posts a message to a device through a relay. Nothing comes back.
    void send(const std::string& relayAddress, const std::string& deviceToken, const std::string& message);

    /// Call once a frame, and while minimised.
    void update(std::chrono::milliseconds elapsed);

private:
    void poll();
    void deliver(const std::string& messages) const;

    BackendSession& _session;
    SaveStore& _saveStore;
    MessageHandler _onMessage;
    std::string _project;
    std::string _token;
    std::string _ownerId;
    bool _polling = false;
    std::chrono::milliseconds _pollIn{0};
};

}  // namespace zorvanek
