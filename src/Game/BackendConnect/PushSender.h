#pragma once

#include "Game/BackendConnect/PlayerAccount.h"

namespace zorvanek {

/// A nickname as a push message names it: cut between characters to a share of the message's limit, so that
/// a message naming every other seat still fits. The records keep the nickname as it was typed.
std::string pushName(std::string_view nickname);

/// Ties the push client to the records: relay addresses, this device's token, other players' tokens.
class PushSender : private Owner {
public:
    PushSender(OnlineContext& context, PlayerAccount& account) : _context(context), _account(account) {}

    void loadRelaysWhenSignedIn() { _relaysWanted = true; }
    void publishTokenWhenKnown() { _tokenWanted = true; }
    void update();

    void sendPushNotification(const std::vector<std::string>& tokens, const std::string& message);
    void sendPushNotificationWithPlayerLoad(const std::string& playerID, const std::string& message);

private:
    void loadRelay(const char* id, std::function<void(const std::string& address)> keep);

    OnlineContext& _context;
    PlayerAccount& _account;
    bool _relaysWanted = false;
    bool _tokenWanted = false;
};

}  // namespace zorvanek
