/*
 * Registers the device through the mailbox and sends each message by one of two relays, chosen by
 * the length of the token.
 */
#include "Game/BackendConnect/PushNotification.h"

#include "BuildSettings.h"
#include "Platform/Backend/PushMailbox.h"

namespace zorvanek {
namespace {

constexpr std::size_t ANDROID_TOKEN_LENGTH = 162;

}  // namespace

PushNotification::PushNotification(PushMailbox* mailbox) : _mailbox(mailbox)
{
    if (_mailbox)
        _mailbox->registerDevice(settings::PUSH_PROJECT);
}

std::string PushNotification::tokenID() const
{
    return _mailbox ? _mailbox->token() : std::string();
}

void PushNotification::sendPush(const std::string& token, const std::string& message)
{
    // Exactly 162 characters selects the Android relay; without an address for the chosen relay
    // the message is dropped.
    const std::string& relay = token.size() == ANDROID_TOKEN_LENGTH ? _androidServerAddress : _serverAddress;
    if (_mailbox && !relay.empty())
        _mailbox->send(relay, token, message);
}

}  // namespace zorvanek
