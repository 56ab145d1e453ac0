#pragma once

#include <string>

namespace zorvanek {

class PushMailbox;

/// The push client. There is one for the whole run, so what it knows outlives a login.
class PushNotification {
public:
    /// Registers the device. One without a mailbox gets no token and sends nothing.
    explicit PushNotification(PushMailbox* mailbox);

    /// Empty until the device is registered.
    std::string tokenID() const;

    void setServerAddress(std::string address) { _serverAddress = std::move(address); }
    void setAndroidServerAddress(std::string address) { _androidServerAddress = std::move(address); }

    /// Sends one message to one device, if the address of its relay is known. Nothing comes back.
    void sendPush(const std::string& token, const std::string& message);

private:
    PushMailbox* _mailbox;
    std::string _serverAddress;
    std::string _androidServerAddress;
};

}  // namespace zorvanek
