#include "Game/BackendConnect/PushSender.h"

#include "BuildSettings.h"
#include "Engine/Text/Utf8.h"
#include "Game/BackendConnect/PushNotification.h"
#include "Game/GameRecords/ServerEntity.h"
#include "Records/Shapes.h"

namespace zorvanek {
namespace {

constexpr const char* DEFAULT_RELAY = "1";
constexpr const char* ANDROID_TEST_RELAY = "3";
constexpr const char* ANDROID_RELAY = "4";

/// A message names at most the other seats; the share of one more is left for the words around them.
constexpr std::size_t PUSH_NAME_BYTES = records::MOST_PUSH_BYTES / records::MOST_SEATS;

}  // namespace

std::string pushName(std::string_view nickname)
{
    return std::string(utf8::prefixOfBytes(nickname, PUSH_NAME_BYTES));
}

void PushSender::update()
{
    if (_relaysWanted && _context.backend.session().signedIn()) {
        _relaysWanted = false;
        loadRelay(DEFAULT_RELAY,
                  [this](const std::string& address) { _context.push.setServerAddress(address); });
        loadRelay(settings::TEST_PUSH_RELAY ? ANDROID_TEST_RELAY : ANDROID_RELAY,
                  [this](const std::string& address) { _context.push.setAndroidServerAddress(address); });
    }
    if (_tokenWanted && _account.record() && !_context.push.tokenID().empty()) {
        _tokenWanted = false;
        _account.change(_context.identity.id, [token = _context.push.tokenID()](PlayerEntity& player) {
            return player.addTokenID(token);
        });
    }
}

void PushSender::loadRelay(const char* id, std::function<void(const std::string& address)> keep)
{
    _context.store.load<ServerEntity>(id, *this,
                                      [keep = std::move(keep)](const Loaded<ServerEntity>& loaded) {
                                          if (loaded.record)
                                              keep(loaded.record->serverAddress);
                                      });
}

void PushSender::sendPushNotification(const std::vector<std::string>& tokens, const std::string& message)
{
    // No more than a player may list: each is a request of this client's.
    for (const std::string& token : records::newestDeviceTokens(tokens))
        _context.push.sendPush(token, message);
}

void PushSender::sendPushNotificationWithPlayerLoad(const std::string& playerID, const std::string& message)
{
    // Patiently, so that the message follows the change that it tells of, however late that is stored.
    _context.store.loadPatiently<PlayerEntity>(
        playerID, *this, [this, message](const Loaded<PlayerEntity>& loaded) {
            if (loaded.record)
                sendPushNotification(loaded.record->APNSTokenIDs, message);
        });
}

}  // namespace zorvanek
